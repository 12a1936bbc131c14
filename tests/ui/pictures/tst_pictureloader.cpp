// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/CurrentFolder.h"
#include "support/PictureFolder.h"
#include "ui/pictures/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace fretloom;

namespace {

// One colour per place a dot picture can come from.
const QColor kWorking(Qt::red);
const QColor kWorkingDouble(Qt::green);
const QColor kProgram(Qt::blue);
const QColor kProgramDouble(Qt::yellow);

// A flat colour lets one pixel tell which file a picture came from. QVERIFY returns only from this
// helper: a failed save marks the test as failed, but the caller carries on.
void writeSolid(const QString& path, QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "BMP"));
}

// The pixels alone, whatever ratio they were made for.
QImage rgb(const QImage& image) {
    // Giving both sides of a comparison the same format and ratio leaves only size and pixels to
    // differ.
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

} // namespace

// Works with two temporary folders: the working one, which stands for the user's and is the
// current folder, and the program's, whose path is handed to PictureLoader. The tests put flat
// colours or artwork in them and tell from pixels, ratios and the read count which source was
// used.
class TestPictureLoader : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void pictureFromTheFolderThatHoldsIt_data();
    void pictureFromTheFolderThatHoldsIt();
    void brokenDoubleSizeFallsBackToThePicture();
    void brokenPictureIsMissingBesideAGoodDoubleSize();
    void programPicturesDrawnBetweenWholeRatios_data();
    void programPicturesDrawnBetweenWholeRatios();
    void doubleSizePictureMatchesTheArtwork();
    void eachDistinctPictureReadOnceAtEitherScale_data();
    void eachDistinctPictureReadOnceAtEitherScale();
    void programPicturesAndTheUsersOwn_data();
    void programPicturesAndTheUsersOwn();

  private:
    // Full paths, so writing files does not depend on which folder is current.
    QString working(const QString& name) const { return QDir(m_working->path()).filePath(name); }
    QString program(const QString& name) const { return QDir(m_program->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> m_working;
    std::unique_ptr<QTemporaryDir> m_program;
    std::optional<test::CurrentFolder> m_current;
};

// Runs before each data row too, so no row sees files left by another.
void TestPictureLoader::init() {
    m_working = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<QTemporaryDir>();
    m_current.emplace(m_working->path());
}

void TestPictureLoader::cleanup() {
    // m_current was made from the working folder's path, so it goes before that folder is deleted.
    m_current.reset();
    m_working.reset();
    m_program.reset();
}

// "shown" and "ratio" describe the picture at the row's scale, while "printed" describes it at
// scale 2 whatever the row's scale is.
void TestPictureLoader::pictureFromTheFolderThatHoldsIt_data() {
    QTest::addColumn<QStringList>("workingFiles");
    QTest::addColumn<QStringList>("programFiles");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("printed"); // invalid: no @2x variant for printing

    const QStringList both{"dot.bmp", "dot@2x.bmp"};
    QTest::newRow("ordinary screen, program pictures")
        << QStringList{} << both << 1 << kProgram << 1.0 << kProgramDouble;
    QTest::newRow("high-density screen, program pictures")
        << QStringList{} << both << 2 << kProgramDouble << 2.0 << kProgramDouble;
    // With no double-size file, scale 2 gets the 24 x 16 picture at ratio 1.0, and "printed" stays
    // invalid.
    QTest::newRow("high-density screen, no @2x anywhere")
        << QStringList{} << QStringList{"dot.bmp"} << 2 << kProgram << 1.0 << QColor();
    // The folder is chosen by dot.bmp alone, and the @2x file is looked for only there. The
    // working folder has no @2x, so the program's yellow one must not appear although the screen
    // asks for scale 2.
    QTest::newRow("user's own picture without @2x wins over the program's @2x")
        << QStringList{"dot.bmp"} << both << 2 << kWorking << 1.0 << QColor();
    QTest::newRow("user's own picture on an ordinary screen")
        << QStringList{"dot.bmp"} << both << 1 << kWorking << 1.0 << QColor();
    QTest::newRow("user's own picture with its own @2x")
        << both << both << 2 << kWorkingDouble << 2.0 << kWorkingDouble;
    // The reverse case: without dot.bmp the working folder is passed over, its green @2x included,
    // and both sizes come from the program's folder.
    QTest::newRow("a stray @2x without its picture is not taken")
        << QStringList{"dot@2x.bmp"} << both << 2 << kProgramDouble << 2.0 << kProgramDouble;
}

void TestPictureLoader::pictureFromTheFolderThatHoldsIt() {
    QFETCH(QStringList, workingFiles);
    QFETCH(QStringList, programFiles);
    QFETCH(int, scale);
    QFETCH(QColor, shown);
    QFETCH(qreal, ratio);
    QFETCH(QColor, printed);
    for (const QString& name : workingFiles) {
        // Double-size files are twice as wide and high, 48 x 32 against 24 x 16, and have a colour
        // of their own, so a mix-up shows in both size and pixel.
        const bool doubled = name.contains("@2x");
        writeSolid(working(name), doubled ? QSize(48, 32) : QSize(24, 16),
                   doubled ? kWorkingDouble : kWorking);
    }
    for (const QString& name : programFiles) {
        const bool doubled = name.contains("@2x");
        writeSolid(program(name), doubled ? QSize(48, 32) : QSize(24, 16),
                   doubled ? kProgramDouble : kProgram);
    }

    PictureLoader loader({m_program->path()});
    const std::optional<Picture> picture = loader.load("dot.bmp");
    QVERIFY(picture);
    const QPixmap pixmap = picture->at(scale);
    QCOMPARE(pixmap.toImage().pixelColor(0, 0), shown);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Either way the cell keeps its logical size.
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(24, 16));
    // Loading counts as one read even where an @2x file was there as well, and asking for a scale
    // adds none.
    QCOMPARE(loader.readCount(), 1);

    // The @2x file, from the folder that holds the picture, is what a
    // high-density screen takes, whatever screen the picture was read on.
    const QPixmap sharp = picture->at(2);
    // Checks both directions: ratio 2.0 where an @2x file belongs to the picture, and another
    // ratio where none does.
    QCOMPARE(sharp.devicePixelRatio() == 2.0, printed.isValid());
    if (printed.isValid())
        QCOMPARE(sharp.toImage().pixelColor(0, 0), printed);
    QCOMPARE(picture->at(1).toImage().pixelColor(0, 0),
             programFiles.contains("dot.bmp") && !workingFiles.contains("dot.bmp") ? kProgram
                                                                                   : kWorking);
}

void TestPictureLoader::brokenDoubleSizeFallsBackToThePicture() {
    writeSolid(working("o.bmp"), QSize(24, 16), kWorking);
    // The @2x file exists but holds no image, so finding it is not enough: it has to be readable
    // before it is used.
    QFile broken(working("o@2x.bmp"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    PictureLoader loader({m_program->path()});
    const std::optional<Picture> picture = loader.load("o.bmp");
    QVERIFY(picture);
    // Falling back keeps ratio 1.0. With 2.0, the 24 x 16 picture would shrink to 12 x 8 logical
    // pixels.
    const QPixmap pixmap = picture->at(2);
    QCOMPARE(pixmap.toImage().pixelColor(0, 0), kWorking);
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    // Printed at an even scale, it is the picture itself, enlarged.
    const std::optional<QPixmap> forPrint = loader.loadForPaper("o.bmp", 2);
    QVERIFY(forPrint);
    QCOMPARE(forPrint->toImage().pixelColor(0, 0), kWorking);
    QCOMPARE(forPrint->devicePixelRatio(), 1.0);
    // A missing picture stays missing, on screen and on paper.
    QVERIFY(!loader.load("nut.bmp"));
    QVERIFY(!loader.loadForPaper("nut.bmp", 2));
}

// A picture that cannot be read is missing, though a good @2x file stands
// beside it and the screen would take that one.
void TestPictureLoader::brokenPictureIsMissingBesideAGoodDoubleSize() {
    writeSolid(working("o@2x.bmp"), QSize(48, 32), kWorkingDouble);
    QFile broken(working("o.bmp"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    PictureLoader loader({m_program->path()});
    QVERIFY(!loader.load("o.bmp"));
    // One unreadable picture is enough to make the whole batch incomplete.
    QVERIFY(!loader.loadAll({"o.bmp"}).complete());
}

void TestPictureLoader::doubleSizePictureMatchesTheArtwork() {
    test::writePictures(m_program->path(), test::PictureFolder::Sizes::WithDoubleSize);
    PictureLoader loader({m_program->path()});
    for (const QString& name : {QString("nut.bmp"), QString("blank1.bmp"), QString("7.bmp")}) {
        const std::optional<Picture> picture = loader.load(name);
        QVERIFY(picture);
        const std::optional<QPixmap> pixmap = picture->at(2);
        // The expected image is read straight from the @2x file, without PictureLoader, so the
        // loader is not checked against itself.
        const QImage expected(program(test::doubleSizeName(name)));
        QCOMPARE(pixmap->size(), expected.size());
        // Both sides are brought to one format, because a pixmap may store its pixels in another
        // format than the file.
        QCOMPARE(pixmap->toImage().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        // The single-size file's pixel size is the logical size, so the double-size picture must
        // take up the same room on screen.
        QCOMPARE(pixmap->deviceIndependentSize(), QSizeF(QImage(program(name)).size()));
    }
}

void TestPictureLoader::eachDistinctPictureReadOnceAtEitherScale_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
}

void TestPictureLoader::eachDistinctPictureReadOnceAtEitherScale() {
    QFETCH(int, scale);
    test::writePictures(m_program->path(), test::PictureFolder::Sizes::WithDoubleSize);
    PictureLoader loader({m_program->path()});
    // Five names, but only three distinct ones: dot.bmp and space.bmp come twice. Hence three
    // pictures and three reads.
    const PictureLoader::Batch batch =
        loader.loadAll({"dot.bmp", "space.bmp", "dot.bmp", "o.bmp", "space.bmp"});
    QVERIFY(batch.complete());
    QCOMPARE(batch.pictures.size(), 3);
    QCOMPARE(loader.readCount(), 3);
    // At scale 2 a picture is 48 x 32 pixels with ratio 2.0, which is still 24 x 16 logical
    // pixels.
    for (const Picture& picture : batch.pictures) {
        const QPixmap pixmap = picture.at(scale);
        QCOMPARE(pixmap.devicePixelRatio(), qreal(scale));
        QCOMPARE(pixmap.size(), QSize(24, 16) * scale);
    }
}

// Between whole ratios the program's own pictures are drawn at exactly the
// ratio, each once for the whole program; the user's come from their files.
void TestPictureLoader::programPicturesDrawnBetweenWholeRatios_data() {
    // Where "drawn" is true, "file" stays invalid and the result is compared with the artwork.
    // Otherwise "file" names the colour of the file that must be used.
    QTest::addColumn<QStringList>("workingFiles");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QColor>("file"); // the file's colour where not drawn
    QTest::newRow("program's at 150 %") << QStringList() << 1.5 << true << QColor();
    QTest::newRow("program's at 125 %") << QStringList() << 1.25 << true << QColor();
    QTest::newRow("program's at 100 %") << QStringList() << 1.0 << false << kProgram;
    QTest::newRow("program's at 200 %") << QStringList() << 2.0 << false << kProgramDouble;
    // A whole ratio is not drawn even when no file matches it: 3.0 uses the @2x file.
    QTest::newRow("program's at 300 %") << QStringList() << 3.0 << false << kProgramDouble;
    // The user's pictures are not redrawn, so 1.5 takes the larger file if there is one and the
    // single-size file otherwise.
    QTest::newRow("user's at 150 %")
        << QStringList{"dot.bmp", "dot@2x.bmp"} << 1.5 << false << kWorkingDouble;
    QTest::newRow("user's without @2x at 150 %")
        << QStringList{"dot.bmp"} << 1.5 << false << kWorking;
}

void TestPictureLoader::programPicturesDrawnBetweenWholeRatios() {
    QFETCH(QStringList, workingFiles);
    QFETCH(double, ratio);
    QFETCH(bool, drawn);
    QFETCH(QColor, file);
    // The program's files hold flat colours, while a drawn picture is compared with
    // test::artworkImage, so the loader has to draw it and not scale one of these files.
    writeSolid(program("dot.bmp"), QSize(24, 16), kProgram);
    writeSolid(program("dot@2x.bmp"), QSize(48, 32), kProgramDouble);
    for (const QString& name : workingFiles) {
        const bool doubled = name.contains("@2x");
        writeSolid(working(name), doubled ? QSize(48, 32) : QSize(24, 16),
                   doubled ? kWorkingDouble : kWorking);
    }
    PictureLoader loader({m_program->path()});
    const std::optional<Picture> picture = loader.load("dot.bmp");
    QVERIFY(picture);
    const QPixmap shown = picture->at(ratio);
    // The logical size holds at whatever ratio: at 1.5 a drawing has 36 x 24 pixels, and 36 / 1.5
    // = 24 and 24 / 1.5 = 16.
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(24, 16));
    if (drawn) {
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(rgb(shown.toImage()), rgb(test::artworkImage("dot.bmp", ratio)));
        // Drawn once: another read of the picture, for another window, shows the same drawing.
        QCOMPARE(loader.load("dot.bmp")->at(ratio).cacheKey(), shown.cacheKey());
    } else {
        QCOMPARE(shown.toImage().pixelColor(0, 0), file);
    }
}

// Printing draws the program's own pictures afresh and enlarges the user's.
void TestPictureLoader::programPicturesAndTheUsersOwn_data() {
    // "programPicture" says whether the paper copy is drawn. "singleSize" is the colour of the
    // dot.bmp that counts, and is invalid where there is none.
    QTest::addColumn<QStringList>("workingFiles");
    QTest::addColumn<QStringList>("programFiles");
    QTest::addColumn<bool>("startedInProgramFolder");
    QTest::addColumn<bool>("programPicture");
    QTest::addColumn<QColor>("singleSize"); // invalid: none to read
    QTest::newRow("program folder only")
        << QStringList() << QStringList{"dot.bmp"} << false << true << kProgram;
    QTest::newRow("the user's in the working folder")
        << QStringList{"dot.bmp"} << QStringList{"dot.bmp"} << false << false << kWorking;
    // A lone @2x in the working folder does not make the picture the user's, so it is still drawn
    // as the program's.
    QTest::newRow("only the user's @2x, the picture from the program")
        << QStringList{"dot@2x.bmp"} << QStringList{"dot.bmp"} << false << true << kProgram;
    // Here the current folder is the program's, so a picture found there must still count as the
    // program's and not as the user's.
    QTest::newRow("started in the program's folder")
        << QStringList() << QStringList{"dot.bmp"} << true << true << kProgram;
    QTest::newRow("nowhere") << QStringList() << QStringList() << false << false << QColor();
}

void TestPictureLoader::programPicturesAndTheUsersOwn() {
    QFETCH(QStringList, workingFiles);
    QFETCH(QStringList, programFiles);
    QFETCH(bool, startedInProgramFolder);
    QFETCH(bool, programPicture);
    QFETCH(QColor, singleSize);
    for (const QString& name : workingFiles)
        writeSolid(working(name), name.contains("@2x") ? QSize(48, 32) : QSize(24, 16), kWorking);
    for (const QString& name : programFiles)
        writeSolid(program(name), QSize(24, 16), kProgram);
    // Replaces the current folder that init() set. The files are already written, and through full
    // paths.
    if (startedInProgramFolder)
        QDir::setCurrent(m_program->path());

    // The program's folder named by another path to the same place.
    PictureLoader loader({m_program->path() + "/."});
    // The count before printing. Only the user's own picture may raise it: a program picture is
    // drawn, and a missing one gives nothing to read.
    const int reads = loader.readCount();
    // At an odd scale the user's own is its picture itself, the program's is drawn.
    const std::optional<QPixmap> paper = loader.loadForPaper("dot.bmp", 3);
    QCOMPARE(paper.has_value(), singleSize.isValid());
    // Drawn, not read.
    QCOMPARE(loader.readCount() == reads, programPicture || !singleSize.isValid());
    // The "nowhere" row ends here, since there is no picture to compare.
    if (!paper)
        return;
    if (programPicture) {
        QCOMPARE(paper->devicePixelRatio(), 3.0);
        QCOMPARE(rgb(paper->toImage()), rgb(test::artworkImage("dot.bmp", 3)));
    } else {
        // The user's picture comes back as it is, 24 x 16 at ratio 1.0, not enlarged to the scale
        // of 3 that was asked for.
        QCOMPARE(paper->toImage().pixelColor(0, 0), singleSize);
        QCOMPARE(paper->devicePixelRatio(), 1.0);
        QCOMPARE(paper->size(), QSize(24, 16));
    }
    // The file itself, as the screen shows it at 100 %.
    const std::optional<Picture> picture = loader.load("dot.bmp");
    QVERIFY(picture);
    // Loading after printing shows that the drawing made for paper does not take the file's place:
    // the program's picture is flat blue again at scale 1.
    QCOMPARE(picture->at(1).toImage().pixelColor(0, 0), singleSize);
}

QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
