// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/PatternView.h"

#include <QTest>

#include <set>

using namespace fretloom;

namespace {

// Checks what viewPattern builds from a twelve-character mask, a key name and a view mode: a
// picture per slot for the formula row, a picture per note cell, and the formula text. The result
// is optional and an unknown key leaves it empty, so the tests verify it before reading it;
// QVERIFY returns from the test on failure. The helpers look cells up by number and collect those
// showing a given picture, which lets tests compare whole sets of cells.
const char* const kMajor = "101011010101";
const char* const kMinor = "101101011010";

std::string_view picture(const PatternView& view, int cell) {
    // Cells count from 1 and the array from 0, so cell must lie in 1 to kNoteCells; 0 would wrap
    // to a huge index.
    return view.noteCells[std::size_t(cell - 1)];
}

std::set<int> cellsShowing(const PatternView& view, std::string_view name) {
    std::set<int> cells;
    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell)
        if (picture(view, cell) == name)
            cells.insert(cell);
    return cells;
}

std::set<int> markedCells(const PatternView& view) {
    std::set<int> cells;
    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell)
        if (picture(view, cell) != kSpacePicture)
            cells.insert(cell);
    return cells;
}

} // namespace

class TestPatternView : public QObject {
    Q_OBJECT
  private slots:
    void majorInCDots();
    void majorInCNumbers();
    void minorInAMarksTheSameCellsAsMajorInC();
    void rootCellsInE();
    void everyKeyPutsTheRootOnItsOwnNotes();
    void rootDrawnWhateverCharacterOne();
    void oddMasks_data();
    void oddMasks();
    void noKey_data();
    void noKey();
};

void TestPatternView::majorInCDots() {
    const auto view = viewPattern(kMajor, "C", ViewMode::Dots);
    QVERIFY(view);
    const std::array<std::string_view, 12> row{"o.bmp",     "space.bmp", "dot.bmp",   "space.bmp",
                                               "dot.bmp",   "dot.bmp",   "space.bmp", "dot.bmp",
                                               "space.bmp", "dot.bmp",   "space.bmp", "dot.bmp"};
    QCOMPARE(view->formulaRow, row);
    QCOMPARE(view->formulaText, "1234567");
    // Row 1 fret 8, row 2 fret 1 and row 6 fret 8: 4 + 8 and 11 + 1 both reach 12, which is C
    // again.
    for (int cell : {9, 27, 134})
        QCOMPARE(picture(*view, cell), "o.bmp");
    // Row 1 opens on E, the third of C, followed by F, the fourth, and F#, which the mask leaves
    // out.
    QCOMPARE(picture(*view, 1), "dot.bmp");
    QCOMPARE(picture(*view, 2), "dot.bmp");
    QCOMPARE(picture(*view, 3), "space.bmp");
    // Six strings with two Cs each; no open string is a C, so none has a third.
    QCOMPARE(cellsShowing(*view, "o.bmp").size(), std::size_t(12));
}

void TestPatternView::majorInCNumbers() {
    const auto view = viewPattern(kMajor, "C", ViewMode::Numbers);
    QVERIFY(view);
    const std::array<std::string_view, 12> row{"1.bmp",     "space.bmp", "2.bmp",     "space.bmp",
                                               "3.bmp",     "4.bmp",     "space.bmp", "5.bmp",
                                               "space.bmp", "6.bmp",     "space.bmp", "7.bmp"};
    QCOMPARE(view->formulaRow, row);
    QCOMPARE(picture(*view, 1), "3.bmp");
    QCOMPARE(picture(*view, 2), "4.bmp");
    QCOMPARE(picture(*view, 9), "1.bmp");
    QCOMPARE(view->formulaText, "1234567");
}

void TestPatternView::minorInAMarksTheSameCellsAsMajorInC() {
    const auto major = viewPattern(kMajor, "C", ViewMode::Dots);
    const auto minor = viewPattern(kMinor, "A", ViewMode::Dots);
    QVERIFY(major && minor);
    // A minor has the same notes as C major, so the marked cells match although the masks and keys
    // differ.
    QCOMPARE(markedCells(*minor), markedCells(*major));
    QCOMPARE(minor->formulaText, "12b345b6b7");
    // Only the root moves, from the C cells to the A cells.
    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell) {
        const auto pos = *fretboard::stringFretOf(cell);
        const int pc = fretboard::pitchClass(pos.stringRow, pos.fret);
        QCOMPARE(picture(*minor, cell) == "o.bmp", pc == 9);
    }
}

void TestPatternView::rootCellsInE() {
    const auto view = viewPattern(kMajor, "E", ViewMode::Dots);
    QVERIFY(view);
    const std::set<int> roots = cellsShowing(*view, "o.bmp");
    // These are the E cells of rows 1 and 6, at frets 0, 12 and 24; the other eight of the 14 lie
    // on the four inner strings, two on each.
    for (int cell : {1, 13, 25, 126, 138, 150})
        QVERIFY2(roots.count(cell), qPrintable(QString("Image%1").arg(cell)));
    QCOMPARE(roots.size(), std::size_t(14));
}

void TestPatternView::everyKeyPutsTheRootOnItsOwnNotes() {
    for (int key = 0; key < 12; ++key) {
        // With the root as the sole chosen slot, a cell away from the key note must stay empty, so
        // a view shifted by even one semitone fails.
        const auto view =
            viewPattern("100000000000", keyNames()[std::size_t(key)], ViewMode::Numbers);
        QVERIFY(view);
        for (int cell = 1; cell <= fretboard::kNoteCells; ++cell) {
            const auto pos = *fretboard::stringFretOf(cell);
            const bool isKeyNote = fretboard::pitchClass(pos.stringRow, pos.fret) == key;
            QCOMPARE(picture(*view, cell), isKeyNote ? "1.bmp" : "space.bmp");
        }
    }
}

void TestPatternView::rootDrawnWhateverCharacterOne() {
    // The mask has 0 in the root's place, yet the root must still appear in the formula row, on
    // the neck and in the text.
    const auto view = viewPattern("001011010101", "C", ViewMode::Dots);
    QVERIFY(view);
    QCOMPARE(view->formulaRow[0], "o.bmp");
    QCOMPARE(picture(*view, 9), "o.bmp");
    QVERIFY(view->formulaText.starts_with('1'));
}

void TestPatternView::oddMasks_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("sameAs");
    QTest::newRow("empty mask is the root alone") << ""
                                                  << "100000000000";
    QTest::newRow("short mask") << "1010"
                                << "101000000000";
    QTest::newRow("stray characters are unchosen") << "1x1?11a1 1-1"
                                                   << "101011010101";
    QTest::newRow("characters past twelve ignored") << "101011010101111"
                                                    << "101011010101";
}

void TestPatternView::oddMasks() {
    QFETCH(QString, mask);
    QFETCH(QString, sameAs);
    const auto odd = viewPattern(mask.toStdString(), "G", ViewMode::Numbers);
    const auto clean = viewPattern(sameAs.toStdString(), "G", ViewMode::Numbers);
    QVERIFY(odd && clean);
    QCOMPARE(odd->formulaRow, clean->formulaRow);
    QCOMPARE(odd->noteCells, clean->noteCells);
    QCOMPARE(odd->formulaText, clean->formulaText);
}

void TestPatternView::noKey_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << "";
    QTest::newRow("lower case") << "c";
    QTest::newRow("sharp without its flat") << "C#";
    QTest::newRow("typed text") << "hello";
}

void TestPatternView::noKey() {
    QFETCH(QString, key);
    // The mask is a valid one, so the key alone causes the refusal. viewPattern wants a full
    // listed name such as C#(Db), and turns down even the lower-case c that typedKeyOffset
    // accepts.
    QVERIFY(!viewPattern(kMajor, key.toStdString(), ViewMode::Dots));
}

// Expands to a main without an application object, which these plain function calls do not need.
// The moc include after it supplies the meta-object code for the Q_OBJECT class defined in this
// source.
QTEST_APPLESS_MAIN(TestPatternView)
#include "tst_patternview.moc"
