// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/PagePainting.h"

#include "ui/print/PrintPage.h"
#include "ui/widgets/PictureCell.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace fretloom {

namespace {

// The font at the pixel size the page shows it with. A point size would be
// measured again at the printer's resolution and then scaled a second time.
QFont fontAsShown(const QFont& font, const QWidget& page) {
    QFont shown = font;
    shown.setPixelSize(QFontInfo(QFont(font, &page)).pixelSize());
    return shown;
}

QPixmap pictureOf(const QLabel& label, const PrintPage& page, int scale) {
    const auto* cell = qobject_cast<const PictureCell*>(&label);
    return cell ? page.paperPicture(*cell, scale) : label.pixmap();
}

// Draws the page in its own pixels. Widgets are not rendered directly: Qt
// turns a widget rendered onto a printer into one screen-resolution bitmap.
void paintPage(const PrintPage& page, QPainter& painter, int pictureScale) {
    painter.fillRect(page.rect(), page.palette().color(QPalette::Window));
    for (const QObject* child : page.children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (!label || label->isHidden())
            continue;
        painter.save();
        painter.setClipRect(label->geometry() & page.rect());
        if (const QPixmap pixmap = pictureOf(*label, page, pictureScale); !pixmap.isNull()) {
            // At its logical size: a picture made at the sheet's scale covers
            // its device pixels one to one.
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

PagePlacement placePageOnSheet(QSize page, const QRectF& paper, const QRectF& printable,
                               double deviceDpi) {
    // The printer's margins may be those of the sheet turned the other way:
    // the largest of them goes all round.
    const double margin =
        std::max({kSheetMarginInches * deviceDpi, printable.left() - paper.left(),
                  printable.top() - paper.top(), paper.right() - printable.right(),
                  paper.bottom() - printable.bottom()});
    const QRectF area = paper.adjusted(margin, margin, -margin, -margin);
    const double fit = std::min(area.width() / page.width(), area.height() / page.height());

    PagePlacement placement;
    if (fit >= 1) {
        // A whole number of device pixels to a page pixel, and the page on the
        // paper's grid of page pixels: every picture pixel covers whole device
        // pixels, and every line of a picture is equally wide.
        const int scale = static_cast<int>(std::floor(fit));
        const auto centred = [scale](double paperLength, int pageLength) {
            return std::round((paperLength / scale - pageLength) / 2) * scale;
        };
        const QSizeF size(page.width() * scale, page.height() * scale);
        const double left = std::clamp(paper.left() + centred(paper.width(), page.width()),
                                       area.left(), area.right() - size.width());
        const double top = std::clamp(paper.top() + centred(paper.height(), page.height()),
                                      area.top(), area.bottom() - size.height());
        placement.rect = QRectF(QPointF(left, top), size);
        placement.pictureScale = scale;
    } else {
        const QSizeF size(page.width() * fit, page.height() * fit);
        placement.rect = QRectF(area.center() - QPointF(size.width(), size.height()) / 2, size);
    }
    placement.rect.translate(-printable.topLeft());
    return placement;
}

bool paintPageOnPrinter(const PrintPage& page, QPrinter& printer) {
    // The page is three times as wide as it is high: it goes across the long side.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const PagePlacement placement =
        placePageOnSheet(page.size(), printer.paperRect(QPrinter::DevicePixel),
                         printer.pageRect(QPrinter::DevicePixel), printer.resolution());
    // Pictures are hard-edged line art: smoothing would blur the strings and rings,
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // and JPEG would smear grey around every line.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.translate(placement.rect.topLeft());
    painter.scale(placement.rect.width() / page.width(), placement.rect.height() / page.height());
    paintPage(page, painter, placement.pictureScale);
    const bool finished = painter.end();
    return finished && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

} // namespace fretloom
