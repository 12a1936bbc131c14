#include "EditorPictures.h"

#include "Artwork.h"

#include <QImage>

#include <cassert>

namespace fretloom {

namespace {

QImage toImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rgb p = bitmap.pixel(x, y);
            image.setPixel(x, y, qRgb(p.r, p.g, p.b));
        }
    return image;
}

EditorPicture draw(std::string_view fileName, int scale) {
    QPixmap pixmap = QPixmap::fromImage(toImage(artwork::drawPicture(fileName, scale)));
    pixmap.setDevicePixelRatio(scale);
    return {QString::fromLatin1(fileName.data(), qsizetype(fileName.size())), pixmap};
}

} // namespace

EditorPictures::EditorPictures(int scale)
    : m_blank(draw(kSpacePicture, scale)), m_dot(draw(memberPicture(2, ViewMode::Dots), scale)),
      m_ring(draw(memberPicture(1, ViewMode::Dots), scale)) {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        m_numbers[static_cast<std::size_t>(slot - 1)] =
            draw(memberPicture(slot, ViewMode::Numbers), scale);
}

const EditorPicture& EditorPictures::number(int slot) const {
    assert(slot >= 1 && slot <= kSlotCount);
    return m_numbers[static_cast<std::size_t>(slot - 1)];
}

} // namespace fretloom
