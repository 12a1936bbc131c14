// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The pattern the main window holds: what Open and the editor's Done set,
// what View draws and Save writes. It is never shown as such; the name label
// shows the name.

#include <QString>

namespace fretloom {

struct CurrentPattern {
    QString mask; // the formula mask, taken as it stands
    QString name; // at most 24 characters
    friend bool operator==(const CurrentPattern&, const CurrentPattern&) = default;
};

} // namespace fretloom
