#pragma once

// Reads a printed sheet back: page count and text of a PDF, the sheet as an
// image, and a check of the fretboard on it against the main window.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

namespace fretloom {
class Form1;
}

namespace fretloom::test {

// Number of pages of a PDF file (pdfinfo), -1 when it cannot be read.
int pdfPageCount(const QString& pdf);

// The text of a PDF's first page (pdftotext), as laid out.
QString pdfText(const QString& pdf);

// Number of fonts a PDF uses (pdffonts), -1 when it cannot be read.
int pdfFontCount(const QString& pdf);

// Number of pixels darker than mid-grey in an area of a sheet.
int darkPixels(const QImage& sheet, const QRect& area);

// The PDF's first page rendered at `dpi` (pdftoppm), null on failure. A
// non-empty `area` (in pixels at that resolution) renders only that part.
QImage renderPdf(const QString& pdf, int dpi, const QRect& area = QRect());

// PostScript to PDF (ps2pdf), keeping pictures lossless. False on failure.
bool postScriptToPdf(const QString& ps, const QString& pdf);

// Compares every pixel of the 177 fretboard cells as the main window shows
// them with the sheet, where the page's top-left lies at `pageOrigin` and
// one page pixel measures `scale` sheet pixels. Returns the mismatching
// cells, empty when all match.
QStringList fretboardMismatches(Form1& mainWindow, const QImage& sheet, QPointF pageOrigin,
                                double scale);

} // namespace fretloom::test
