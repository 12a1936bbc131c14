// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/pictures/BitmapImage.h"

namespace fretloom {

QImage toQImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rgb p = bitmap.pixel(x, y);
            image.setPixel(x, y, qRgb(p.r, p.g, p.b));
        }
    return image;
}

} // namespace fretloom
