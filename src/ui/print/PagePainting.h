// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// How the print page goes onto a sheet of paper: across the long side of the
// sheet, as large as the sheet allows with a whole number of device pixels to
// a page pixel, centred on the paper. Text stays text at the printer's
// resolution; the pictures are made afresh for that scale.

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <optional>

class QPageLayout;
class QPainter;

namespace fretloom {

class PaperPictures;
class PrintPage;

// The sheet keeps at least this much white on every side, and never less
// than the printer's own margins.
inline constexpr double kSheetMarginInches = 0.5;

struct PagePlacement {
    QRectF rect;          // device pixels, relative to the printable area's top-left
    int pictureScale = 1; // device pixels to a page pixel
};

// The page's place and scale on a sheet. `paper` and `printable` are in
// device pixels of a device with `deviceDpi`. A sheet too small for one
// device pixel to a page pixel gets the page shrunk to fit.
PagePlacement placePageOnSheet(QSize page, const QRectF& paper, const QRectF& printable,
                               double deviceDpi);

// Paints the page in its own pixels onto a painter set up for the sheet: white
// paper, the fretboard's pictures made by `pictures` at `pictureScale` device
// pixels a page pixel, then the line of text in black.
void paintPage(const PrintPage& page, PaperPictures& pictures, QPainter& painter, int pictureScale);

// The page as a one-page PDF, made in memory: one landscape sheet of
// `sheet`'s size and margins, at a printer's high resolution: white paper,
// the fretboard's pictures made by `pictures` at the sheet's scale, never
// smoothed or stored lossy, then the line of text as text in black. The PDF
// the user saves, and the file a printer is handed. Nothing when the page
// could not be painted.
std::optional<QByteArray> pagePdf(const PrintPage& page, PaperPictures& pictures,
                                  const QPageLayout& sheet);

} // namespace fretloom
