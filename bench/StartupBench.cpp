// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Starts the main window exactly as the program does, lets the event loop
// show it and go idle, then quits: one start-up, timed as a whole process.

#include "BenchMainWindow.h"
#include "app/ApplicationLook.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    fretloom::setApplicationLook();
    fretloom::bench::BenchMainWindow bench;
    fretloom::MainWindow& window = bench.window;
    if (!window.start())
        return EXIT_FAILURE;
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
