// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Starts the program exactly as main() does and quits once its main window is
// on the screen and painted: one start-up, timed as a whole process. Given an
// installed program's folder (<prefix>/bin), it starts as the installed
// program does, in the user's pattern folder; otherwise from the build folder.

#include "QuitWhenShown.h"
#include "app/Program.h"
#include "app/ProgramData.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString programFolder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(FRETLOOM_BUILD_DIR);
    fretloom::Program program{fretloom::ProgramData(programFolder)};
    fretloom::bench::QuitWhenShown quit(program.mainWindow());
    if (!program.start())
        return EXIT_FAILURE;
    return QApplication::exec();
}
