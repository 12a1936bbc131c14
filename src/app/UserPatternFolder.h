// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The installed program works in a pattern folder of the user's own: Open
// then shows the presets beside the user's patterns, and Save writes where the
// user can write. The program run from its build folder keeps its working folder.

#include <QString>
#include <QStringList>

namespace fretloom {

class ProgramData;

class UserPatternFolder {
  public:
    UserPatternFolder(QString presetFolder, QString folder);

    // <prefix>/share/fretloom/patterns beside an installed program; empty when
    // the program runs from its build folder or has no installed presets.
    static QString installedPresetFolder(const ProgramData& data);

    // $XDG_DATA_HOME/fretloom/patterns, ~/.local/share/fretloom/patterns when
    // XDG_DATA_HOME is unset or relative.
    static QString defaultFolder();

    // Creates the folder and copies in each preset not there yet, the presets'
    // subfolders (Arpeggios/) alike. A file of a preset's name already in the
    // folder is the user's and stays as it is. Returns false with `errors` when
    // a folder or a copy could not be made.
    bool prepare();

    QString path() const { return m_folder; }
    QStringList errors() const { return m_errors; }

  private:
    void prepareSubfolder(const QString& subfolder);
    void copyPreset(const QString& path);

    QString m_presetFolder;
    QString m_folder;
    QStringList m_errors;
};

} // namespace fretloom
