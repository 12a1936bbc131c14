// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/FakeDialogs.h"

namespace fretloom::test {

QString FakeDialogs::openFileName(QWidget*, const FileDialogSettings& settings) {
    openRequests << settings;
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString FakeDialogs::saveFileName(QWidget*, const FileDialogSettings& settings) {
    saveRequests << settings;
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

void FakeDialogs::message(QWidget*, const QString& title, const QString& text,
                          MessageButtons buttons) {
    messages << Message{title, text, buttons};
}

} // namespace fretloom::test
