// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// The picture files the build places beside the program: every picture the
// artwork draws is there at both sizes, byte for byte as drawn now, so a
// deleted or stale picture fails here.

#include "draw/Artwork.h"
#include "draw/Bitmap.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTest>

using namespace fretloom;

// Checks the pictures in the build folder against the drawing code in both directions. The data
// slot makes two rows for each picture name, one per size, and the test slot draws each row
// afresh, encodes it as BMP and compares it with the file. The last slot compares the whole folder
// listing, so a picture left behind after its name is dropped fails too.
class TestPictureFiles : public QObject {
    Q_OBJECT
  private slots:
    void builtPicturesMatchTheArtwork_data();
    void builtPicturesMatchTheArtwork();
    void nothingElseInTheFolder();
};

namespace {

QDir builtPictures() {
    // The build folder comes from the environment; with the variable unset the path would become
    // /pictures at the root.
    return QDir(qEnvironmentVariable("FRETLOOM_BUILD_DIR") + QStringLiteral("/pictures"));
}

QString toQString(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

void TestPictureFiles::builtPicturesMatchTheArtwork_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("scale");
    for (std::string_view name : artwork::pictureFileNames()) {
        const std::string single(name);
        QTest::newRow(single.c_str()) << toQString(single) << 1;
        const std::string doubled = artwork::doubleSizeFileName(name);
        // The row is labelled with the double-size file name but carries the plain one, since
        // drawing takes the plain name and a scale.
        QTest::newRow(doubled.c_str()) << toQString(single) << 2;
    }
}

void TestPictureFiles::builtPicturesMatchTheArtwork() {
    QFETCH(QString, picture);
    QFETCH(int, scale);
    const std::string name = picture.toStdString();
    const QString file = toQString(scale == 1 ? name : artwork::doubleSizeFileName(name));
    const QString path = builtPictures().filePath(file);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + " is missing"));
    const std::vector<std::uint8_t> drawn = encodeBmp(artwork::drawPicture(name, scale));
    const QByteArray expected(reinterpret_cast<const char*>(drawn.data()),
                              static_cast<qsizetype>(drawn.size()));
    QVERIFY2(test::readFile(path) == expected, qPrintable(path + " is not the picture drawn now"));
}

void TestPictureFiles::nothingElseInTheFolder() {
    const QStringList present = builtPictures().entryList(QDir::Files, QDir::Name);
    QStringList expected;
    for (std::string_view name : artwork::pictureFileNames())
        expected << toQString(std::string(name)) << toQString(artwork::doubleSizeFileName(name));
    // QCOMPARE on lists minds the order. The names were added in pairs, so they are sorted to
    // match the listing by name.
    expected.sort();
    QCOMPARE(present, expected);
}

QTEST_APPLESS_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
