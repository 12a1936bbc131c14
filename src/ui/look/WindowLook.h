// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// How the program's windows look: the dialog fonts, the grey of the main
// window and the editor, the shared window icon, and first placement.

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

namespace fretloom {

// The windows' small sans-serif dialog font. The layout is measured for an
// 8-point face of MS Sans Serif's size; Liberation Sans stands in for it.
QFont dialogFont();

// The bold caption font in a given point size.
QFont boldFont(double pointSize);

// The light grey of the main window and the editor.
inline const QColor kWindowGrey{224, 224, 224};

// Fills a window's background, and that of its labels and options, with the
// grey. All windows of one of the program's classes share one palette.
void useGreyBackground(QWidget* window);

// The window icon shared by all of the program's windows, drawn once.
QIcon programIcon();

// Centres a top-level window on its screen's available area. The program
// places its windows itself: there may be no window manager to do it.
void centreOnScreen(QWidget* window);

} // namespace fretloom
