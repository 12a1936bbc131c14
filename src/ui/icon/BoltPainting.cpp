// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/icon/BoltPainting.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace fretloom {

// Paints the bolt as shade, face and edge, in that order, all derived from one grid outline.
QColor colour(bolt::Colour c) {
    return QColor(c.r, c.g, c.b);
}

QPainterPath boltOutline(double scale, double offset) {
    QPolygonF polygon;
    for (const bolt::Point& p : bolt::kOutline)
        polygon << QPointF((p.x + offset) * scale, (p.y + offset) * scale);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QImage drawBoltIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels, so clear it before painting.
    image.fill(Qt::transparent);
    const double scale = size / bolt::kGrid;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = boltOutline(scale);

    painter.fillPath(outline, colour(bolt::kShade));
    // Clipping the shifted copy to the unshifted outline keeps the face inside the bolt and leaves
    // shade visible where they differ.
    const QPainterPath face = boltOutline(scale, -bolt::kShadeOffset);
    painter.fillPath(face.intersected(outline), colour(bolt::kFace));

    QPen pen(colour(bolt::kEdge));
    // One grid unit wide, but at least a pixel: scale 0.5 gives 1.0.
    pen.setWidthF(std::max(1.0, scale));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(outline, pen);
    return image;
}

} // namespace fretloom
