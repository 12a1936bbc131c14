#pragma once

#include <QIcon>
#include <QImage>

namespace fretloom {

// The lightning bolt drawn at a square size in pixels.
QImage drawBoltIcon(int size);

// The window icon shared by all of the program's windows.
QIcon programIcon();

} // namespace fretloom
