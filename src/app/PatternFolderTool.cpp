// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Prepares the user's own pattern folder from the build's presets, as the
// installed program does at start, and prints its path: scripts/run starts
// the built program there, so a Save never writes into the build's presets.
// Usage: fretloom_pattern_folder

#include "app/ProgramData.h"
#include "app/UserPatternFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s\n", argv[0]);
        return 2;
    }
    // The tool sits beside the program in the build folder: its presets are the build's.
    const fretloom::ProgramData data = fretloom::ProgramData::ofThisProgram();
    fretloom::UserPatternFolder folder(data.presetFolder(),
                                       fretloom::UserPatternFolder::defaultFolder());
    // A preset that could not be copied is named; the folder is used all the same.
    folder.prepare();
    for (const QString& error : folder.errors())
        std::fprintf(stderr, "Fretloom: %s\n", qUtf8Printable(error));
    if (!QDir(folder.path()).exists())
        return 1;
    std::printf("%s\n", qUtf8Printable(QDir::toNativeSeparators(folder.path())));
    return 0;
}
