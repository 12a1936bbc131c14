// Writes the program's theme icons: PNGs drawn by the same code as the window
// icon, and a scalable SVG from the same outline and colours.

#include "draw/BoltIcon.h"
#include "ui/look/WindowLook.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTextStream>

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
QString boltSvg() {
    const QString grid = QString::number(bolt::kGrid);
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << grid << "\" height=\"" << grid
        << "\" viewBox=\"0 0 " << grid << ' ' << grid << "\">\n"
        << "  <path d=\"" << pathData(boltOutline(1.0)) << "\" fill=\"" << hex(bolt::kShade)
        << "\"/>\n"
        << "  <path d=\""
        << pathData(boltOutline(1.0, -bolt::kShadeOffset).intersected(boltOutline(1.0)))
        << "\" fill=\"" << hex(bolt::kFace) << "\"/>\n"
        << "  <path d=\"" << pathData(boltOutline(1.0)) << "\" fill=\"none\" stroke=\""
        << hex(bolt::kEdge)
        << "\" stroke-width=\"1\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\"/>\n"
        << "</svg>\n";
    return svg;
}

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " OUTPUT-FOLDER ICON-NAME\n";
        return 2;
    }
    const QDir hicolor(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 32, 48, 64, 128}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = hicolor.filePath(folder + QLatin1Char('/') + name + ".png");
        if (!hicolor.mkpath(folder) || !drawBoltIcon(size).save(path, "PNG")) {
            std::cerr << "cannot write " << path.toStdString() << '\n';
            return 1;
        }
    }
    const QString svgPath = hicolor.filePath("scalable/apps/" + name + ".svg");
    if (!hicolor.mkpath(QStringLiteral("scalable/apps")) || !writeText(svgPath, boltSvg())) {
        std::cerr << "cannot write " << svgPath.toStdString() << '\n';
        return 1;
    }
    return 0;
}
