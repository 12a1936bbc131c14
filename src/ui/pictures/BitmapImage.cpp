// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/pictures/BitmapImage.h"

#include "draw/Artwork.h"

namespace fretloom {

// Turns the core's bitmaps into Qt pictures: artworkPixmap draws, toQImage copies pixel by pixel
// into an opaque image, and toPixmap records the scale as device pixel ratio without resampling,
// so 80 pixels at scale 2 show 40 logical pixels wide.
QImage toQImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rgb p = bitmap.pixel(x, y);
            image.setPixel(x, y, qRgb(p.r, p.g, p.b));
        }
    return image;
}

QPixmap toPixmap(const QImage& image, double scale) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QPixmap artworkPixmap(std::string_view fileName, double scale) {
    return toPixmap(toQImage(artwork::drawPicture(fileName, scale)), scale);
}

} // namespace fretloom
