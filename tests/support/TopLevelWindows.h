// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

namespace fretloom::test {

// The application's top-level windows of one class: all of them, or only
// those shown.
template <typename Window> QList<Window*> topLevelWindows(bool shownOnly = false) {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget);
            window && (!shownOnly || window->isVisible()))
            found << window;
    return found;
}

} // namespace fretloom::test
