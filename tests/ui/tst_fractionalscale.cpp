// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Runs with QT_SCALE_FACTOR=1.5: a laptop screen at 150 %, where a logical
// pixel takes one and a half device pixels.

#include "core/Fretboard.h"
#include "support/CellNumbers.h"
#include "support/CurrentFolder.h"
#include "support/MainWindowFixture.h"
#include "support/PictureFolder.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

using namespace fretloom;
using fretloom::test::PictureFolder;

namespace {

constexpr double kRatio = 1.5;

QImage rgb(const QImage& image) {
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

QPoint devicePoint(QPoint logical) {
    return QPoint(static_cast<int>(std::lround(logical.x() * kRatio)),
                  static_cast<int>(std::lround(logical.y() * kRatio)));
}

void viewPattern(MainWindow* window, const QString& mask, const QString& key) {
    test::setMask(*window, mask);
    window->findChild<QComboBox*>("cboKey")->setEditText(key);
    QTest::mouseClick(window->findChild<QPushButton*>("cmdView"), Qt::LeftButton);
}

} // namespace

class TestFractionalScale : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void screenHasOneAndAHalfPixelsAPoint();
    void fretboardShowsTheArtworkDrawnAtTheRatio_data();
    void fretboardShowsTheArtworkDrawnAtTheRatio();
    void nutMeetsItsNeighboursWithoutASeam();
    void stringsAndFretsEquallyStrong();
    void eachDistinctPictureIsReadOncePerView();
    void usersOwnPictureComesFromItsNearestFile();
    void editorDrawsItsPicturesAtTheRatio();

  private:
    std::unique_ptr<MainWindow> makeWindowWithProgramPictures();

    std::optional<test::MainWindowFixture> m_fixture;
    std::optional<PictureFolder> m_programFolder;
    std::optional<QTemporaryDir> m_working;
    std::optional<test::CurrentFolder> m_inWorking;
};

void TestFractionalScale::init() {
    m_fixture.emplace(PictureFolder::Sizes::WithDoubleSize);
}

void TestFractionalScale::cleanup() {
    m_inWorking.reset();
    m_working.reset();
    m_programFolder.reset();
    m_fixture.reset();
}

// Started in a folder of the user's with no pictures: every picture is the program's own.
std::unique_ptr<MainWindow> TestFractionalScale::makeWindowWithProgramPictures() {
    m_programFolder.emplace(PictureFolder::Sizes::WithDoubleSize);
    m_working.emplace();
    m_inWorking.emplace(m_working->path());
    auto window =
        m_fixture->makeWindow({.show = true, .fallbackFolders = {m_programFolder->path()}});
    if (!window)
        qFatal("main window did not load");
    return window;
}

void TestFractionalScale::screenHasOneAndAHalfPixelsAPoint() {
    QCOMPARE(qApp->devicePixelRatio(), kRatio);
}

void TestFractionalScale::fretboardShowsTheArtworkDrawnAtTheRatio_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("start") << QString() << false;
    QTest::newRow("major in dots") << "101011010101" << false;
    QTest::newRow("every interval in numbers") << "111111111111" << true;
}

// The window's fretboard, pixel for pixel, is the artwork drawn at 1.5 and
// laid cell by cell at the cells' places, later cells over earlier ones.
void TestFractionalScale::fretboardShowsTheArtworkDrawnAtTheRatio() {
    QFETCH(QString, mask);
    QFETCH(bool, numbers);
    auto window = makeWindowWithProgramPictures();
    if (!mask.isEmpty()) {
        window->findChild<QRadioButton*>(numbers ? "optNumbers" : "optDots")->setChecked(true);
        viewPattern(window.get(), mask, "C");
        QVERIFY(m_fixture->dialogs().messages.isEmpty());
    }
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shown = rgb(window->grab().toImage());
    QCOMPARE(shown.size(), QSize(939, 432));

    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::transparent);
    QImage covered(shown.size(), QImage::Format_Mono);
    covered.fill(0);
    {
        QPainter painter(&expected);
        QPainter coverage(&covered);
        for (int cell = 1; cell <= fretboard::kCells; ++cell) {
            const PictureCell* picture = window->fretboardCell(cell);
            QCOMPARE(picture->shown().devicePixelRatio(), kRatio);
            const QImage artwork = rgb(test::artworkImage(picture->pictureName(), kRatio));
            QCOMPARE(rgb(picture->shown().toImage()), artwork);
            const QPoint at = devicePoint(picture->pos());
            painter.drawImage(at, artwork);
            coverage.fillRect(QRect(at, artwork.size()), Qt::color1);
        }
    }
    int wrong = 0;
    QString first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (covered.pixelIndex(x, y) && shown.pixel(x, y) != expected.pixel(x, y)) {
                if (wrong++ == 0)
                    first = QStringLiteral("%1,%2").arg(x).arg(y);
            }
    QVERIFY2(wrong == 0,
             qPrintable(QStringLiteral("%1 pixels differ, first at %2").arg(wrong).arg(first)));
}

// Where the open strings' cells, the nut and fret 1 meet, every device pixel
// is black or white: no column of grey where pictures were resampled or
// failed to meet.
void TestFractionalScale::nutMeetsItsNeighboursWithoutASeam() {
    auto window = makeWindowWithProgramPictures();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shown = rgb(window->grab().toImage());
    const QRect strings(devicePoint({24, 8}), devicePoint({56, 104}) - QPoint(1, 1));
    for (int x = strings.left(); x <= strings.right(); ++x) {
        for (int y = strings.top(); y <= strings.bottom(); ++y) {
            const QRgb p = shown.pixel(x, y);
            QVERIFY2(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(QColor(p).name()).arg(x).arg(y)));
        }
    }
    // The nut's bar is solid and meets the open strings' fret line as one bar.
    const int barLeft = devicePoint({31, 0}).x();
    const int barRight = devicePoint({37, 0}).x() - 1;
    for (int x = barLeft; x <= barRight; ++x)
        QCOMPARE(shown.pixel(x, devicePoint({0, 50}).y()), qRgb(0, 0, 0));
}

// Measured on the window itself: across every note cell its string, and
// along it its fret, is a solid black line of two device pixels, the logical
// pixel rounded to whole device pixels, so all of them look equally strong.
void TestFractionalScale::stringsAndFretsEquallyStrong() {
    auto window = makeWindowWithProgramPictures();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shown = rgb(window->grab().toImage());
    const auto black = [&](int x, int y) { return shown.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0; };
    for (int row = 1; row <= fretboard::kStrings; ++row)
        for (int fret = 0; fret <= fretboard::kFrets; ++fret) {
            const QRect cell = window->fretboardCell(test::noteCell(row, fret))->geometry();
            const QPoint from = devicePoint(cell.topLeft());
            const QPoint to = devicePoint(cell.topLeft() + QPoint(cell.width(), cell.height()));
            int string = 0;
            for (int y = from.y(); y < to.y(); ++y)
                string += black((from.x() + to.x()) / 2, y);
            int fretLine = 0;
            for (int x = from.x(); x < to.x(); ++x)
                fretLine += black(x, from.y() + 3);
            const QString where = QStringLiteral("string %1, fret %2").arg(row).arg(fret);
            QVERIFY2(string == 2,
                     qPrintable(QStringLiteral("%1: string %2").arg(where).arg(string)));
            QVERIFY2(fretLine == 2,
                     qPrintable(QStringLiteral("%1: fret %2").arg(where).arg(fretLine)));
        }
}

void TestFractionalScale::eachDistinctPictureIsReadOncePerView() {
    auto window = makeWindowWithProgramPictures();
    QCOMPARE(m_fixture->loader().readCount(), 6);
    window->findChild<QRadioButton*>("optNumbers")->setChecked(true);
    viewPattern(window.get(), "111111111111", "E");
    QCOMPARE(m_fixture->loader().readCount(), 6 + 12);
    window->findChild<QRadioButton*>("optDots")->setChecked(true);
    viewPattern(window.get(), "101011010101", "C");
    QCOMPARE(m_fixture->loader().readCount(), 6 + 12 + 3);
    QCOMPARE(window->fretboardCell(2)->shown().cacheKey(),
             window->fretboardCell(4)->shown().cacheKey());
}

// A picture file of the user's is not the program's artwork: it comes from
// its sharpest file, as on any screen over 100 %, shown at the cell's size,
// which Qt fits to the screen's device pixels. Read from what the cell shows:
// what QLabel hands back as its pixmap is Qt's own (from Qt 6.9 the picture
// already fitted to the screen, before that the file as read).
void TestFractionalScale::usersOwnPictureComesFromItsNearestFile() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    QImage red(48, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m_fixture->filePath("dot@2x.bmp"), "BMP"));
    viewPattern(window.get(), "101011010101", "C");
    PictureCell* dot = window->fretboardCell(1);
    QCOMPARE(dot->pictureName(), "dot.bmp");
    QCOMPARE(dot->geometry(), QRect(8, 8, 24, 16));
    const QImage shown = dot->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), kRatio);
    QImage redAtRatio(36, 24, QImage::Format_RGB32);
    redAtRatio.fill(Qt::red);
    QCOMPARE(rgb(shown), redAtRatio);
}

void TestFractionalScale::editorDrawsItsPicturesAtTheRatio() {
    auto window = makeWindowWithProgramPictures();
    QTest::mouseClick(window->findChild<QPushButton*>("Custom"), Qt::LeftButton);
    QWidget* editor = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmCustom" && top->isVisible())
            editor = top;
    QVERIFY(editor);
    for (int image = 1; image <= 36; ++image) {
        if (image == 13)
            continue;
        const auto* cell = editor->findChild<PictureCell*>(QStringLiteral("Image%1").arg(image));
        QVERIFY(cell);
        QCOMPARE(cell->shown().devicePixelRatio(), kRatio);
        QCOMPARE(rgb(cell->shown().toImage()),
                 rgb(test::artworkImage(cell->pictureName(), kRatio)));
    }
}

QTEST_MAIN(TestFractionalScale)
#include "tst_fractionalscale.moc"
