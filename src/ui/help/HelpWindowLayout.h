// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The help window's size and where its one view stands, in pixels of the
// client area: the view spans the width, with a strip of 8 pixels above it
// and 5 below.

#include "ui/widgets/ControlPlace.h"

#include <QSize>

namespace fretloom::helplayout {

inline constexpr QSize kWindowSize{312, 302};
inline constexpr ControlPlace kView{"Rtb1", {0, 8, 313, 289}};

} // namespace fretloom::helplayout
