// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Runs with QT_SCALE_FACTOR=2: a screen with two device pixels per logical pixel.

#include "core/Fretboard.h"
#include "draw/Artwork.h"
#include "support/CellNumbers.h"
#include "support/MainWindowFixture.h"
#include "support/PictureFolder.h"
#include "ui/editor/PatternEditor.h"
#include "ui/icon/BoltPainting.h"
#include "ui/look/WindowLook.h"
#include "ui/main/MainWindow.h"
#include "ui/pictures/BitmapImage.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace fretloom;
using fretloom::test::PictureFolder;

namespace {

// Checks at a ratio of 2 that the main window, the editor, the icon and the print job use
// double-size pictures while layout stays in logical pixels. Each test gets a picture folder with
// both sizes from init, builds its window through makeWindow and, where a pattern is needed,
// presses View through viewMajorInC. Results are then compared as bare pixels, by way of rgb, with
// picture files or drawn artwork. Tests about file access take the loader's read count before and
// after a step, or leave that to a shared helper.
const char* const kMajor = "101011010101";

// The pixels alone, whatever device pixel ratio they were shown at.
QImage rgb(const QImage& image) {
    // Images of different formats never compare equal in Qt, so both sides of a comparison are
    // brought to the same one.
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void screenHasTwoPixelsPerPoint();
    void cellsKeepTheirLogicalGeometryAndShowDoubleSizePictures();
    void windowDrawsTheDoubleSizePixels();
    void usersOwnPictureWithoutDoubleSizeIsShown();
    void eachDistinctPictureReadOncePerView();
    void editorDrawsItsPicturesAtDoubleSize();
    void iconHasEverySize();
    void printSharesTheSharpPicturesWithoutReading();

  private:
    std::unique_ptr<MainWindow> makeWindow(QStringList fallback = {});
    void viewMajorInC(MainWindow& window);

    std::optional<test::MainWindowFixture> m_fixture;
};

void TestHighDpi::init() {
    m_fixture.emplace(PictureFolder::Sizes::WithDoubleSize);
}

void TestHighDpi::cleanup() {
    m_fixture.reset();
}

// The fixture's own folder plays the user's folder; the folders in fallback stand behind it and
// supply the program's pictures. A failed load stops the run, as QVERIFY cannot return from a
// function with a result.
std::unique_ptr<MainWindow> TestHighDpi::makeWindow(QStringList fallback) {
    auto window = m_fixture->makeWindow({.fallbackFolders = fallback});
    if (!window)
        qFatal("main window did not load");
    return window;
}

// Sets every input View depends on, including dots, so callers can rely on E in cell 1 showing
// dot.bmp and on no message having appeared.
void TestHighDpi::viewMajorInC(MainWindow& window) {
    test::setMask(window, kMajor);
    test::control<QComboBox>(window, "cboKey")->setEditText("C");
    test::control<QRadioButton>(window, "optDots")->setChecked(true);
    test::press(window, "cmdView");
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestHighDpi::screenHasTwoPixelsPerPoint() {
    // The other tests take this ratio for granted. If it fails, the environment is wrong and their
    // failures say nothing about the program.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHighDpi::cellsKeepTheirLogicalGeometryAndShowDoubleSizePictures() {
    auto window = makeWindow();
    viewMajorInC(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->devicePixelRatio(), 2);
    QCOMPARE(window->size(), QSize(626, 288));

    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const PictureCell* picture = window->fretboardCell(cell);
        const QString name = picture->pictureName();
        const artwork::Size size = artwork::pictureSize(name.toStdString());
        const fretboard::Rect r = fretboard::cellRect(cell);
        // Position comes from the fretboard's layout and size from the artwork's logical size, so
        // a picture with twice the pixels must not enlarge its cell: a 24 by 16 cell holds 48 by
        // 32 pixels.
        QCOMPARE(picture->geometry(), QRect(r.left, r.top, size.width, size.height));
        QCOMPARE(picture->shown().devicePixelRatio(), 2.0);
        QCOMPARE(picture->shown().size(), QSize(size.width * 2, size.height * 2));
        QCOMPARE(rgb(picture->shown().toImage()),
                 rgb(QImage(m_fixture->filePath(test::doubleSizeName(name)))));
    }
    for (int slot = 1; slot <= 12; ++slot) {
        const auto* picture = window->findChild<PictureCell*>(QStringLiteral("Imagep%1").arg(slot));
        // The formula row steps by one cell width: slot 1 starts at 328 and slot 12 at 328 + 24 *
        // 11 = 592.
        QCOMPARE(picture->geometry(), QRect(328 + 24 * (slot - 1), 176, 24, 16));
        QCOMPARE(picture->shown().devicePixelRatio(), 2.0);
        QCOMPARE(picture->shown().size(), QSize(48, 32));
    }
}

// What reaches the screen is the double-size artwork, pixel for pixel, not
// the normal picture blown up.
void TestHighDpi::windowDrawsTheDoubleSizePixels() {
    auto window = makeWindow();
    viewMajorInC(*window);
    const QImage shown = rgb(window->grab().toImage());
    QCOMPARE(shown.size(), QSize(626 * 2, 288 * 2));
    // A sample of the different kinds of cell: notes inside and outside the pattern, the root, the
    // nut and two markers.
    for (int cell :
         {1, 3, 9, 126, fretboard::kNutCell, test::markerCell(5), test::markerCell(12)}) {
        const PictureCell* picture = window->fretboardCell(cell);
        QImage expected = test::artworkImage(picture->pictureName(), 2);
        // The marker row lies over the nut's last row.
        if (cell == fretboard::kNutCell)
            expected = expected.copy(0, 0, expected.width(), (104 - picture->y()) * 2);
        // pos() is logical while the grabbed image is in device pixels, so cell 1 at (8, 8) is
        // compared from (16, 16). The nut is first cut off at logical height 104, where the marker
        // row covers it.
        QCOMPARE(shown.copy(QRect(picture->pos() * 2, expected.size())), expected);
    }
    // The normal dot and ring blown up would look different: their edges are finer at double size.
    for (const QString& name : {QString("dot.bmp"), QString("o.bmp")}) {
        // scaled() repeats pixels by default. If the result equalled the double-size artwork, the
        // comparisons above could not tell a sharp picture from an enlarged one.
        const QImage blownUp = rgb(QImage(m_fixture->filePath(name)).scaled(48, 32));
        QVERIFY(blownUp != test::artworkImage(name, 2));
    }
}

void TestHighDpi::usersOwnPictureWithoutDoubleSizeIsShown() {
    PictureFolder programFolder(PictureFolder::Sizes::WithDoubleSize);
    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m_fixture->filePath("dot.bmp"), "BMP"));
    QVERIFY(QFile::remove(m_fixture->filePath("dot@2x.bmp")));

    auto window = makeWindow({programFolder.path()});
    viewMajorInC(*window);
    const PictureCell* dot = window->fretboardCell(1);
    QCOMPARE(dot->pictureName(), "dot.bmp");
    QCOMPARE(dot->shown().devicePixelRatio(), 1.0);
    QCOMPARE(rgb(dot->shown().toImage()), rgb(red));
    QCOMPARE(dot->geometry(), QRect(8, 8, 24, 16));
    // The other pictures still come sharp.
    QCOMPARE(window->fretboardCell(9)->shown().devicePixelRatio(), 2.0);
    const QImage shown = rgb(window->grab().toImage());
    // Device pixel (27, 23) lies inside the cell, which covers 48 by 32 pixels from (16, 16). The
    // picture is one plain colour, so enlarging it cannot change what is read here.
    QCOMPARE(shown.pixelColor(8 * 2 + 11, 8 * 2 + 7), QColor(Qt::red));
}

void TestHighDpi::eachDistinctPictureReadOncePerView() {
    auto window = makeWindow();
    test::checkEachPictureReadOncePerView(*window, m_fixture->loader());
}

void TestHighDpi::editorDrawsItsPicturesAtDoubleSize() {
    auto window = makeWindow();
    // Taken after the main window has loaded, so that only reads caused by the editor would change
    // the count checked at the end.
    const int reads = m_fixture->loader().readCount();
    auto* editor = new PatternEditor;
    const std::unique_ptr<PatternEditor> owner(editor);
    for (int image = 1; image <= 36; ++image) {
        if (image == 13)
            continue;
        const auto* cell = editor->findChild<PictureCell*>(QStringLiteral("Image%1").arg(image));
        QVERIFY(cell);
        // Three images share each column, so Image2, Image14 and Image26 all give slot 2 and must
        // sit at x = 40.
        const int slot = (image - 1) % 12 + 1;
        QCOMPARE(cell->geometry(), QRect(16 + 24 * (slot - 1), 88, 24, 16));
        QCOMPARE(cell->shown().devicePixelRatio(), 2.0);
        QCOMPARE(rgb(cell->shown().toImage()), test::artworkImage(cell->pictureName(), 2));
    }
    QCOMPARE(m_fixture->loader().readCount(), reads);
}

void TestHighDpi::iconHasEverySize() {
    const QList<QSize> sizes = programIcon().availableSizes();
    for (int size : {16, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    // On this screen a 16 or 32 point icon takes the image drawn for twice its size.
    for (int size : {16, 32}) {
        // A 16 point icon at ratio 2 needs 32 pixels and a 32 point one needs 64, so each must
        // match the drawing made for that larger size and not an enlarged smaller one.
        const QPixmap pixmap = programIcon().pixmap(QSize(size, size), 2.0);
        QCOMPARE(pixmap.size(), QSize(size * 2, size * 2));
        QCOMPARE(rgb(pixmap.toImage().convertToFormat(QImage::Format_ARGB32)),
                 rgb(drawBoltIcon(size * 2).convertToFormat(QImage::Format_ARGB32)));
    }
}

void TestHighDpi::printSharesTheSharpPicturesWithoutReading() {
    auto window = makeWindow();
    const test::RecordingPrinter& printer = m_fixture->printer();
    viewMajorInC(*window);
    // Read after View, whose own reads are expected, so the final check covers printing alone.
    const int reads = m_fixture->loader().readCount();
    test::press(*window, "cmdPrint");
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    // Also guards the loop below, which indexes the recorded pictures from 0 while cells count
    // from 1.
    QCOMPARE(printer.pictures.size(), fretboard::kCells);
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const QPixmap& printed = printer.pictures[cell - 1];
        QCOMPARE(printed.devicePixelRatio(), 2.0);
        // Equal cache keys mean that both pixmaps share the same data; a copy drawn or read anew
        // with identical pixels would fail.
        QCOMPARE(printed.cacheKey(), window->fretboardCell(cell)->shown().cacheKey());
    }
    QCOMPARE(m_fixture->loader().readCount(), reads);
}

// Qt takes the scale factor from the environment when the application object is made here, so it
// has to be set before the program starts.
QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
