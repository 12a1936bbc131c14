// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// The pieces of a text a screen reader asks for around an offset.

#include "ui/accessibility/TextRanges.h"

#include <QTest>

using namespace fretloom;

// Checks the ranges that textRangeBefore, textRangeAt and textRangeAfter give around an offset,
// and how textOffset resolves its marks. pieces() compares single answers with a table, where
// rangeOn picks the function by Side. piecesTileTheText() needs no expected ranges: it walks a
// text from piece to piece and checks that nothing is lost or repeated. The metatype declarations
// let boundaries and sides be columns of the test data.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

enum class Side { Before, At, After };

TextRange rangeOn(Side side, const QString& text, QAccessible::TextBoundaryType boundary,
                  int offset) {
    switch (side) {
    case Side::Before:
        return textRangeBefore(text, boundary, offset);
    case Side::At:
        return textRangeAt(text, boundary, offset);
    case Side::After:
        return textRangeAfter(text, boundary, offset);
    }
    // Each Side has returned by now; this covers a value outside the enum.
    return {};
}

// Paragraph and NoBoundary are tested only by the tiling test, which runs each of its texts
// through this whole list.
const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
    QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

} // namespace

// The macro specialises a Qt template, so it stands outside the unnamed namespace, and ahead of
// the first column of this type.
Q_DECLARE_METATYPE(Side)

class TestTextRanges : public QObject {
    Q_OBJECT
  private slots:
    void pieces_data();
    void pieces();
    void piecesTileTheText_data();
    void piecesTileTheText();
    void offsetMarks();
};

// The end is one past the last character, so 0 to 2 is the whole of "13"; -1 for both means there
// is no such piece.
void TestTextRanges::pieces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const auto word = QAccessible::WordBoundary;
    const auto character = QAccessible::CharBoundary;
    const auto sentence = QAccessible::SentenceBoundary;
    const auto line = QAccessible::LineBoundary;
    // A read-only field's caret stands at its end: the word there is the last one.
    QTest::newRow("word at the end of 13") << "13" << word << Side::At << 2 << 0 << 2;
    QTest::newRow("word at the start of 13") << "13" << word << Side::At << 0 << 0 << 2;
    QTest::newRow("no word after 13") << "13" << word << Side::After << 2 << -1 << -1;
    QTest::newRow("no word before 13") << "13" << word << Side::Before << 2 << -1 << -1;
    QTest::newRow("sentence at the end") << "13" << sentence << Side::At << 2 << 0 << 2;
    QTest::newRow("line at the end") << "1234567" << line << Side::At << 7 << 0 << 7;
    // Words, sentences and lines fall back to the last piece at the end of the text, but a
    // character does not: offset 2 of "13" has none.
    QTest::newRow("no character at the end") << "13" << character << Side::At << 2 << -1 << -1;
    QTest::newRow("character before the end") << "13" << character << Side::Before << 2 << 1 << 2;
    QTest::newRow("character at 1") << "13" << character << Side::At << 1 << 1 << 2;
    QTest::newRow("character after 0") << "13" << character << Side::After << 0 << 1 << 2;
    // Spaces between words are pieces of their own, as a text cursor selects them.
    QTest::newRow("spaced formula, word 3") << "1 3 " << word << Side::At << 2 << 2 << 3;
    QTest::newRow("spaced formula, space") << "1 3 " << word << Side::At << 1 << 1 << 2;
    // The last piece is the trailing space, 3 to 4, and not the word before it.
    QTest::newRow("spaced formula, end") << "1 3 " << word << Side::At << 4 << 3 << 4;
    QTest::newRow("word after Major") << "Major Ionian" << word << Side::After << 0 << 5 << 6;
    // Offset 8 is inside Ionian, which starts at 6, so the piece before is the space and not
    // Major.
    QTest::newRow("word before Ionian") << "Major Ionian" << word << Side::Before << 8 << 5 << 6;
    // The newline at 3 belongs to the line it ends, so the second line starts at 4.
    QTest::newRow("second line") << "one\ntwo" << line << Side::At << 5 << 4 << 7;
    QTest::newRow("line before the second") << "one\ntwo" << line << Side::Before << 7 << 0 << 4;
    QTest::newRow("past the end") << "13" << word << Side::At << 3 << -1 << -1;
    QTest::newRow("before the start") << "13" << word << Side::At << -3 << -1 << -1;
    QTest::newRow("empty text") << "" << word << Side::At << 0 << -1 << -1;
}

void TestTextRanges::pieces() {
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(Side, side);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);
    const TextRange range = rangeOn(side, text, boundary, offset);
    QCOMPARE(range.start, start);
    QCOMPARE(range.end, end);
}

void TestTextRanges::piecesTileTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one character") << "1";
    QTest::newRow("formula") << "12b345b6b7";
    QTest::newRow("spaced formula") << "1 b3 5 ";
    QTest::newRow("name") << "Major Ionian";
    QTest::newRow("sentences") << "Press View. The pattern shows!  Then Print?";
    // An empty line and a final newline, where a piece could be dropped or read twice.
    QTest::newRow("lines") << "one\n\ntwo\n";
}

// Read piece by piece from the start, every kind of piece gives back the
// whole text, each offset in the piece the text at it names.
void TestTextRanges::piecesTileTheText() {
    QFETCH(QString, text);
    for (QAccessible::TextBoundaryType boundary : kBoundaries) {
        QString read;
        TextRange piece = textRangeAt(text, boundary, 0);
        // Holds only for a text that is not empty, since an empty one gives -1; rows added above
        // need at least one character.
        QCOMPARE(piece.start, 0);
        while (piece.start >= 0) {
            // An empty piece would add nothing to the text read and could keep the loop from
            // ending.
            QVERIFY(piece.end > piece.start);
            for (int offset = piece.start; offset < piece.end; ++offset)
                QCOMPARE(textRangeAt(text, boundary, offset), piece);
            read += text.mid(piece.start, piece.end - piece.start);
            // Asked from the piece's start, not its end: in "Major Ionian" the word after offset 0
            // is the space at 5. A start of -1 after the last piece ends the loop.
            piece = textRangeAfter(text, boundary, piece.start);
        }
        QCOMPARE(read, text);
    }
}

// With the text's end at 7 and the caret at 3, -1 stands for the end and -2 for the caret, while
// an ordinary offset comes back unchanged.
void TestTextRanges::offsetMarks() {
    QCOMPARE(textOffset(-1, 7, 3), 7);
    QCOMPARE(textOffset(-2, 7, 3), 3);
    QCOMPARE(textOffset(4, 7, 3), 4);
}

// The functions tested work on plain strings, so no application object is needed.
QTEST_APPLESS_MAIN(TestTextRanges)
#include "tst_textranges.moc"
