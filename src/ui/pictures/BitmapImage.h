// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

#include "draw/Bitmap.h"

#include <QImage>
#include <QPixmap>

#include <string_view>

namespace fretloom {

// The core's drawing as a Qt image, pixel for pixel.
QImage toQImage(const Bitmap& bitmap);

// A picture made with `scale` pixels to a pixel of the picture shown: it keeps
// the logical size of the picture and covers device pixels one to one.
QPixmap toPixmap(const QImage& image, double scale);

// One of the program's own pictures, drawn by the artwork code at `scale`.
QPixmap artworkPixmap(std::string_view fileName, double scale);

} // namespace fretloom
