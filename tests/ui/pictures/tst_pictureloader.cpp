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

void writeSolid(const QString& path, QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "BMP"));
}

} // namespace

class TestPictureLoader : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void pictureFromTheFolderThatHoldsIt_data();
    void pictureFromTheFolderThatHoldsIt();
    void brokenDoubleSizeFallsBackToThePicture();
    void doubleSizePictureMatchesTheArtwork();
    void eachDistinctPictureReadOnceAtEitherScale_data();
    void eachDistinctPictureReadOnceAtEitherScale();
    void programPicturesAndTheUsersOwn_data();
    void programPicturesAndTheUsersOwn();

  private:
    QString working(const QString& name) const { return QDir(m_working->path()).filePath(name); }
    QString program(const QString& name) const { return QDir(m_program->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> m_working;
    std::unique_ptr<QTemporaryDir> m_program;
    std::optional<test::CurrentFolder> m_current;
};

void TestPictureLoader::init() {
    m_working = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<QTemporaryDir>();
    m_current.emplace(m_working->path());
}

void TestPictureLoader::cleanup() {
    m_current.reset();
    m_working.reset();
    m_program.reset();
}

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
    QTest::newRow("high-density screen, no @2x anywhere")
        << QStringList{} << QStringList{"dot.bmp"} << 2 << kProgram << 1.0 << QColor();
    QTest::newRow("user's own picture without @2x wins over the program's @2x")
        << QStringList{"dot.bmp"} << both << 2 << kWorking << 1.0 << QColor();
    QTest::newRow("user's own picture on an ordinary screen")
        << QStringList{"dot.bmp"} << both << 1 << kWorking << 1.0 << QColor();
    QTest::newRow("user's own picture with its own @2x")
        << both << both << 2 << kWorkingDouble << 2.0 << kWorkingDouble;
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
    const std::optional<QPixmap> pixmap = loader.load("dot.bmp", scale);
    QVERIFY(pixmap);
    QCOMPARE(pixmap->toImage().pixelColor(0, 0), shown);
    QCOMPARE(pixmap->devicePixelRatio(), ratio);
    // Either way the cell keeps its logical size.
    QCOMPARE(pixmap->deviceIndependentSize(), QSizeF(24, 16));
    QCOMPARE(loader.readCount(), 1);

    const std::optional<QPixmap> forPrint = loader.loadDoubleSize("dot.bmp");
    QCOMPARE(forPrint.has_value(), printed.isValid());
    if (forPrint) {
        QCOMPARE(forPrint->toImage().pixelColor(0, 0), printed);
        QCOMPARE(forPrint->devicePixelRatio(), 2.0);
    }
}

void TestPictureLoader::brokenDoubleSizeFallsBackToThePicture() {
    writeSolid(working("o.bmp"), QSize(24, 16), kWorking);
    QFile broken(working("o@2x.bmp"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    PictureLoader loader({m_program->path()});
    const std::optional<QPixmap> pixmap = loader.load("o.bmp", 2);
    QVERIFY(pixmap);
    QCOMPARE(pixmap->toImage().pixelColor(0, 0), kWorking);
    QCOMPARE(pixmap->devicePixelRatio(), 1.0);
    QVERIFY(!loader.loadDoubleSize("o.bmp"));
    // A missing picture stays missing at either scale.
    QVERIFY(!loader.load("nut.bmp", 1));
    QVERIFY(!loader.load("nut.bmp", 2));
}

void TestPictureLoader::doubleSizePictureMatchesTheArtwork() {
    test::writePictures(m_program->path(), test::PictureFolder::Sizes::WithDoubleSize);
    PictureLoader loader({m_program->path()});
    for (const QString& name : {QString("nut.bmp"), QString("blank1.bmp"), QString("7.bmp")}) {
        const std::optional<QPixmap> pixmap = loader.load(name, 2);
        QVERIFY(pixmap);
        const QImage expected(program(test::doubleSizeName(name)));
        QCOMPARE(pixmap->size(), expected.size());
        QCOMPARE(pixmap->toImage().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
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
    const PictureLoader::Batch batch =
        loader.loadAll({"dot.bmp", "space.bmp", "dot.bmp", "o.bmp", "space.bmp"}, scale);
    QVERIFY(batch.complete());
    QCOMPARE(batch.pixmaps.size(), 3);
    QCOMPARE(loader.readCount(), 3);
    for (const QPixmap& pixmap : batch.pixmaps) {
        QCOMPARE(pixmap.devicePixelRatio(), qreal(scale));
        QCOMPARE(pixmap.size(), QSize(24, 16) * scale);
    }
}

// Printing draws the program's own pictures afresh and enlarges the user's.
void TestPictureLoader::programPicturesAndTheUsersOwn_data() {
    QTest::addColumn<QStringList>("workingFiles");
    QTest::addColumn<QStringList>("programFiles");
    QTest::addColumn<bool>("startedInProgramFolder");
    QTest::addColumn<bool>("programPicture");
    QTest::addColumn<QColor>("singleSize"); // invalid: none to read
    QTest::newRow("program folder only")
        << QStringList() << QStringList{"dot.bmp"} << false << true << kProgram;
    QTest::newRow("the user's in the working folder")
        << QStringList{"dot.bmp"} << QStringList{"dot.bmp"} << false << false << kWorking;
    QTest::newRow("only the user's @2x, the picture from the program")
        << QStringList{"dot@2x.bmp"} << QStringList{"dot.bmp"} << false << true << kProgram;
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
    if (startedInProgramFolder)
        QDir::setCurrent(m_program->path());

    // The program's folder named by another path to the same place.
    PictureLoader loader({m_program->path() + "/."});
    QCOMPARE(loader.isProgramPicture("dot.bmp"), programPicture);
    const std::optional<QPixmap> single = loader.loadSingleSize("dot.bmp");
    QCOMPARE(single.has_value(), singleSize.isValid());
    if (single) {
        QCOMPARE(single->toImage().pixelColor(0, 0), singleSize);
        QCOMPARE(single->devicePixelRatio(), 1.0);
        QCOMPARE(single->size(), QSize(24, 16));
    }
}

QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
