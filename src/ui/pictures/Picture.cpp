// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/pictures/Picture.h"

#include "ui/pictures/BitmapImage.h"

#include <QHash>

#include <cmath>
#include <utility>

namespace fretloom {

namespace {

// Each drawing once per ratio, however many cells, windows or screens show it.
QPixmap drawnAt(const QString& fileName, double ratio) {
    // Entries are never dropped, so the cache grows by one pixmap for each new pair of name and
    // ratio until the program ends. The ratio is compared exactly: 1.25 and 1.5 are separate
    // drawings.
    static QHash<std::pair<QString, double>, QPixmap> drawn;
    const std::pair<QString, double> key{fileName, ratio};
    auto found = drawn.find(key);
    if (found == drawn.end())
        found = drawn.insert(key, artworkPixmap(fileName.toStdString(), ratio));
    return *found;
}

} // namespace

Picture Picture::files(QPixmap single, QPixmap doubled) {
    Picture picture;
    picture.m_single = std::move(single);
    picture.m_doubled = std::move(doubled);
    return picture;
}

Picture Picture::programFiles(const QString& fileName, QPixmap single, QPixmap doubled) {
    Picture picture = files(std::move(single), std::move(doubled));
    picture.m_drawing = fileName;
    picture.m_drawn = Drawn::BetweenWholeRatios;
    return picture;
}

Picture Picture::drawing(const QString& fileName) {
    Picture picture;
    picture.m_drawing = fileName;
    picture.m_drawn = Drawn::Always;
    return picture;
}

QPixmap Picture::at(double ratio) const {
    // At 1.25 the floor is 1, so a program picture is drawn; at 2.0 both sides are equal and its
    // files serve.
    const bool betweenWholeRatios = ratio != std::floor(ratio);
    if (m_drawn == Drawn::Always || (m_drawn == Drawn::BetweenWholeRatios && betweenWholeRatios))
        return drawnAt(m_drawing, ratio);
    // Any larger ratio takes the @2x file too, 3.0 for instance. A default Picture falls through
    // to the null m_single.
    if (ratio > 1.0 && !m_doubled.isNull())
        return m_doubled;
    return m_single;
}

} // namespace fretloom
