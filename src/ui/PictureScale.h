#pragma once

// Cell pictures come at two scales: 1 for ordinary screens and 2, the @2x
// variants, for screens with more than one device pixel per logical pixel.

#include <QtGlobal>

namespace fretloom {

// The scale for the screens the program shows on; the sharpest screen decides.
int screenPictureScale();

} // namespace fretloom
