// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/PrintedSheet.h"

#include "core/Fretboard.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/PictureCell.h"

#include <QColor>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fretloom::test {

namespace {

// Runs a tool; its standard output, or a null string when it failed.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot be started also ends up here, because waitForFinished then returns false.
    // The wait is at most 60 seconds; after a timeout the QProcess destructor kills the tool.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        return QString();
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Callers tell failure by isNull(), so a tool that succeeds without printing must give an
    // empty string that is not null.
    return out.isNull() ? QStringLiteral("") : out;
}

// Colours through PDF and PostScript may drift a little.
bool nearlyEqual(QRgb a, QRgb b) {
    // The limit holds for each channel by itself: 231 against 255 passes, 230 against 255 does
    // not.
    constexpr int kTolerance = 24;
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// The area must be non-empty, or the division fails, and must lie inside the sheet, since pixels
// are read unchecked.
QRgb meanColour(const QImage& sheet, const QRect& area) {
    int red = 0;
    int green = 0;
    int blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = sheet.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    const int n = area.width() * area.height();
    // Adding half of n rounds to the nearest value: for 16 pixels with a red sum of 40, (40 + 8) /
    // 16 gives 3, where plain division would give 2.
    return qRgb((red + n / 2) / n, (green + n / 2) / n, (blue + n / 2) / n);
}

} // namespace

int pdfPageCount(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // MultilineOption lets ^ and $ match at the line within pdfinfo's longer output. The null
    // string of a failed run matches nothing and so gives -1.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-l"),
                                             QStringLiteral("1"), pdf, QStringLiteral("-")});
}

int pdfFontCount(const QString& pdf) {
    // Failure is tested before counting, because splitting a null string gives no lines and the
    // subtraction would return -2.
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    if (fonts.isNull())
        return -1;
    // Two heading lines, then one line a font.
    return int(fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}

QSizeF pdfPageSize(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // There is no end anchor, as pdfinfo may add the paper's name after "pts".
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                           QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

QList<PdfImage> pdfImages(const QString& pdf) {
    const QStringList page{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1")};
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QString list = run(QStringLiteral("pdfimages"), QStringList{"-list"} + page << pdf);
    // Every drawing of a picture is listed and extracted; its object number tells them apart.
    QList<PdfImage> images;
    // Objects 7, 9, 7 give 0, 1, -1 here and two entries in `images`; -1 marks a repeat whose
    // extracted file is passed over.
    QList<int> drawingOf; // for each drawing, its picture in `images`
    QStringList objects;
    // The first two lines are the column names and a rule. A failed listing gives no rows.
    for (const QString& line : list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2)) {
        // simplified() squeezes the padding between columns to one space, so the indexes below
        // follow the heading above, with object at 10 and the resolutions at 12 and 13.
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() < 14)
            return {};
        if (objects.contains(columns[10])) {
            drawingOf << -1;
            continue;
        }
        drawingOf << int(images.size());
        objects << columns[10];
        images << PdfImage{columns[2],
                           columns[8],
                           columns[9] == QLatin1String("yes"),
                           columns[12].toDouble(),
                           columns[13].toDouble(),
                           QImage()};
    }
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("image"));
    // As PPM files, which are written far faster than PNG.
    if (run(QStringLiteral("pdfimages"), QStringList(page) << pdf << prefix).isNull())
        return {};
    // pdfimages numbers its files from 000, so sorting by name gives the order of the listing,
    // which the pairing by index below depends on.
    const QStringList files =
        QDir(dir.path()).entryList({QStringLiteral("image-*")}, QDir::Files, QDir::Name);
    // With unequal counts, an index would pair a file with the wrong picture, so nothing is
    // returned.
    if (files.size() != drawingOf.size())
        return {};
    for (int i = 0; i < files.size(); ++i)
        if (drawingOf[i] >= 0)
            images[drawingOf[i]].pixels =
                QImage(dir.filePath(files[i])).convertToFormat(QImage::Format_RGB32);
    return images;
}

// Clipping first keeps the pixel reads inside the sheet. Uniting one-pixel rectangles grows the
// box: dark pixels at (3,5) and (7,6) give a box at (3,5), 5 wide and 2 high.
QRect inkBounds(const QImage& sheet, const QRect& area) {
    QRect bounds;
    const QRect within = area & sheet.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(sheet.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

namespace {

// Number of pixels darker than mid-grey in an area of a sheet.
int darkPixels(const QImage& sheet, const QRect& area) {
    // Unlike inkBounds this does not clip; valid() makes places off the sheet count as not dark.
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += sheet.valid(x, y) && qGray(sheet.pixel(x, y)) < 128;
    return dark;
}

} // namespace

QImage renderPdf(const QString& pdf, double dpi, const QRect& area) {
    QTemporaryDir dir;
    // With -singlefile the tool adds just ".png" to the prefix and no page number, which is the
    // name loaded at the end.
    const QString prefix = dir.filePath(QStringLiteral("sheet"));
    QStringList arguments{QStringLiteral("-r"),          QString::number(dpi),
                          QStringLiteral("-f"),          QStringLiteral("1"),
                          QStringLiteral("-singlefile"), QStringLiteral("-png")};
    if (!area.isEmpty())
        arguments << QStringLiteral("-x") << QString::number(area.x()) << QStringLiteral("-y")
                  << QString::number(area.y()) << QStringLiteral("-W")
                  << QString::number(area.width()) << QStringLiteral("-H")
                  << QString::number(area.height());
    if (run(QStringLiteral("pdftocairo"), arguments << pdf << prefix).isNull())
        return QImage();
    // The pixels are in memory before `dir` goes out of scope and removes the file.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Left to its defaults, Ghostscript may pick JPEG for a picture and reduce its resolution. Turning
// off the automatic filter is needed for the Flate choice to take effect.
bool postScriptToPdf(const QString& ps, const QString& pdf) {
    return !run(QStringLiteral("ps2pdf"), {QStringLiteral("-dAutoFilterColorImages=false"),
                                           QStringLiteral("-dColorImageFilter=/FlateEncode"),
                                           QStringLiteral("-dAutoFilterGrayImages=false"),
                                           QStringLiteral("-dGrayImageFilter=/FlateEncode"),
                                           QStringLiteral("-dDownsampleColorImages=false"),
                                           QStringLiteral("-dDownsampleGrayImages=false"), ps, pdf})
                .isNull();
}

namespace {

// The ink of the fretboard's strings, frets and nut: from the first row of
// ink in `area` down to the first row without any.
QRect fretboardGridInk(const QImage& image, const QRect& area) {
    const QRect within = area & image.rect();
    const QRect all = inkBounds(image, within);
    if (all.isEmpty())
        return {};
    // Moves down while the next row has ink. With ink in rows 10 to 50, row 51 blank and labels
    // from row 60, it stops at 50.
    int bottom = all.top();
    while (bottom + 1 <= within.bottom() &&
           !inkBounds(image, QRect(within.left(), bottom + 1, within.width(), 1)).isEmpty())
        ++bottom;
    // The bounds are taken again over the rows found, because labels further down could have
    // widened `all`.
    return inkBounds(image,
                     QRect(within.left(), all.top(), within.width(), bottom - all.top() + 1));
}

} // namespace

PageOnSheet locatePage(MainWindow& mainWindow, const QImage& sheet) {
    QRect board;
    for (int cell = 1; cell <= fretboard::kCells; ++cell)
        board |= mainWindow.fretboardCell(cell)->geometry();
    PageOnSheet found;
    // Cell geometry is used directly as image coordinates, so the cells' coordinates must be the
    // window's and the grab must have one image pixel to a page pixel.
    found.windowGrid = fretboardGridInk(mainWindow.grab().toImage(), board);
    // The whole sheet is searched, so the grid must be the topmost ink on it.
    found.sheetGrid = fretboardGridInk(sheet, sheet.rect());
    if (found.windowGrid.isEmpty() || found.sheetGrid.isEmpty())
        return found;
    // The test above prevents a division by zero and leaves scale at 0 for the caller to notice. A
    // grid 600 wide at (10,6) in the window and 2400 wide at (140,424) on the sheet gives scale 4
    // and origin (100,400).
    found.scale = double(found.sheetGrid.width()) / found.windowGrid.width();
    found.origin =
        QPointF(found.sheetGrid.topLeft()) - QPointF(found.windowGrid.topLeft()) * found.scale;
    return found;
}

QStringList fretboardMismatches(MainWindow& mainWindow, const QImage& sheet, QPointF pageOrigin,
                                double scale) {
    // The window as drawn shows which cell wins where neighbouring cells overlap.
    const QImage shown = mainWindow.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int block = std::max(1, int(std::lround(scale)));
    QStringList mismatches;
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const QRect area = mainWindow.fretboardCell(cell)->geometry();
        int wrong = 0;
        QString first;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // With the origin at (100,200) and scale 4, page pixel (10,5) covers the 4 x 4
                // block starting at (140,220).
                const QRect covered((pageOrigin + QPointF(x, y) * scale).toPoint(),
                                    QSize(block, block));
                // A block reaching off the sheet is not read; magenta stands in, which counts as a
                // mismatch unless the window shows nearly that colour.
                const QRgb printed =
                    sheet.rect().contains(covered) ? meanColour(sheet, covered) : qRgb(255, 0, 255);
                if (nearlyEqual(printed, shown.pixel(x, y)))
                    continue;
                // The count rises for each differing pixel, but just the first is described, which
                // keeps the report short.
                if (wrong++ == 0)
                    first = QStringLiteral("first at %1,%2: %3 printed, %4 shown")
                                .arg(x)
                                .arg(y)
                                .arg(QColor(printed).name(), QColor(shown.pixel(x, y)).name());
            }
        }
        if (wrong > 0)
            mismatches << QStringLiteral("Image%1 (%2 of %3 pixels, %4)")
                              .arg(cell)
                              .arg(wrong)
                              .arg(area.width() * area.height())
                              .arg(first);
    }
    return mismatches;
}

PrintedPage readPrintedPage(MainWindow& mainWindow, const QImage& sheet, double dpi) {
    constexpr double kSheetPixels = 4; // to a page pixel
    const QSizeF pageSize(629, 214);
    PrintedPage printed;
    printed.page = locatePage(mainWindow, sheet);
    const PageOnSheet& page = printed.page;
    // This also catches a grid that was not found, whose scale is still 0. The checks below place
    // things by a factor of exactly 4, so going on would only add misleading faults.
    if (std::abs(page.scale - kSheetPixels) >= 0.01) {
        printed.faults << QStringLiteral("the page is drawn %1 sheet pixels a page pixel, not 4")
                              .arg(page.scale);
        return printed;
    }
    // Both widths are turned into inches. A 600-pixel grid is 6.25 inches at 96 dpi; its 2400
    // sheet pixels at 240 dpi are 10 inches, giving 1.6. At a scale of 4 this equals 384 / dpi, so
    // a rendering above 256 dpi falls below the limit of 1.5.
    printed.enlargement = page.sheetGrid.width() / dpi / (page.windowGrid.width() / 96.0);
    const QSizeF millimetres = QSizeF(page.sheetGrid.size()) / dpi * 25.4;
    qInfo("%s: the fretboard is %.1f x %.1f mm on the sheet, %.2f times its size on screen",
          QTest::currentDataTag(), millimetres.width(), millimetres.height(), printed.enlargement);
    if (printed.enlargement < 1.5)
        printed.faults
            << QStringLiteral("only %1 times its size on screen").arg(printed.enlargement);

    // Half the page is 314.5 x 107 page pixels, so the centre lies 1258 x 428 sheet pixels from
    // the origin.
    const QPointF centre =
        page.origin + QPointF(pageSize.width(), pageSize.height()) * (kSheetPixels / 2);
    // Three sheet pixels is less than one page pixel, which leaves room for rounding.
    if (std::abs(centre.x() - sheet.width() / 2.0) > 3 ||
        std::abs(centre.y() - sheet.height() / 2.0) > 3)
        printed.faults << QStringLiteral("page centre at %1,%2 on a %3 x %4 sheet")
                              .arg(centre.x())
                              .arg(centre.y())
                              .arg(sheet.width())
                              .arg(sheet.height());

    // Passes the exact 4 rather than the measured scale, whose small error would add up across the
    // page.
    const QStringList wrong = fretboardMismatches(mainWindow, sheet, page.origin, kSheetPixels);
    if (!wrong.isEmpty())
        printed.faults << QStringLiteral("cells unlike the window: ") + wrong.join(", ");

    // Key, pattern name, "Formula:", the formula and the program's name.
    for (const QRect& label :
         {QRect(24, 136, 20, 20), QRect(88, 136, 40, 20), QRect(328, 136, 79, 15),
          QRect(416, 136, 70, 20), QRect(504, 160, 50, 13)}) {
        // A 20 x 20 label covers 80 x 80 sheet pixels, and more than 50 must be dark, so a few
        // specks do not pass for text.
        if (darkPixels(sheet, page.toSheet(label)) <= 50)
            printed.faults << QStringLiteral("no text at %1,%2").arg(label.x()).arg(label.y());
    }
    // No dark pixel is tolerated here, though marks lighter than mid-grey go unnoticed.
    if (darkPixels(sheet, page.toSheet(QRect(200, 170, 200, 40))) != 0)
        printed.faults << QStringLiteral("ink under the fretboard, away from the labels");
    return printed;
}

} // namespace fretloom::test
