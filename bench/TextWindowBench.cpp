// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// A fairer yardstick for start-up: the empty 626 x 288 window with one line
// of text, so it pays, as every window that shows text does, for loading the
// system's font database.

#include "QuitWhenShown.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(626, 288);
    auto* label = new QLabel(QStringLiteral("Fretloom"), &window);
    label->move(8, 8);
    fretloom::bench::QuitWhenShown quit(window);
    window.show();
    return QApplication::exec();
}
