#include "core/Intervals.h"
#include "draw/Artwork.h"

#include <QImage>
#include <QTest>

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

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
  private slots:
    void sizes();
    void stringAndFret();
    void dotAndRing();
    void numbersAreDistinctAndShaded();
    void doubleSize();
    void doubleSizeFileNames_data();
    void doubleSizeFileNames();
    void bmpDecodes();
};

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

void TestArtwork::stringAndFret() {
    const Bitmap space = artwork::drawPicture("space.bmp");
    for (int x = 0; x < 24; ++x)
        QVERIFY(isBlack(space.pixel(x, 8)));
    for (int y = 0; y < 16; ++y)
        QVERIFY(isBlack(space.pixel(23, y)));
    QCOMPARE(inkIn(space, 0, 0, 23, 8), 0);
    QCOMPARE(inkIn(space, 0, 9, 23, 7), 0);
    // Every nut string meets the string of the note cells beside it.
    const Bitmap nut = artwork::drawPicture("nut.bmp");
    for (int row = 0; row < 6; ++row) {
        QVERIFY(isBlack(nut.pixel(0, 8 + 16 * row)));
        QVERIFY(isBlack(nut.pixel(8, 8 + 16 * row)));
    }
    QVERIFY(isBlack(nut.pixel(4, 0)));
    QVERIFY(isBlack(nut.pixel(4, 96)));
}

void TestArtwork::dotAndRing() {
    const Bitmap dot = artwork::drawPicture("dot.bmp");
    QVERIFY(isBlack(dot.pixel(11, 8)));
    QVERIFY(isBlack(dot.pixel(12, 6)));
    QVERIFY(isWhite(dot.pixel(11, 3)));
    const Bitmap ring = artwork::drawPicture("o.bmp");
    // The string stops at the ring: its inside is white.
    for (int x = 10; x <= 13; ++x)
        QVERIFY(isWhite(ring.pixel(x, 8)));
    QVERIFY(!isWhite(ring.pixel(8, 8)));
    QVERIFY(!isWhite(ring.pixel(15, 8)));
    QVERIFY(isBlack(ring.pixel(2, 8)));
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

void TestArtwork::doubleSize() {
    for (std::string_view name : artwork::pictureFileNames()) {
        const Bitmap one = artwork::drawPicture(name, 1);
        const Bitmap two = artwork::drawPicture(name, 2);
        QCOMPARE(two.width(), one.width() * 2);
        QCOMPARE(two.height(), one.height() * 2);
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
