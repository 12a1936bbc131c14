// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace fretloom::test {

// Carries out pending deferred deletes, such as those of closed windows that
// delete themselves.
inline void processDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fretloom::test
