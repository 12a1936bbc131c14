// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/PagePainting.h"

#include "ui/look/WindowLook.h"
#include "ui/print/PaperPictures.h"
#include "ui/print/PrintPage.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace fretloom {

namespace {

// The title a reader shows for the page.
const QString kPdfTitle = QStringLiteral("Fretloom");

} // namespace

// Draws the page in its own pixels: the board's pictures at the sheet's
// scale, then the line of text, ink on white paper whatever the screen's colours.
void paintPage(const PrintPage& page, PaperPictures& pictures, QPainter& painter,
               int pictureScale) {
    painter.fillRect(page.rect(), kPaper);
    const BoardPictures& board = page.content().board;
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const CellPicture& shown = board[static_cast<std::size_t>(cell - 1)];
        if (shown.pixmap.isNull())
            continue;
        const QPixmap pixmap = shown.name.isEmpty()
                                   ? shown.pixmap
                                   : pictures.picture(shown.name, shown.pixmap, pictureScale);
        const QRect place = page.cellRect(cell);
        painter.save();
        painter.setClipRect(place & page.rect());
        // At its logical size: a picture made at the sheet's scale covers
        // its device pixels one to one.
        painter.drawPixmap(QRectF(place.topLeft(), pixmap.deviceIndependentSize()), pixmap,
                           QRectF(pixmap.rect()));
        painter.restore();
    }
    // The fonts are sized in page pixels, so the text grows with the page.
    for (const PrintPage::Text& text : page.texts()) {
        painter.save();
        painter.setClipRect(text.rect & page.rect());
        painter.setFont(text.font);
        painter.setPen(kInk);
        painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignTop, text.text);
        painter.restore();
    }
}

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

std::optional<QByteArray> pagePdf(const PrintPage& page, PaperPictures& pictures,
                                  const QPageLayout& sheet) {
    QBuffer bytes;
    if (!bytes.open(QIODevice::WriteOnly))
        return std::nullopt;
    // At 1200 dots an inch, a printer's high resolution.
    QPdfWriter writer(&bytes);
    writer.setTitle(kPdfTitle);
    // Across the long side and drawn from the paper's corner, as on a printer.
    QPageLayout layout = sheet;
    layout.setOrientation(QPageLayout::Landscape);
    const QRectF paper = layout.fullRectPixels(writer.resolution());
    const QRectF printable = layout.paintRectPixels(writer.resolution());
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);

    QPainter painter;
    if (!painter.begin(&writer))
        return std::nullopt;
    const PagePlacement placement =
        placePageOnSheet(page.size(), paper, printable, writer.resolution());
    // Pictures are hard-edged line art: smoothing would blur the strings and rings,
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // and JPEG would smear grey around every line.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.translate(placement.rect.topLeft() + printable.topLeft());
    painter.scale(placement.rect.width() / page.size().width(),
                  placement.rect.height() / page.size().height());
    paintPage(page, pictures, painter, placement.pictureScale);
    if (!painter.end())
        return std::nullopt;
    return bytes.data();
}

} // namespace fretloom
