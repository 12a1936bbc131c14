// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "app/Program.h"
#include "app/ProgramData.h"

#include <QApplication>

// Constructs QApplication before the program object, and enters the event loop only if start()
// succeeds; otherwise the process exits with a failure code.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    fretloom::Program program(fretloom::ProgramData::ofThisProgram());
    if (!program.start())
        return EXIT_FAILURE;
    return QApplication::exec();
}
