// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

#include "draw/Bitmap.h"

#include <QImage>

namespace fretloom {

// The core's drawing as a Qt image, pixel for pixel.
QImage toQImage(const Bitmap& bitmap);

} // namespace fretloom
