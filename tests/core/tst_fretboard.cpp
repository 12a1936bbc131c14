// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/Fretboard.h"
#include "support/CellNumbers.h"

#include <QTest>

#include <set>

using namespace fretloom;
using namespace fretloom::fretboard;
using fretloom::test::markerCell;
using fretloom::test::noteCell;

// Checks the numbering, pitch, placement and startup pictures of the cells that make up the
// fretboard. Cells count from 1: 150 note cells, string row by string row, then the nut, the fret
// markers and the two cells below the open strings and the nut. Qt Test runs the private slots and
// feeds pitchClasses one row at a time from pitchClasses_data. The loops turn a cell back into
// string row and fret with stringFretOf, which has no answer outside the note cells.
class TestFretboard : public QObject {
    Q_OBJECT
  private slots:
    void cellNumbers();
    void pitchClasses_data();
    void pitchClasses();
    void notesPerPitchClass();
    void eCells();
    void geometry();
    void startupPictures();
};

void TestFretboard::cellNumbers() {
    // A note cell is 25 * (row - 1) + fret + 1, with fret 0 the open string: row 6, fret 24 gives
    // 125 + 24 + 1 = 150.
    QCOMPARE(noteCell(1, 0), 1);
    QCOMPARE(noteCell(1, 24), 25);
    QCOMPARE(noteCell(2, 0), 26);
    QCOMPARE(noteCell(6, 24), 150);
    for (int cell = 1; cell <= kNoteCells; ++cell) {
        const auto pos = stringFretOf(cell);
        QVERIFY(pos);
        QCOMPARE(noteCell(pos->stringRow, pos->fret), cell);
    }
    QVERIFY(!stringFretOf(151));
    QVERIFY(!stringFretOf(0));
    QCOMPARE(markerCell(1), 152);
    QCOMPARE(markerCell(24), 175);
}

void TestFretboard::pitchClasses_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("pitchClass");
    QTest::newRow("Image1 open high E") << 1 << 4;
    QTest::newRow("Image126 open low E") << 126 << 4;
    QTest::newRow("Image26 open B") << 26 << 11;
    QTest::newRow("Image25 fret 24 E") << 25 << 4;
    QTest::newRow("Image150 fret 24 E") << 150 << 4;
    // Row 6 opens on E, which is 4, so fret 23 gives 27, and 27 mod 12 is 3.
    QTest::newRow("Image149 fret 23 D#") << 149 << 3;
    QTest::newRow("Image9 C") << 9 << 0;
    QTest::newRow("Image27 C") << 27 << 0;
}

void TestFretboard::pitchClasses() {
    QFETCH(int, cell);
    QFETCH(int, pitchClass);
    const auto pos = *stringFretOf(cell);
    // The qualifier is needed: QFETCH has declared a local int named pitchClass that hides the
    // function.
    QCOMPARE(fretboard::pitchClass(pos.stringRow, pos.fret), pitchClass);
}

void TestFretboard::notesPerPitchClass() {
    std::array<int, 12> count{};
    for (int cell = 1; cell <= kNoteCells; ++cell) {
        const auto pos = *stringFretOf(cell);
        ++count[std::size_t(pitchClass(pos.stringRow, pos.fret))];
    }
    // Frets 0 to 24 span two octaves and one more note, so a string adds 2 to each pitch class and
    // a third to its open note. Six strings give 12 each, plus one for D, G, A and B and two for
    // E, 150 in all.
    const std::array<int, 12> expected{12, 12, 13, 12, 14, 12, 12, 13, 12, 13, 12, 13};
    QCOMPARE(count, expected);
}

void TestFretboard::eCells() {
    std::set<int> cells;
    for (int cell = 1; cell <= kNoteCells; ++cell) {
        const auto pos = *stringFretOf(cell);
        if (pitchClass(pos.stringRow, pos.fret) == 4)
            cells.insert(cell);
    }
    const std::set<int> expected{1, 13, 25, 31, 43, 60, 72, 78, 90, 108, 120, 126, 138, 150};
    QCOMPARE(cells, expected);
}

void TestFretboard::geometry() {
    QCOMPARE(cellRect(1), (Rect{8, 8, 25, 17}));
    // The nut, 9 wide, sits between the open string at 8 and fret 1 at 40. From there frets step
    // by 24 though cells are 25 wide, so neighbours share one pixel column: 40 + 23 * 24 = 592.
    QCOMPARE(cellRect(2), (Rect{40, 8, 25, 17}));
    QCOMPARE(cellRect(25), (Rect{592, 8, 25, 17}));
    QCOMPARE(cellRect(126), (Rect{8, 88, 25, 17}));
    QCOMPARE(cellRect(151), (Rect{32, 8, 9, 97}));
    QCOMPARE(cellRect(152), (Rect{40, 104, 25, 17}));
    QCOMPARE(cellRect(175), (Rect{592, 104, 25, 17}));
    QCOMPARE(cellRect(176), (Rect{8, 104, 25, 17}));
    QCOMPARE(cellRect(177), (Rect{32, 104, 9, 17}));
    int right = 0;
    int bottom = 0;
    for (int cell = 1; cell <= kCells; ++cell) {
        const Rect r = cellRect(cell);
        right = std::max(right, r.left + r.width);
        bottom = std::max(bottom, r.top + r.height);
    }
    QCOMPARE(right, 617);
    QCOMPARE(bottom, 121);
}

void TestFretboard::startupPictures() {
    for (int cell = 1; cell <= kNoteCells; ++cell)
        QCOMPARE(startupPicture(cell), "space.bmp");
    QCOMPARE(startupPicture(151), "nut.bmp");
    QCOMPARE(startupPicture(176), "blank.bmp");
    QCOMPARE(startupPicture(177), "blank1.bmp");
    const std::set<int> single{3, 5, 7, 9, 15, 17, 19, 21};
    for (int fret = 1; fret <= kFrets; ++fret) {
        const char* expected = fret == 12 || fret == 24 ? "mark2.bmp"
                               : single.count(fret)     ? "mark1.bmp"
                                                        : "blank.bmp";
        QCOMPARE(startupPicture(markerCell(fret)), expected);
    }
    // A marker cell is 151 + fret, so 163 is fret 12 and 162 is fret 11.
    QCOMPARE(startupPicture(163), "mark2.bmp");
    QCOMPARE(startupPicture(162), "blank.bmp");
}

QTEST_APPLESS_MAIN(TestFretboard)
#include "tst_fretboard.moc"
