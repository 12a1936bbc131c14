// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Open and Save of the main window: the file dialogs, the pattern file on
// disk and the failure messages. The window takes the pattern Open returns
// and hands its pattern to Save.

#include "ui/main/CurrentPattern.h"

#include <QString>

#include <optional>

class QWidget;

namespace fretloom {

class Dialogs;

class PatternFileCommands {
  public:
    PatternFileCommands(QWidget* window, Dialogs& dialogs);

    // The chosen file's pattern; nothing when the user cancelled or the file
    // could not be read, which has then been reported with its reason.
    std::optional<CurrentPattern> open();

    // Asks for a file and writes the pattern to it. The file is replaced only
    // once the new content is completely written: a failed save, reported to
    // the user with its reason, leaves any previous file as it was.
    void save(const CurrentPattern& pattern);

  private:
    // The failure's message box; `why` names the file and the reason.
    void reportFailure(const QString& text, const QString& why);

    QWidget* m_window;
    Dialogs& m_dialogs;
};

} // namespace fretloom
