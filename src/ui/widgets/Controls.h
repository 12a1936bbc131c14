// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Small makers for the fixed controls the windows lay out at given places.

#include "ui/widgets/CoreValues.h"

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace fretloom {

// A label that shows its caption as plain text on the window's grey.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry);

// An option button of the window's one group of options, on the window's grey.
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption,
                         QRect geometry);

// A push button that Enter presses while it has the focus; no button is a
// window's default.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometry, const QString& toolTip = {});

} // namespace fretloom
