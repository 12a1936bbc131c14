/*
 * Draws a lightning bolt from an outline given in grid units and collects several sizes into one
 * icon. The outline is filled with the shade colour, a shifted copy in the face colour goes over
 * it, and the edge is stroked last so that it covers both fills.
 */
#include "WindowIcon.h"

#include "BoltIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace fretloom {

namespace {

// The shift is added before scaling, so it is in grid units and grows with the icon.
QPolygonF boltPolygon(double scale, double dx = 0.0, double dy = 0.0) {
    QPolygonF polygon;
    for (const bolt::Point& p : bolt::kOutline)
        polygon << QPointF((p.x + dx) * scale, (p.y + dy) * scale);
    return polygon;
}

QColor colour(bolt::Colour c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

QImage drawBoltIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double scale = size / bolt::kGrid;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addPolygon(boltPolygon(scale));
    outline.closeSubpath();

    painter.fillPath(outline, colour(bolt::kShade));
    QPainterPath face;
    face.addPolygon(boltPolygon(scale, -bolt::kShadeOffset, -bolt::kShadeOffset));
    face.closeSubpath();
    // Only the part of the shifted face inside the outline is painted; the rest of the outline
    // keeps the shade colour.
    painter.fillPath(face.intersected(outline), colour(bolt::kFace));

    QPen pen(colour(bolt::kEdge));
    // Small icons still get an edge one pixel wide.
    pen.setWidthF(std::max(1.0, scale));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(outline, pen);
    return image;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(drawBoltIcon(size)));
    return icon;
}

} // namespace fretloom
