#include "ui/print/PagePainting.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace fretloom {

namespace {

// The font at the pixel size the page shows it with. A point size would be
// measured again at the printer's resolution and then scaled a second time.
QFont fontAsShown(const QFont& font, const QWidget& page) {
    QFont shown = font;
    shown.setPixelSize(QFontInfo(QFont(font, &page)).pixelSize());
    return shown;
}

// Draws the page in its own pixels. Widgets are not rendered directly: Qt
// turns a widget rendered onto a printer into one screen-resolution bitmap.
void paintPage(const QWidget& page, QPainter& painter) {
    painter.fillRect(page.rect(), page.palette().color(QPalette::Window));
    for (const QObject* child : page.children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (!label || label->isHidden())
            continue;
        painter.save();
        painter.setClipRect(label->geometry() & page.rect());
        if (const QPixmap pixmap = label->pixmap(); !pixmap.isNull()) {
            // At its logical size: a double-size picture gives the sheet twice the detail.
            painter.drawPixmap(QRectF(label->pos(), pixmap.deviceIndependentSize()), pixmap,
                               QRectF(pixmap.rect()));
        } else {
            painter.setFont(fontAsShown(label->font(), page));
            painter.setPen(label->palette().color(QPalette::WindowText));
            painter.drawText(label->geometry(), int(label->alignment()), label->text());
        }
        painter.restore();
    }
}

} // namespace

QRectF pageRectOnSheet(QSize page, const QRectF& paper, const QRectF& printable, double deviceDpi) {
    double scale = deviceDpi / kPagePixelsPerInch;
    if (page.width() * scale > printable.width())
        scale = printable.width() / page.width();
    const QSizeF size(page.width() * scale, page.height() * scale);
    const double centred = paper.center().x() - size.width() / 2;
    const double left = std::clamp(centred, printable.left(), printable.right() - size.width());
    return QRectF(QPointF(left, printable.top()) - printable.topLeft(), size);
}

bool paintPageOnPrinter(QWidget& page, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF target =
        pageRectOnSheet(page.size(), printer.paperRect(QPrinter::DevicePixel),
                        printer.pageRect(QPrinter::DevicePixel), printer.resolution());
    // Cell pictures are a few pixels of hard-edged line art: enlarging them
    // smoothly would blur the strings and rings.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Nor may they be stored lossy: JPEG would smear grey around every line.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.translate(target.topLeft());
    painter.scale(target.width() / page.width(), target.height() / page.height());
    paintPage(page, painter);
    const bool finished = painter.end();
    return finished && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

} // namespace fretloom
