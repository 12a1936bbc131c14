// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Where the program's own data lies: its cell pictures and its preset
// patterns. The build folder holds them beside the program, laid out as the
// installed data folder holds them: build/pictures and build/patterns, or
// <prefix>/share/fretloom/pictures and .../patterns beside <prefix>/bin.
// This is the one place that tells the two apart.

#include <QString>

namespace fretloom {

class ProgramData {
  public:
    // Decided from the folder that holds the program.
    explicit ProgramData(const QString& programFolder);
    // For the running program: decided once, at start, by the program's
    // main() and the pattern folder tool's alike, and handed on from there.
    static ProgramData ofThisProgram();

    // True for an installed program, false in the build folder.
    bool installed() const { return m_installed; }
    QString folder() const { return m_folder; }
    QString pictureFolder() const;
    QString presetFolder() const;

  private:
    bool m_installed;
    QString m_folder;
};

} // namespace fretloom
