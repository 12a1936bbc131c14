// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Answers the program's dialogs from a script and records what was asked.

#include "ui/services/Dialogs.h"

#include <QList>
#include <QStringList>

namespace fretloom::test {

class FakeDialogs final : public Dialogs {
  public:
    // Answers for the next file dialogs, taken in order; none left means Cancel.
    QStringList openAnswers;
    QStringList saveAnswers;
    // Answers for the next message boxes, taken in order; none left means OK.
    QList<MessageAnswer> messageAnswers;

    QList<FileDialogSettings> openRequests;
    QList<FileDialogSettings> saveRequests;
    QList<Message> messages;

    QString openFileName(QWidget* parent, const FileDialogSettings& settings) override;
    QString saveFileName(QWidget* parent, const FileDialogSettings& settings) override;
    MessageAnswer showMessage(QWidget* parent, const Message& message) override;
};

} // namespace fretloom::test
