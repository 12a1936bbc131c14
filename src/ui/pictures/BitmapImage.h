#pragma once

#include "draw/Bitmap.h"

#include <QImage>

namespace fretloom {

// The core's drawing as a Qt image, pixel for pixel.
QImage toQImage(const Bitmap& bitmap);

} // namespace fretloom
