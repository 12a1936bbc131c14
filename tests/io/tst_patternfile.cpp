// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "io/PatternFile.h"
#include "io/Windows1252.h"
#include "support/TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <algorithm>

using namespace fretloom;
using fretloom::test::bytes;

namespace {

// Byte strings with embedded NULs and high bytes, taken whole.
std::string_view view(const QByteArray& b) {
    // The size is passed because a plain pointer would stop at the first NUL. The view borrows the
    // array's storage, so the array must outlive it.
    return std::string_view(b.constData(), static_cast<std::size_t>(b.size()));
}

QString text(const std::u32string& s) {
    return QString::fromStdU32String(s);
}

// Takes QString so that rows can be written as plain literals. The change to UTF-32 joins a
// surrogate pair into one character, so lengths count characters.
patternfile::Pattern pattern(const QString& mask, const QString& name) {
    return {mask.toStdU32String(), name.toStdU32String()};
}

// Twelve characters, which fill the mask field exactly: whatever a row appends to it starts at the
// first byte of the name.
const QByteArray kMajor = "101011010101";
// Exactly 24 characters, the longest name that fits; with a full mask it makes 36 bytes.
const QString kName24 = QStringLiteral("Altered (super Locrian)!");

} // namespace

// Lets the enum be a column type in refusalsSayWhy_data and be fetched with QFETCH.
Q_DECLARE_METATYPE(patternfile::Problem)

class TestPatternFile : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once for
    // each row added there.
    void readFields_data();
    void readFields();
    void readLooksAtNoMoreThan36Bytes();
    void roundTripEveryNameLength_data();
    void roundTripEveryNameLength();
    void write_data();
    void write();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void everyByteDecodesAndEncodesBack();
    void highRangeCharacters_data();
    void highRangeCharacters();
    void charactersWithoutAByte_data();
    void charactersWithoutAByte();
};

// The rows pin down a layout by position: the mask is bytes 1 to 12, the name bytes 13 to 36, and
// each field ends early at its first carriage return.
void TestPatternFile::readFields_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");

    QTest::newRow("major with name") << kMajor + "Ionian\r\n"
                                     << "101011010101"
                                     << "Ionian";
    QTest::newRow("mask only") << kMajor + "\r\n"
                               << "101011010101"
                               << "";
    // A line end is not required: the end of the data closes a field as well.
    QTest::newRow("mask without line end") << kMajor << "101011010101"
                                           << "";
    QTest::newRow("4-character file") << bytes("1010\r\n") << "1010"
                                      << "";
    QTest::newRow("2-byte empty pattern") << bytes("\r\n") << ""
                                          << "";
    QTest::newRow("empty file") << QByteArray() << ""
                                << "";
    QTest::newRow("lone carriage return") << bytes("\r") << ""
                                          << "";
    QTest::newRow("name cut to 24") << kMajor + QByteArray(30, 'A') + "\r\n"
                                    << "101011010101" << QString(24, 'A');
    // Twelve mask bytes and 24 name bytes come before the CR, so it lies just past the last byte
    // examined and the length limit ends the name.
    QTest::newRow("CR at position 37") << kMajor + kName24.toLatin1() + "\r\n"
                                       << "101011010101" << kName24;
    // One letter fewer puts the CR on byte 36, the last one examined, where it must still end the
    // name and not become part of it.
    QTest::newRow("CR at position 36") << kMajor + kName24.left(23).toLatin1() + "\r\n"
                                       << "101011010101" << kName24.left(23);
    QTest::newRow("bytes after 36 ignored") << kMajor + kName24.toLatin1() + "more\r\n"
                                            << "101011010101" << kName24;
    // A line feed alone ends nothing, so it is kept as a character of the name.
    QTest::newRow("bare LF stays in name") << kMajor + "Dorian\n"
                                           << "101011010101"
                                           << "Dorian\n";
    QTest::newRow("LF then more text") << kMajor + "Do\nrian\n"
                                       << "101011010101"
                                       << "Do\nrian\n";
    QTest::newRow("CR ends name") << kMajor + "Blues\rjunk\r\n"
                                  << "101011010101"
                                  << "Blues";
    QTest::newRow("CR first in name") << kMajor + "\rName\r\n"
                                      << "101011010101"
                                      << "";
    // The mask ends at the CR, but the name still starts at byte 13: 4 digits, CR, LF and 6
    // skipped digits make 12 bytes.
    QTest::newRow("CR in mask keeps name position") << bytes("1010\r\n123456Name\r\n") << "1010"
                                                    << "Name";
    QTest::newRow("CR first in mask") << bytes("\r\n1010101010Name\r\n") << ""
                                      << "Name";
    QTest::newRow("LF in mask") << bytes("1010\n1010101Major\r\n") << "1010\n1010101"
                                << "Major";
    // The reader does not check that a mask holds just 0 and 1; any character other than CR passes
    // through.
    QTest::newRow("other mask characters") << bytes("1x1-11 1a101Name\r\n") << "1x1-11 1a101"
                                           << "Name";
    // The length 3 is given because the expected text would otherwise end at its NUL.
    QTest::newRow("NUL bytes") << kMajor + bytes("a\0b\r\n") << "101011010101"
                               << QString::fromLatin1("a\0b", 3);
    // Bytes 81, 8D, 8F, 90 and 9D have no character in Windows-1252 and read as the control of the
    // same number; the others map elsewhere, as 80 does to the euro sign.
    QTest::newRow("bytes 0x80-0x9F")
        << kMajor + bytes("\x80\x8A\x9F\x81\x8D\x8F\x90\x9D\x85\r\n") << "101011010101"
        << QString::fromUtf8("\u20AC\u0160\u0178\u0081\u008D\u008F\u0090\u009D\u2026");
    QTest::newRow("bytes 0xA0-0xFF") << kMajor + bytes("Caf\xE9 \xA0\xBD\xFF\r\n") << "101011010101"
                                     << QString::fromUtf8("Caf\u00E9 \u00A0\u00BD\u00FF");
    // The digits 1 and 0 are written as \x31\x30 because a hex escape takes in every hex digit
    // after it, so a plain 10 would be swallowed by \x80.
    QTest::newRow("high bytes in mask")
        << bytes("\xF1\x80\x31\x30") << QString::fromUtf8("\u00F1\u20AC10") << "";
}

void TestPatternFile::readFields() {
    QFETCH(QByteArray, file);
    QFETCH(QString, mask);
    QFETCH(QString, name);

    const patternfile::Pattern read = patternfile::read(view(file));
    QCOMPARE(text(read.mask), mask);
    QCOMPARE(text(read.name), name);
}

void TestPatternFile::readLooksAtNoMoreThan36Bytes() {
    const QByteArray head = kMajor + kName24.toLatin1();
    QCOMPARE(head.size(), 36);
    // Only the first 36 bytes are handed over: anything the reader touched
    // beyond them would show up under the address sanitizer in the fuzz run.
    const patternfile::Pattern fromHead = patternfile::read(view(head));
    // The head has no CR, so nothing but the 36-byte limit keeps the run of x out of the name.
    QCOMPARE(patternfile::read(view(head + QByteArray(100000, 'x'))), fromHead);
    QCOMPARE(text(fromHead.name), kName24);
}

void TestPatternFile::roundTripEveryNameLength_data() {
    QTest::addColumn<QString>("name");
    // Both ends count: length 0 leaves the mask and line end alone, and length 24 fills the field.
    for (int length = 0; length <= 24; ++length)
        QTest::addRow("name of %d", length) << kName24.left(length);
}

void TestPatternFile::roundTripEveryNameLength() {
    QFETCH(QString, name);

    const std::optional<std::string> file = patternfile::write(pattern("101101011010", name));
    QVERIFY(file);
    QCOMPARE(QByteArray::fromStdString(*file), "101101011010" + name.toLatin1() + "\r\n");
    // 14 is the 12-byte mask plus CR and LF, so a 24-letter name gives 38 bytes, two more than the
    // reader examines.
    QCOMPARE(file->size(), 14u + static_cast<std::size_t>(name.size()));
    QCOMPARE(patternfile::read(*file), pattern("101101011010", name));
}

// An empty file column means that writing must be refused. It cannot be mistaken for a result, as
// even an empty pattern writes its two-byte line end.
void TestPatternFile::write_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("major, six letters: 20 bytes") << "101011010101"
                                                  << "Ionian" << kMajor + "Ionian\r\n";
    QTest::newRow("both empty: line end only") << ""
                                               << "" << bytes("\r\n");
    QTest::newRow("mask only") << "101011010101"
                               << "" << kMajor + "\r\n";
    QTest::newRow("short mask, no name") << "1010"
                                         << "" << bytes("1010\r\n");
    // The longest short mask that needs no padding: CR and LF take bytes 11 and 12, so both stay
    // inside the mask field.
    QTest::newRow("10-character mask, no name") << "1010110101"
                                                << "" << bytes("1010110101\r\n");
    // With a bare line end the CR would be byte 12 and the LF byte 13, which reads back as a name
    // of one line feed. One more CR fills the mask field, and the next one then ends the name at
    // once.
    QTest::newRow("11-character mask keeps LF out of name") << "10101101010"
                                                            << "" << bytes("10101101010\r\r\n");
    // Eight CRs fill bytes 5 to 12. The first ends the mask when read back, and the name lands on
    // byte 13.
    QTest::newRow("short mask keeps name at 13") << "1010"
                                                 << "Name" << bytes("1010\r\r\r\r\r\r\r\rName\r\n");
    QTest::newRow("no mask keeps name at 13") << ""
                                              << "Name" << QByteArray(12, '\r') + "Name\r\n";
    QTest::newRow("LF in name") << "101011010101"
                                << "Dorian\n"
                                << kMajor + "Dorian\n\r\n";
    // The expected bytes are split into two literals because the d after \x80 is itself a hex
    // digit and would join the escape.
    QTest::newRow("euro and accents")
        << "101011010101" << QString::fromUtf8("\u20ACd\u00E9j\u00E0 \u2013")
        << kMajor + bytes("\x80"
                          "d\xE9j\xE0 \x96\r\n");
    QTest::newRow("undefined bytes as controls")
        << "101011010101" << QString::fromUtf8("\u0081\u009D") << kMajor + bytes("\x81\x9D\r\n");
    QTest::newRow("mask of 13 refused") << "1010110101010"
                                        << "" << QByteArray();
    QTest::newRow("name of 25 refused") << "101011010101" << kName24 + "x" << QByteArray();
    // A CR inside a field would cut it short on reading, so the pattern could not come back the
    // same.
    QTest::newRow("CR in name refused") << "101011010101"
                                        << "Do\rrian" << QByteArray();
    QTest::newRow("CR in mask refused") << "1010\r"
                                        << "" << QByteArray();
    QTest::newRow("Greek refused")
        << "101011010101" << QString::fromUtf8("\u03A9mega") << QByteArray();
    // Byte 80 stands for the euro sign, which leaves the control U+0080 without a byte, unlike
    // U+0081 above.
    QTest::newRow("C1 taken by euro refused")
        << "101011010101" << QString::fromUtf8("\u0080") << QByteArray();
    QTest::newRow("non-BMP refused")
        << "101011010101" << QString::fromUtf8("\U0001F3B8") << QByteArray();
}

void TestPatternFile::write() {
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(QByteArray, file);

    const std::optional<std::string> written = patternfile::write(pattern(mask, name));
    // A reason is given exactly when nothing is written.
    QCOMPARE(patternfile::unwritable(pattern(mask, name)).has_value(), !written);
    // Refused rows end here, before the result is dereferenced below.
    if (file.isEmpty()) {
        QVERIFY(!written);
        return;
    }
    QVERIFY(written);
    QCOMPARE(QByteArray::fromStdString(*written), file);
    // Comparing the bytes is not enough: the padding must also vanish again when the file is read.
    QCOMPARE(patternfile::read(*written), pattern(mask, name));
}

// Each row breaks a single rule, so the expected reason does not depend on which check runs first.
// The same bad character gives a different reason in the mask than in the name.
void TestPatternFile::refusalsSayWhy_data() {
    using Problem = patternfile::Problem;
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Problem>("problem");
    QTest::newRow("mask of 13") << "1010110101010"
                                << "" << Problem::MaskTooLong;
    QTest::newRow("name of 25") << "101011010101" << kName24 + "x" << Problem::NameTooLong;
    QTest::newRow("CR in mask") << "1010\r"
                                << "" << Problem::MaskCharacter;
    QTest::newRow("Greek in mask") << QString::fromUtf8("10\u03A9") << "" << Problem::MaskCharacter;
    QTest::newRow("CR in name") << "101011010101"
                                << "Do\rrian" << Problem::NameCharacter;
    QTest::newRow("Greek in name")
        << "101011010101" << QString::fromUtf8("\u03A9mega") << Problem::NameCharacter;
}

void TestPatternFile::refusalsSayWhy() {
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(patternfile::Problem, problem);
    const std::optional<patternfile::Problem> refused =
        patternfile::unwritable(pattern(mask, name));
    // QVERIFY leaves the function on failure, so the dereference below is reached with a value
    // present.
    QVERIFY(refused);
    QCOMPARE(*refused, problem);
}

void TestPatternFile::everyByteDecodesAndEncodesBack() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    // Decoding gives one character per byte, so the position in the result is the byte's own value
    // in the loop below.
    const std::u32string decoded = windows1252::decode(all);
    QCOMPARE(decoded.size(), 256u);
    for (int byte = 0; byte < 256; ++byte)
        if (byte < 0x80 || byte >= 0xA0)
            QCOMPARE(static_cast<int>(decoded[static_cast<std::size_t>(byte)]), byte);
    QCOMPARE(windows1252::encode(decoded), std::optional<std::string>(all));
    // 256 distinct characters: no two bytes share one.
    std::u32string sorted = decoded;
    // Sorting brings equal characters side by side, where adjacent_find would see them. A shared
    // character could encode back to just one of its bytes.
    std::sort(sorted.begin(), sorted.end());
    QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
}

// Samples the range 80 to 9F, which the loop over all bytes leaves out of its comparison,
// including the five bytes that keep their own number.
void TestPatternFile::highRangeCharacters_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<uint>("character");
    QTest::newRow("euro") << 0x80 << 0x20ACu;
    QTest::newRow("low quote") << 0x82 << 0x201Au;
    QTest::newRow("f with hook") << 0x83 << 0x0192u;
    QTest::newRow("ellipsis") << 0x85 << 0x2026u;
    QTest::newRow("S caron") << 0x8A << 0x0160u;
    QTest::newRow("OE") << 0x8C << 0x0152u;
    QTest::newRow("Z caron") << 0x8E << 0x017Du;
    QTest::newRow("left quote") << 0x91 << 0x2018u;
    QTest::newRow("right double quote") << 0x94 << 0x201Du;
    QTest::newRow("en dash") << 0x96 << 0x2013u;
    QTest::newRow("em dash") << 0x97 << 0x2014u;
    QTest::newRow("trade mark") << 0x99 << 0x2122u;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178u;
    QTest::newRow("undefined 81") << 0x81 << 0x81u;
    QTest::newRow("undefined 8D") << 0x8D << 0x8Du;
    QTest::newRow("undefined 8F") << 0x8F << 0x8Fu;
    QTest::newRow("undefined 90") << 0x90 << 0x90u;
    QTest::newRow("undefined 9D") << 0x9D << 0x9Du;
}

void TestPatternFile::highRangeCharacters() {
    QFETCH(int, byte);
    QFETCH(uint, character);
    // The cast to unsigned char picks the overload for a single byte, which returns one character
    // instead of a string.
    QCOMPARE(static_cast<uint>(windows1252::decode(static_cast<unsigned char>(byte))), character);
    QCOMPARE(windows1252::encode(static_cast<char32_t>(character)),
             std::optional<unsigned char>(static_cast<unsigned char>(byte)));
}

// The two C1 controls are numbers below 256 and still have no byte, because 80 and 9F stand for
// the euro sign and Y with diaeresis. The last row lies beyond 16 bits, so cutting it to a smaller
// type would show.
void TestPatternFile::charactersWithoutAByte_data() {
    QTest::addColumn<uint>("character");
    QTest::newRow("C1 control 80") << 0x80u;
    QTest::newRow("C1 control 9F") << 0x9Fu;
    QTest::newRow("A with macron") << 0x100u;
    QTest::newRow("Greek omega") << 0x3A9u;
    QTest::newRow("natural sign") << 0x266Eu;
    QTest::newRow("replacement character") << 0xFFFDu;
    QTest::newRow("guitar emoji") << 0x1F3B8u;
}

void TestPatternFile::charactersWithoutAByte() {
    QFETCH(uint, character);
    QVERIFY(!windows1252::encode(static_cast<char32_t>(character)));
    // One character without a byte refuses the whole string; the encodable "ab" before it must not
    // come back alone.
    QVERIFY(!windows1252::encode(std::u32string(U"ab") + static_cast<char32_t>(character)));
}

// These tests need no application object, so none is created.
QTEST_APPLESS_MAIN(TestPatternFile)
#include "tst_patternfile.moc"
