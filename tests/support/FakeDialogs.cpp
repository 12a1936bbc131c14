// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/FakeDialogs.h"

namespace fretloom::test {

// Each call first appends its request to a list, then removes and returns the front answer of the
// matching script. A test can so read afterwards what was asked; a used-up file script yields a
// null QString.
QString FakeDialogs::openFileName(QWidget*, const FileDialogSettings& settings) {
    openRequests << settings;
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString FakeDialogs::saveFileName(QWidget*, const FileDialogSettings& settings) {
    saveRequests << settings;
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

MessageAnswer FakeDialogs::showMessage(QWidget*, const Message& message) {
    messages << message;
    return messageAnswers.isEmpty() ? MessageAnswer::Ok : messageAnswers.takeFirst();
}

} // namespace fretloom::test
