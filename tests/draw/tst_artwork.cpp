// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/Fretboard.h"
#include "core/Intervals.h"
#include "draw/Artwork.h"

#include <QImage>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace fretloom;

namespace {

bool isBlack(Rgb p) {
    return p == kBlack;
}
bool isWhite(Rgb p) {
    return p == kWhite;
}
bool isGrey(Rgb p) {
    return p.r == p.g && p.g == p.b && p.r > 0 && p.r < 255;
}

int inkIn(const Bitmap& bmp, int left, int top, int width, int height) {
    int ink = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            ink += isWhite(bmp.pixel(x, y)) ? 0 : 1;
    return ink;
}

// Ink in the top-left area of a picture, each pixel weighed by how dark it is.
double darkness(const Bitmap& bmp, int width, int height) {
    double sum = 0.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sum += (255 - bmp.pixel(x, y).g) / 255.0;
    return sum;
}

struct Extent {
    int left;
    int top;
    int right;
    int bottom;
};

// Bounds of what a picture draws over the plain string and fret line.
Extent inkExtent(const Bitmap& bmp, int scale) {
    Extent e{bmp.width(), bmp.height(), -1, -1};
    const Bitmap plain = artwork::drawPicture("space.bmp", scale);
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            if (bmp.pixel(x, y) != plain.pixel(x, y)) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

// Full-black pixels in a row from a start, stepping by (dx, dy).
int blackRun(const Bitmap& bmp, int x, int y, int dx, int dy) {
    int run = 0;
    while (x >= 0 && y >= 0 && x < bmp.width() && y < bmp.height() && isBlack(bmp.pixel(x, y))) {
        ++run;
        x += dx;
        y += dy;
    }
    return run;
}

// The longest run of full black across a row within an area.
int longestBlackRun(const Bitmap& bmp, Extent area) {
    int longest = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            longest = std::max(longest, blackRun(bmp, x, y, 1, 0));
    return longest;
}

// The scales a screen is commonly set to, and how the lines of the artwork
// fall on its device pixels. Strings and frets are solid lines a whole number
// of device pixels wide, as wide as each other at every scale: the scale
// rounded, never less than one pixel. Their edges lie between device pixels,
// so no pixel of a line is grey.
void addScales() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("line");      // device pixels across a string or a fret
    QTest::addColumn<QSize>("cell");    // a note picture, in device pixels
    QTest::addColumn<int>("stringTop"); // the string's first device pixel row
    QTest::addColumn<QSize>("nut");
    QTest::addColumn<int>("bar"); // device pixels across the nut's bar
    QTest::newRow("100 %") << 1.0 << 1 << QSize(24, 16) << 8 << QSize(9, 97) << 5;
    QTest::newRow("125 %") << 1.25 << 1 << QSize(30, 20) << 10 << QSize(11, 121) << 6;
    QTest::newRow("150 %") << 1.5 << 2 << QSize(36, 24) << 12 << QSize(14, 146) << 8;
    QTest::newRow("200 %") << 2.0 << 2 << QSize(48, 32) << 16 << QSize(18, 194) << 10;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
  private slots:
    void everyPictureTheCoreNamesIsDrawn();
    void sizes();
    void stringAndFret_data();
    void stringAndFret();
    void everyNoteEndsInTheSameFret_data();
    void everyNoteEndsInTheSameFret();
    void nutIsOneBar_data();
    void nutIsOneBar();
    void dotAndRingCentredOnTheString_data();
    void dotAndRingCentredOnTheString();
    void dotAndRing();
    void numbersAreDistinctAndShaded();
    void figuresTallWithAGap_data();
    void figuresTallWithAGap();
    void rootNumberStandsOut();
    void bothSizesShowTheSameArtwork();
    void doubleSize();
    void doubleSizeFileNames_data();
    void doubleSizeFileNames();
    void bmpDecodes();
};

// The build's list of pictures holds every picture a cell can be given.
void TestArtwork::everyPictureTheCoreNamesIsDrawn() {
    const auto listed = artwork::pictureFileNames();
    const auto isListed = [&](std::string_view name) {
        return std::find(listed.begin(), listed.end(), name) != listed.end();
    };
    for (int cell = 1; cell <= fretboard::kCells; ++cell)
        QVERIFY2(isListed(fretboard::startupPicture(cell)), qPrintable(QString::number(cell)));
    for (int slot = 1; slot <= kSlotCount; ++slot)
        for (ViewMode mode : {ViewMode::Dots, ViewMode::Numbers})
            for (bool member : {false, true})
                QVERIFY2(isListed(slotPicture(slot, mode, member)),
                         qPrintable(QString::number(slot)));
}

void TestArtwork::sizes() {
    for (std::string_view name : artwork::pictureFileNames()) {
        const Bitmap bmp = artwork::drawPicture(name);
        const auto size = artwork::pictureSize(name);
        QCOMPARE(bmp.width(), size.width);
        QCOMPARE(bmp.height(), size.height);
    }
    QCOMPARE(artwork::pictureSize("nut.bmp").height, 97);
    QCOMPARE(artwork::pictureSize("blank1.bmp").width, 9);
    QCOMPARE(artwork::pictureSize("dot.bmp").width, 24);
}

// The empty position is its string across and its fret down the right edge,
// in black, and white everywhere else.
void TestArtwork::stringAndFret_data() {
    addScales();
}

void TestArtwork::stringAndFret() {
    QFETCH(double, scale);
    QFETCH(int, line);
    QFETCH(QSize, cell);
    QFETCH(int, stringTop);
    const Bitmap space = artwork::drawPicture("space.bmp", scale);
    QCOMPARE(QSize(space.width(), space.height()), cell);
    for (int y = 0; y < space.height(); ++y)
        for (int x = 0; x < space.width(); ++x) {
            const bool onString = y >= stringTop && y < stringTop + line;
            const bool onFret = x >= cell.width() - line;
            const Rgb expected = onString || onFret ? kBlack : kWhite;
            QVERIFY2(space.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

// Whatever a note picture shows, its string comes in at the left edge and
// reaches the fret on the same rows as the empty position's, and its fret is
// as wide as the string, so pictures side by side join into one string and
// one fret line.
void TestArtwork::everyNoteEndsInTheSameFret_data() {
    addScales();
}

void TestArtwork::everyNoteEndsInTheSameFret() {
    QFETCH(double, scale);
    QFETCH(int, line);
    QFETCH(QSize, cell);
    QFETCH(int, stringTop);
    for (int slot = 1; slot <= kSlotCount; ++slot)
        for (ViewMode mode : {ViewMode::Dots, ViewMode::Numbers}) {
            const std::string_view name = slotPicture(slot, mode, true);
            const Bitmap note = artwork::drawPicture(name, scale);
            QCOMPARE(QSize(note.width(), note.height()), cell);
            const int fret = cell.width() - line;
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = fret; x < cell.width(); ++x)
                    QVERIFY2(isBlack(note.pixel(x, y)), name.data());
                // The string where it enters and where it meets the fret.
                const bool onString = y >= stringTop && y < stringTop + line;
                for (int x : {0, fret - 1})
                    QVERIFY2(
                        note.pixel(x, y) == (onString ? kBlack : kWhite),
                        qPrintable(QStringLiteral("%1 at %2,%3").arg(name.data()).arg(x).arg(y)));
            }
        }
}

// The nut's bar is solid from its left edge, where the open-string cells end
// in their fret line, so the two make one bar; the strings run on from it to
// fret 1, as wide as the strings of the note pictures and on the same rows.
void TestArtwork::nutIsOneBar_data() {
    addScales();
}

void TestArtwork::nutIsOneBar() {
    QFETCH(double, scale);
    QFETCH(int, line);
    QFETCH(QSize, cell);
    QFETCH(int, stringTop);
    QFETCH(QSize, nut);
    QFETCH(int, bar);
    const Bitmap picture = artwork::drawPicture("nut.bmp", scale);
    QCOMPARE(QSize(picture.width(), picture.height()), nut);
    for (int y = 0; y < nut.height(); ++y) {
        bool onString = false;
        for (int row = 0; row < fretboard::kStrings; ++row) {
            const int top = stringTop + row * cell.height();
            onString = onString || (y >= top && y < top + line);
        }
        for (int x = 0; x < nut.width(); ++x) {
            const Rgb expected = x < bar || onString ? kBlack : kWhite;
            QVERIFY2(picture.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

// Dots and rings sit in the middle of the playing space, as far above the
// string as below it, and leave the string running in from both sides.
void TestArtwork::dotAndRingCentredOnTheString_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const char* name : {"dot.bmp", "o.bmp", "1.bmp"})
        for (int scale : {1, 2})
            QTest::addRow("%s at %d", name, scale) << name << scale;
}

void TestArtwork::dotAndRingCentredOnTheString() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const Bitmap bmp = artwork::drawPicture(name.toStdString(), scale);
    const Extent ink = inkExtent(bmp, scale);
    // Clear of the top row; the string's middle then keeps it off the bottom.
    QVERIFY(ink.top >= scale);
    QCOMPARE(ink.top + ink.bottom, (8 + 8) * scale + scale - 1);
    QCOMPARE(ink.left + ink.right, 23 * scale - 1);
    for (int x = 0; x < 3 * scale; ++x) {
        QVERIFY(isBlack(bmp.pixel(x, 8 * scale)));
        QVERIFY(isBlack(bmp.pixel(23 * scale - 1 - x, 8 * scale)));
    }
}

void TestArtwork::dotAndRing() {
    const Bitmap dot = artwork::drawPicture("dot.bmp");
    const Extent dotInk = inkExtent(dot, 1);
    QCOMPARE(dotInk.bottom - dotInk.top + 1, 9);
    for (int x = 8; x <= 14; ++x)
        QVERIFY(isBlack(dot.pixel(x, 8)));

    for (int scale : {1, 2}) {
        const Bitmap ring = artwork::drawPicture("o.bmp", scale);
        // Clearly larger than a dot, within the cell.
        const Extent ringInk = inkExtent(ring, scale);
        QCOMPARE(ringInk.bottom - ringInk.top + 1, 13 * scale);
        QCOMPARE(ringInk.right - ringInk.left + 1, 13 * scale);
        // The string stops at the ring: its inside is white.
        for (int x = 8 * scale; x < 15 * scale; ++x)
            QVERIFY(isWhite(ring.pixel(x, 8 * scale)));
        // A bold outline: two pixels of full black across and down from every side.
        const int middle = 11 * scale + scale / 2;
        QCOMPARE(blackRun(ring, 5 * scale, 8 * scale, 1, 0), 2 * scale);
        QCOMPARE(blackRun(ring, 17 * scale + scale - 1, 8 * scale, -1, 0), 2 * scale);
        QCOMPARE(blackRun(ring, middle, 2 * scale, 0, 1), 2 * scale);
        QCOMPARE(blackRun(ring, middle, 14 * scale + scale - 1, 0, -1), 2 * scale);
    }
}

void TestArtwork::numbersAreDistinctAndShaded() {
    QList<QByteArray> seen;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const Bitmap bmp = artwork::drawPicture(memberPicture(slot, ViewMode::Numbers));
        QByteArray bytes;
        bool shaded = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x) {
                bytes.append(char(bmp.pixel(x, y).r));
                shaded = shaded || isGrey(bmp.pixel(x, y));
            }
        QVERIFY(!seen.contains(bytes));
        seen << bytes;
        QVERIFY(shaded);
        QVERIFY(inkIn(bmp, 0, 4, 23, 9) > 10);
        QVERIFY(isBlack(bmp.pixel(0, 8)));
    }
}

// Interval figures stand 11 pixels tall, centred on the string, which stops
// a clear two pixels short of them on both sides.
void TestArtwork::figuresTallWithAGap_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("scale");
    for (int slot = 2; slot <= kSlotCount; ++slot)
        for (int scale : {1, 2})
            QTest::addRow("%s at %d", slotLabel(slot).data(), scale) << slot << scale;
}

void TestArtwork::figuresTallWithAGap() {
    QFETCH(int, slot);
    QFETCH(int, scale);
    const Bitmap bmp = artwork::drawPicture(memberPicture(slot, ViewMode::Numbers), scale);
    const int string = 8 * scale;
    // The figures' ink, the string row left out.
    Extent figures{bmp.width(), bmp.height(), -1, -1};
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < 23 * scale; ++x)
            if ((y < string || y >= string + scale) && !isWhite(bmp.pixel(x, y))) {
                figures.left = std::min(figures.left, x);
                figures.right = std::max(figures.right, x);
                figures.top = std::min(figures.top, y);
                figures.bottom = std::max(figures.bottom, y);
            }
    QCOMPARE(figures.top, 3 * scale);
    QCOMPARE(figures.bottom, 14 * scale - 1);
    // Where the string stops on each side, and the white gap to the figures.
    int stringEnd = 0;
    while (isBlack(bmp.pixel(stringEnd, string)))
        ++stringEnd;
    int stringStart = 23 * scale - 1;
    while (isBlack(bmp.pixel(stringStart, string)))
        --stringStart;
    QVERIFY(stringEnd >= 2 * scale);
    QVERIFY(stringStart < 23 * scale - 2 * scale);
    QVERIFY(figures.left - stringEnd >= 2 * scale);
    QVERIFY(stringStart - figures.right >= 2 * scale);
    for (int x = stringEnd; x < figures.left; ++x)
        for (int y = string - scale; y < string + 2 * scale; ++y)
            QVERIFY(isWhite(bmp.pixel(x, y)));
    // Strokes two pixels wide: a run of full black across some stroke.
    QVERIFY(longestBlackRun(bmp, figures) >= 2 * scale);
}

// The root among the numbers is a light figure on a dark disc, so it holds
// far more ink than any other figure and its own figure is white.
void TestArtwork::rootNumberStandsOut() {
    for (int scale : {1, 2}) {
        const Bitmap root = artwork::drawPicture("1.bmp", scale);
        const double rootInk = darkness(root, 23 * scale, 16 * scale);
        for (int slot = 2; slot <= kSlotCount; ++slot) {
            const Bitmap other =
                artwork::drawPicture(memberPicture(slot, ViewMode::Numbers), scale);
            QVERIFY(rootInk > 1.5 * darkness(other, 23 * scale, 16 * scale));
        }
        // The disc, 15 across, stays clear of the cell's top row and the fret.
        const Extent disc = inkExtent(root, scale);
        QCOMPARE(disc.bottom - disc.top + 1, 15 * scale);
        QCOMPARE(disc.right - disc.left + 1, 15 * scale);
        QCOMPARE(inkIn(root, 0, 0, 23 * scale, scale), 0);
        // Black on both sides of the white stem of the figure 1, across its height.
        for (int y = 4 * scale; y < 13 * scale; ++y) {
            QVERIFY(isWhite(root.pixel(11 * scale, y)));
            QVERIFY(isWhite(root.pixel(12 * scale + scale - 1, y)));
        }
        for (int y = 8 * scale; y < 12 * scale; ++y)
            QVERIFY(isBlack(root.pixel(9 * scale, y)));
        for (int y = 5 * scale; y < 12 * scale; ++y)
            QVERIFY(isBlack(root.pixel(14 * scale + scale - 1, y)));
    }
}

void TestArtwork::doubleSize() {
    for (std::string_view name : artwork::pictureFileNames()) {
        const Bitmap one = artwork::drawPicture(name, 1);
        const Bitmap two = artwork::drawPicture(name, 2);
        QCOMPARE(two.width(), one.width() * 2);
        QCOMPARE(two.height(), one.height() * 2);
    }
}

// The double-size picture is the same drawing at twice the sharpness: each
// 2 x 2 block averages to the normal picture's pixel.
void TestArtwork::bothSizesShowTheSameArtwork() {
    for (std::string_view name : artwork::pictureFileNames()) {
        const Bitmap one = artwork::drawPicture(name, 1);
        const Bitmap two = artwork::drawPicture(name, 2);
        int worst = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += two.pixel(2 * x + dx, 2 * y + dy).g;
                worst = std::max(worst, std::abs(sum / 4 - one.pixel(x, y).g));
            }
        QVERIFY2(worst <= 80, name.data());
    }
}

void TestArtwork::doubleSizeFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("doubled");
    QTest::newRow("dot") << "dot.bmp"
                         << "dot@2x.bmp";
    QTest::newRow("flat") << "b7.bmp"
                          << "b7@2x.bmp";
    QTest::newRow("blank1") << "blank1.bmp"
                            << "blank1@2x.bmp";
    QTest::newRow("two dots") << "my.dot.bmp"
                              << "my.dot@2x.bmp";
    QTest::newRow("no extension") << "dot"
                                  << "dot@2x";
}

void TestArtwork::doubleSizeFileNames() {
    QFETCH(QString, name);
    QFETCH(QString, doubled);
    QCOMPARE(QString::fromStdString(artwork::doubleSizeFileName(name.toStdString())), doubled);
}

void TestArtwork::bmpDecodes() {
    const Bitmap dot = artwork::drawPicture("dot.bmp");
    const auto bytes = encodeBmp(dot);
    const QImage image = QImage::fromData(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), "BMP");
    QCOMPARE(image.size(), QSize(24, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            const Rgb p = dot.pixel(x, y);
            QCOMPARE(image.pixel(x, y), qRgb(p.r, p.g, p.b));
        }
}

QTEST_APPLESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
