#include "PagePainting.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace fretloom {

QRectF pageRectOnSheet(QSize page, const QRectF& paper, const QRectF& printable,
                       double deviceDpi) {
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
    painter.translate(target.topLeft());
    painter.scale(target.width() / page.width(), target.height() / page.height());
    page.render(&painter, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const bool finished = painter.end();
    return finished && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

} // namespace fretloom
