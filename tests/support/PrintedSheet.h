// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Reads a printed sheet back: page count and text of a PDF, the sheet as an
// image, and a check of the fretboard on it against the main window.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace fretloom {
class MainWindow;
}

namespace fretloom::test {

// Number of pages of a PDF file (pdfinfo), -1 when it cannot be read.
int pdfPageCount(const QString& pdf);

// The text of a PDF's first page (pdftotext), as laid out.
QString pdfText(const QString& pdf);

// Number of fonts a PDF uses (pdffonts), -1 when it cannot be read.
int pdfFontCount(const QString& pdf);

// Width and height of a PDF's first page in points (pdfinfo), empty when it
// cannot be read.
QSizeF pdfPageSize(const QString& pdf);

// A picture stored in a PDF page (pdfimages -list) and its pixels (pdfimages).
struct PdfImage {
    QString type;     // "image"; "smask" for a transparency mask
    QString encoding; // "image" (lossless), "jpeg", ...
    bool interpolated = false;
    double xPpi = 0; // its pixels to the inch on the sheet
    double yPpi = 0;
    QImage pixels;
};
// Every picture stored for the PDF's first page, once however often the page
// draws it, in the order the page first draws them.
QList<PdfImage> pdfImages(const QString& pdf);

// The bounding box of the pixels darker than mid-grey in an area of a sheet,
// empty when there are none.
QRect inkBounds(const QImage& sheet, const QRect& area);

// The PDF's first page rendered at `dpi` (pdftocairo, whose pictures shrink
// by area, not by dropping rows), null on failure. A
// non-empty `area` (in pixels at that resolution) renders only that part.
QImage renderPdf(const QString& pdf, double dpi, const QRect& area = QRect());

// PostScript to PDF (ps2pdf), keeping pictures lossless. False on failure.
bool postScriptToPdf(const QString& ps, const QString& pdf);

// Where the page lies on a sheet and how large, found by comparing the
// fretboard's strings, frets and nut on the sheet with the main window's.
struct PageOnSheet {
    QRect windowGrid; // the grid's ink in the window, in page pixels
    QRect sheetGrid;  // and on the sheet, in sheet pixels
    double scale = 0; // sheet pixels to a page pixel
    QPointF origin;   // the page's top-left on the sheet

    // An area of the page, in page pixels, on the sheet.
    QRect toSheet(const QRect& area) const {
        return QRectF(origin + QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale)
            .toRect();
    }
};
PageOnSheet locatePage(MainWindow& mainWindow, const QImage& sheet);

// Compares every pixel of the 177 fretboard cells as the main window shows
// them with the sheet, where the page's top-left lies at `pageOrigin` and
// one page pixel measures `scale` sheet pixels (a whole number). Each window
// pixel is compared with the mean of the sheet pixels it covers, so pictures
// drawn finer for paper match the window's where they agree in substance.
// Returns the mismatching cells, empty when all match.
QStringList fretboardMismatches(MainWindow& mainWindow, const QImage& sheet, QPointF pageOrigin,
                                double scale);

// A printed page read back from a sheet rendered so that a page pixel is
// 4 x 4 sheet pixels, and what is wrong with it.
struct PrintedPage {
    PageOnSheet page;
    double enlargement = 0; // its size on the sheet to its size on a 96-dpi screen
    QStringList faults;     // empty when the page is right
};
// Checks what every printed page must be: drawn 4 x 4 sheet pixels a page
// pixel, at least half as large again as on the screen, centred on the sheet,
// every fretboard cell as the main window shows it, the key, name, formula
// and program name printed where the page has them, and white below the
// fretboard. Reports the page's printed size as the test's information.
PrintedPage readPrintedPage(MainWindow& mainWindow, const QImage& sheet, double dpi);

} // namespace fretloom::test
