// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The lightning bolt of the window icon, painted with Qt from the drawing's
// grid: for the windows' icon and for the icon files the build installs.

#include "draw/BoltIcon.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>

namespace fretloom {

// One of the bolt's colours.
QColor colour(bolt::Colour c);

// The bolt's outline at `scale` pixels a grid unit, moved `offset` grid units
// along both axes (negative: up and to the left).
QPainterPath boltOutline(double scale, double offset = 0.0);

// The lightning bolt drawn at a square size in pixels.
QImage drawBoltIcon(int size);

} // namespace fretloom
