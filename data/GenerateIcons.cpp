// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Writes the program's theme icons: PNGs drawn by the same code as the window
// icon, and a scalable SVG from the same outline and colours; and the icon of
// its pattern files, the same bolt on a sheet of paper.

#include "draw/BoltIcon.h"
#include "ui/icon/BoltPainting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

using namespace fretloom;

QString hex(bolt::Colour c) {
    return QStringLiteral("#%1%2%3")
        .arg(c.r, 2, 16, QLatin1Char('0'))
        .arg(c.g, 2, 16, QLatin1Char('0'))
        .arg(c.b, 2, 16, QLatin1Char('0'));
}

QString pathData(const QPainterPath& path) {
    QStringList commands;
    for (const QPolygonF& polygon : path.toFillPolygons()) {
        QStringList points;
        for (const QPointF& p : polygon)
            points << QStringLiteral("%1,%2").arg(p.x(), 0, 'g', 6).arg(p.y(), 0, 'g', 6);
        commands << QLatin1Char('M') + points.join(QStringLiteral(" L")) + QLatin1Char('Z');
    }
    return commands.join(QLatin1Char(' '));
}

// The same three layers as the window icon: the shade fills the outline, the
// face is the outline moved up and left and cut to it, then the edge. The
// face is cut here rather than by an SVG clip path, which not every icon
// renderer draws. The edge is one grid unit wide, as in the drawn icons from
// 32 pixels up.
QString boltPaths() {
    return QStringLiteral("  <path d=\"%1\" fill=\"%2\"/>\n"
                          "  <path d=\"%3\" fill=\"%4\"/>\n"
                          "  <path d=\"%1\" fill=\"none\" stroke=\"%5\" stroke-width=\"1\" "
                          "stroke-linejoin=\"miter\" stroke-miterlimit=\"2\"/>\n")
        .arg(pathData(boltOutline(1.0)), hex(bolt::kShade),
             pathData(boltOutline(1.0, -bolt::kShadeOffset).intersected(boltOutline(1.0))),
             hex(bolt::kFace), hex(bolt::kEdge));
}

QString svgDocument(const QString& body) {
    const QString grid = QString::number(bolt::kGrid);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n%2</svg>\n")
        .arg(grid, body);
}

// A pattern file's icon: a sheet of paper with a folded corner, on the same
// 32-unit grid as the bolt, and the bolt at a smaller size in its lower part.
constexpr bolt::Colour kPaper{255, 255, 255};
constexpr bolt::Colour kPaperEdge{64, 64, 64};
constexpr double kSheetLeft = 4.5, kSheetTop = 0.5, kSheetRight = 27.5, kSheetBottom = 31.5;
constexpr double kFold = 7.0;
constexpr double kBoltScale = 0.625, kBoltLeft = 6.0, kBoltTop = 10.0;

QPolygonF sheetOutline() {
    return QPolygonF({{kSheetLeft, kSheetTop},
                      {kSheetRight - kFold, kSheetTop},
                      {kSheetRight, kSheetTop + kFold},
                      {kSheetRight, kSheetBottom},
                      {kSheetLeft, kSheetBottom}});
}

QPolygonF foldOutline() {
    return QPolygonF({{kSheetRight - kFold, kSheetTop},
                      {kSheetRight - kFold, kSheetTop + kFold},
                      {kSheetRight, kSheetTop + kFold}});
}

QString points(const QPolygonF& polygon) {
    QStringList list;
    for (const QPointF& p : polygon)
        list << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return list.join(QLatin1Char(' '));
}

QString patternFileSvg() {
    const QString sheet =
        QStringLiteral("  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"1\"/>\n"
                       "  <polygon points=\"%4\" fill=\"%5\" stroke=\"%3\" stroke-width=\"1\" "
                       "stroke-linejoin=\"round\"/>\n")
            .arg(points(sheetOutline()), hex(kPaper), hex(kPaperEdge), points(foldOutline()),
                 hex(bolt::kFace));
    const QString boltGroup =
        QStringLiteral("  <g transform=\"translate(%1 %2) scale(%3)\">\n%4  </g>\n")
            .arg(kBoltLeft)
            .arg(kBoltTop)
            .arg(kBoltScale)
            .arg(boltPaths());
    return svgDocument(sheet + boltGroup);
}

QImage drawPatternFileIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double scale = size / bolt::kGrid;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QPen edge(colour(kPaperEdge));
    edge.setWidthF(std::max(1.0, scale) / scale); // at least one pixel at every size
    painter.setPen(edge);
    painter.setBrush(colour(kPaper));
    painter.drawPolygon(sheetOutline());
    painter.setBrush(colour(bolt::kFace));
    painter.drawPolygon(foldOutline());
    painter.resetTransform();
    // The bolt drawn at its own pixel size keeps the window icon's crisp edge.
    const int boltSize = static_cast<int>(std::lround(bolt::kGrid * kBoltScale * scale));
    painter.drawImage(QPointF(std::round(kBoltLeft * scale), std::round(kBoltTop * scale)),
                      drawBoltIcon(boltSize));
    return image;
}

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

// Writes NAME.png at each size and NAME.svg into the theme's CONTEXT folders.
bool writeIcons(const QDir& hicolor, const QList<int>& sizes, const QString& context,
                const QString& name, QImage (*draw)(int), const QString& svg) {
    for (int size : sizes) {
        const QString folder = QStringLiteral("%1x%1/").arg(size) + context;
        const QString path = hicolor.filePath(folder + QLatin1Char('/') + name + ".png");
        if (!hicolor.mkpath(folder) || !draw(size).save(path, "PNG")) {
            std::cerr << "cannot write " << path.toStdString() << '\n';
            return false;
        }
    }
    const QString svgPath = hicolor.filePath("scalable/" + context + '/' + name + ".svg");
    if (!hicolor.mkpath("scalable/" + context) || !writeText(svgPath, svg)) {
        std::cerr << "cannot write " << svgPath.toStdString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QList<int> sizes;
    for (int i = 4; i < argc; ++i)
        sizes << std::atoi(argv[i]);
    if (argc < 5 || sizes.contains(0)) {
        std::cerr << "usage: " << argv[0]
                  << " OUTPUT-FOLDER ICON-NAME PATTERN-FILE-ICON-NAME SIZE...\n";
        return 2;
    }
    const QDir hicolor(QString::fromLocal8Bit(argv[1]));
    const bool written =
        writeIcons(hicolor, sizes, QStringLiteral("apps"), QString::fromLocal8Bit(argv[2]),
                   drawBoltIcon, svgDocument(boltPaths())) &&
        writeIcons(hicolor, sizes, QStringLiteral("mimetypes"), QString::fromLocal8Bit(argv[3]),
                   drawPatternFileIcon, patternFileSvg());
    return written ? 0 : 1;
}
