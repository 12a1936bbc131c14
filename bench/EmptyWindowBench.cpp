// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// The yardstick for start-up: an empty 626 x 288 Qt Widgets window that is
// shown and quits.

#include "QuitWhenShown.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(626, 288);
    fretloom::bench::QuitWhenShown quit(window);
    window.show();
    return QApplication::exec();
}
