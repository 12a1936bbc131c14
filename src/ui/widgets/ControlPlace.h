// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A row of a window's layout table: the object name a control is found by
// (accessibility tools and tests look for these names) and where it stands,
// in pixels of the window's client area.

#include <QRect>

namespace fretloom {

struct ControlPlace {
    const char* objectName;
    QRect rect;
};

} // namespace fretloom
