// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The program's icon: a lightning bolt running from the upper right to the
// lower left, as a polygon on a 32 x 32 grid, so that every size of the icon
// (window icon, theme icons, scalable icon) comes from one drawing.

#include <array>

namespace fretloom::bolt {

struct Point {
    double x;
    double y;
};

inline constexpr double kGrid = 32.0;

inline constexpr std::array<Point, 7> kOutline{{
    {18.0, 1.0},
    {28.5, 1.0},
    {19.5, 12.0},
    {25.5, 12.0},
    {5.0, 31.0},
    {12.0, 18.0},
    {5.5, 18.0},
}};

struct Colour {
    int r;
    int g;
    int b;
};

inline constexpr Colour kFace{255, 255, 0};
inline constexpr Colour kShade{128, 128, 0};
inline constexpr Colour kEdge{0, 0, 0};

// The shaded rim runs along the lower right edges: the face is the outline
// moved this far up and to the left, kept inside the outline.
inline constexpr double kShadeOffset = 1.6;

} // namespace fretloom::bolt
