#pragma once

#include <QFont>

namespace fretloom {

// The windows' small sans-serif dialog font. The layout is measured for an
// 8-point face of MS Sans Serif's size; Liberation Sans stands in for it.
QFont dialogFont();

// The bold caption font in a given point size.
QFont boldFont(double pointSize);

} // namespace fretloom
