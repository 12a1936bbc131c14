// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#include "ui/print/PaperPictures.h"

#include "ui/pictures/BitmapImage.h"
#include "ui/pictures/PictureLoader.h"

#include <algorithm>

namespace fretloom {

namespace {

// Each pixel of `image` as a `factor` x `factor` block. By hand: QImage::scaled's
// fast transformation steps in fixed point and shifts block edges by a pixel at
// the factors of large sheets (the nut's picture from 22 up).
QImage enlargedByWholeFactor(const QImage& image, int factor) {
    // Opaque pictures stay opaque, so the sheet holds no transparency mask for them.
    const QImage source = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                        : QImage::Format_RGB32);
    QImage enlarged(source.width() * factor, source.height() * factor, source.format());
    for (int y = 0; y < enlarged.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
        auto* to = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
        for (int x = 0; x < enlarged.width(); ++x)
            to[x] = from[x / factor];
    }
    return enlarged;
}

} // namespace

PaperPictures::PaperPictures(PictureLoader& loader) : m_loader(loader) {}

QPixmap PaperPictures::picture(const QString& fileName, const QPixmap& shown, int scale) {
    const std::pair<QString, int> key{fileName, scale};
    auto made = m_made.find(key);
    if (made == m_made.end())
        made = m_made.insert(key, drawnOrEnlarged(fileName, shown, scale));
    return *made;
}

QPixmap PaperPictures::drawnOrEnlarged(const QString& fileName, const QPixmap& shown, int scale) {
    const std::optional<QPixmap> read = m_loader.loadForPaper(fileName, scale);
    if (!read)
        return shown;
    // The program's drawing comes at the scale; a file of the user's is
    // enlarged by what the scale asks beyond its own ratio.
    const int factor = scale / qRound(read->devicePixelRatio());
    return toPixmap(enlargedByWholeFactor(read->toImage(), factor), scale);
}

} // namespace fretloom
