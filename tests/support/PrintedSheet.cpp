#include "support/PrintedSheet.h"

#include "core/Fretboard.h"
#include "ui/main/Form1.h"
#include "ui/widgets/PictureCell.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

namespace fretloom::test {

namespace {

// Runs a tool; its standard output, or a null string when it failed.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        return QString();
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.isNull() ? QStringLiteral("") : out;
}

// Colours through PDF and PostScript may drift a little.
bool nearlyEqual(QRgb a, QRgb b) {
    constexpr int kTolerance = 24;
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

} // namespace

int pdfPageCount(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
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
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    if (fonts.isNull())
        return -1;
    // Two heading lines, then one line a font.
    return int(fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}

int darkPixels(const QImage& sheet, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += sheet.valid(x, y) && qGray(sheet.pixel(x, y)) < 128;
    return dark;
}

QImage renderPdf(const QString& pdf, int dpi, const QRect& area) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("sheet"));
    QStringList arguments{QStringLiteral("-r"),          QString::number(dpi),
                          QStringLiteral("-f"),          QStringLiteral("1"),
                          QStringLiteral("-singlefile"), QStringLiteral("-png")};
    if (!area.isEmpty())
        arguments << QStringLiteral("-x") << QString::number(area.x()) << QStringLiteral("-y")
                  << QString::number(area.y()) << QStringLiteral("-W")
                  << QString::number(area.width()) << QStringLiteral("-H")
                  << QString::number(area.height());
    if (run(QStringLiteral("pdftoppm"), arguments << pdf << prefix).isNull())
        return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool postScriptToPdf(const QString& ps, const QString& pdf) {
    return !run(QStringLiteral("ps2pdf"), {QStringLiteral("-dAutoFilterColorImages=false"),
                                           QStringLiteral("-dColorImageFilter=/FlateEncode"),
                                           QStringLiteral("-dAutoFilterGrayImages=false"),
                                           QStringLiteral("-dGrayImageFilter=/FlateEncode"),
                                           QStringLiteral("-dDownsampleColorImages=false"),
                                           QStringLiteral("-dDownsampleGrayImages=false"), ps, pdf})
                .isNull();
}

QStringList fretboardMismatches(Form1& mainWindow, const QImage& sheet, QPointF pageOrigin,
                                double scale) {
    // The window as drawn shows which cell wins where neighbouring cells overlap.
    const QImage shown = mainWindow.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList mismatches;
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const QRect area = mainWindow.fretboardCell(cell)->geometry();
        int wrong = 0;
        QString first;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint at((pageOrigin + QPointF(x + 0.5, y + 0.5) * scale).toPoint());
                const QRgb printed = sheet.valid(at) ? sheet.pixel(at) : qRgb(255, 0, 255);
                if (nearlyEqual(printed, shown.pixel(x, y)))
                    continue;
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

} // namespace fretloom::test
