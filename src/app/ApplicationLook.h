// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The look the program's windows share, set on the application once, at
// start, before any window is built: the style that keeps the windows laid
// out in fixed pixels at their sizes, in front of the desktop's own, and the
// palettes of the program's window classes. A window's constructor then
// builds only that window.

namespace fretloom {

// Sets the look. Where it is already set, nothing changes, except that class
// palettes dropped by a new application palette are given again.
void setApplicationLook();

} // namespace fretloom
