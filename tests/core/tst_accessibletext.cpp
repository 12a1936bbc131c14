// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/AccessibleText.h"
#include "core/PatternView.h"

#include <QTest>

#include <set>

using namespace fretloom;
using accessible::NoteRole;

namespace {

// One character for each semitone above the root, '1' meaning in the pattern. Ones at positions 1,
// 3, 5, 6, 8, 10 and 12 are the intervals 1 2 3 4 5 6 7.
const char* const kMajor = "101011010101";

// Brings the core's std::string to QString, so that both sides of a QCOMPARE have one type and a
// failure prints readable text.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Checks the spoken description of each fretboard and editor cell. Data rows fix the exact wording
// for chosen cells, after viewPattern() has run and at startup. Two sweeps then go over the whole
// board and compare the texts with the pictures, roles and notes of the same cells, so that what
// is heard cannot drift from what is drawn. A slot whose name ends in _data supplies the rows for
// the test of the same name.
class TestAccessibleText : public QObject {
    Q_OBJECT
  private slots:
    void stringNames_data();
    void stringNames();
    void noteCellsAfterView_data();
    void noteCellsAfterView();
    void formulaRowAfterView_data();
    void formulaRowAfterView();
    void cellsAtStartup_data();
    void cellsAtStartup();
    void everyNoteCellHasItsOwnStartupText();
    void textAgreesWithPictureInEveryKey_data();
    void textAgreesWithPictureInEveryKey();
    void editorCells_data();
    void editorCells();
};

// Rows count from the high E string down to the low E, and the name has to tell the two E strings
// apart.
void TestAccessibleText::stringNames_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "String 1 (high E)";
    QTest::newRow("2") << 2 << "String 2 (B)";
    QTest::newRow("3") << 3 << "String 3 (G)";
    QTest::newRow("4") << 4 << "String 4 (D)";
    QTest::newRow("5") << 5 << "String 5 (A)";
    QTest::newRow("6") << 6 << "String 6 (low E)";
}

void TestAccessibleText::stringNames() {
    QFETCH(int, row);
    QFETCH(QString, name);
    QCOMPARE(qs(accessible::stringName(row)), name);
}

// Note cells are numbered from 1, 25 to a string: the open string, then frets 1 to 24. Cell 134 is
// 5 * 25 + 8 + 1, so it is string 6, fret 8. The interval is the distance from the key's note to
// the cell's note, and the mask character at that distance decides whether the note is in the
// pattern.
void TestAccessibleText::noteCellsAfterView_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("text");
    QTest::newRow("C major: Image9 is the root C")
        << kMajor << "C" << false << 9 << "String 1 (high E), fret 8: C, root";
    QTest::newRow("C major: Image1 is E, interval 3")
        << kMajor << "C" << false << 1 << "String 1 (high E), open: E, in the pattern, interval 3";
    QTest::newRow("C major: Image3 is F# outside the pattern")
        << kMajor << "C" << false << 3 << "String 1 (high E), fret 2: F#(Gb), not in the pattern";
    QTest::newRow("C major: Image4 is G, interval 5")
        << kMajor << "C" << false << 4
        << "String 1 (high E), fret 3: G, in the pattern, interval 5";
    QTest::newRow("C major: Image27 on the B string")
        << kMajor << "C" << false << 27 << "String 2 (B), fret 1: C, root";
    QTest::newRow("C major: Image134 on the low E string")
        << kMajor << "C" << false << 134 << "String 6 (low E), fret 8: C, root";
    // The same cell as the second row, but in numbers mode: the view mode changes the picture, not
    // the words.
    QTest::newRow("numbers say the same")
        << kMajor << "C" << true << 1 << "String 1 (high E), open: E, in the pattern, interval 3";
    QTest::newRow("E major: Image126 is the root")
        << kMajor << "E" << false << 126 << "String 6 (low E), open: E, root";
    // E lies 7 semitones above A, so the eighth mask character decides. It is '1', and that slot
    // is called 5.
    QTest::newRow("A minor: Image108 is the fifth")
        << "101101011010"
        << "A" << false << 108 << "String 5 (A), fret 7: E, in the pattern, interval 5";
    QTest::newRow("A minor: Image104 is the minor third")
        << "101101011010"
        << "A" << true << 104 << "String 5 (A), fret 3: C, in the pattern, interval b3";
    // D# lies 5 semitones above A#, and the sixth mask character is '0'. Notes with two names are
    // spoken with both, whatever the key.
    QTest::newRow("Bb: flat key spelling")
        << "110000000000"
        << "A#(Bb)" << false << 77 << "String 4 (D), fret 1: D#(Eb), not in the pattern";
    QTest::newRow("Bb: flat second on the G string")
        << "110000000000"
        << "A#(Bb)" << false << 55 << "String 3 (G), fret 4: B, in the pattern, interval b2";
    // The mask is all zeros, yet the key's own note is still announced as the root.
    QTest::newRow("root whatever character one")
        << "000000000000"
        << "G" << false << 51 << "String 3 (G), open: G, root";
    // A short mask with a character other than '0' and '1' must still give a view, with its root
    // in place.
    QTest::newRow("stray mask characters count as not chosen")
        << "1x1"
        << "D" << false << 76 << "String 4 (D), open: D, root";
    // F# is 4 semitones above D, which asks for the fifth character of a mask that has one.
    // Characters past the end count as not in the pattern.
    QTest::newRow("short mask") << "1"
                                << "D" << false << 80
                                << "String 4 (D), fret 4: F#(Gb), not in the pattern";
    // The last note cell, two octaves above the open string, so its note and interval are those of
    // the open E.
    QTest::newRow("fret 24") << kMajor << "C" << false << 150
                             << "String 6 (low E), fret 24: E, in the pattern, interval 3";
}

void TestAccessibleText::noteCellsAfterView() {
    QFETCH(QString, mask);
    QFETCH(QString, key);
    QFETCH(bool, numbers);
    QFETCH(int, cell);
    QFETCH(QString, text);
    const auto view = viewPattern(mask.toStdString(), key.toStdString(),
                                  numbers ? ViewMode::Numbers : ViewMode::Dots);
    // viewPattern() may give no view, so this has to pass before the view is dereferenced.
    QVERIFY(view);
    // Cells count from 1, the view's arrays from 0.
    const auto i = std::size_t(cell - 1);
    QCOMPARE(qs(view->noteCellTexts[i]), text);
    // The text made afresh from the stored role must equal the stored text, which ties noteRoles
    // to noteCellTexts.
    QCOMPARE(qs(accessible::noteCellText(cell, view->noteRoles[i])), text);
}

// The formula row has twelve texts in slot order, from 1 up to 7. The first is "in the pattern" in
// every row here, whether the mask is empty or starts with '0'.
void TestAccessibleText::formulaRowAfterView_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("major")
        << kMajor
        << QStringList{"Interval 1: in the pattern",      "Interval b2: not in the pattern",
                       "Interval 2: in the pattern",      "Interval b3: not in the pattern",
                       "Interval 3: in the pattern",      "Interval 4: in the pattern",
                       "Interval b5: not in the pattern", "Interval 5: in the pattern",
                       "Interval b6: not in the pattern", "Interval 6: in the pattern",
                       "Interval b7: not in the pattern", "Interval 7: in the pattern"};
    // The eleven labels after the root, in slot order. With an empty mask they must all be
    // reported as outside.
    QStringList rootOnly{"Interval 1: in the pattern"};
    for (const char* label : {"b2", "2", "b3", "3", "4", "b5", "5", "b6", "6", "b7", "7"})
        rootOnly << QString("Interval %1: not in the pattern").arg(label);
    QTest::newRow("empty mask keeps the root") << "" << rootOnly;
    QTest::newRow("character one is not read")
        << "011111111111"
        << QStringList{"Interval 1: in the pattern",  "Interval b2: in the pattern",
                       "Interval 2: in the pattern",  "Interval b3: in the pattern",
                       "Interval 3: in the pattern",  "Interval 4: in the pattern",
                       "Interval b5: in the pattern", "Interval 5: in the pattern",
                       "Interval b6: in the pattern", "Interval 6: in the pattern",
                       "Interval b7: in the pattern", "Interval 7: in the pattern"};
}

void TestAccessibleText::formulaRowAfterView() {
    QFETCH(QString, mask);
    QFETCH(QStringList, texts);
    // Both modes must give the same twelve texts. The expected texts contain no note names, so a
    // single key serves for all rows.
    for (ViewMode mode : {ViewMode::Dots, ViewMode::Numbers}) {
        const auto view = viewPattern(mask.toStdString(), "F", mode);
        QVERIFY(view);
        QStringList got;
        for (const std::string& text : view->formulaRowTexts)
            got << qs(text);
        QCOMPARE(got, texts);
    }
}

// Texts before any pattern has been viewed: note cells name their note and are all outside the
// pattern. In the row below the strings the nut is cell 151 and fret n is cell 151 + n, so fret 12
// is cell 163. The cells under the open strings and the nut come after fret 24, as 176 and 177.
void TestAccessibleText::cellsAtStartup_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("text");
    QTest::newRow("Image1") << 1 << "String 1 (high E), open: E, not in the pattern";
    QTest::newRow("Image26") << 26 << "String 2 (B), open: B, not in the pattern";
    QTest::newRow("Image149") << 149 << "String 6 (low E), fret 23: D#(Eb), not in the pattern";
    QTest::newRow("nut") << 151 << "Nut";
    QTest::newRow("under fret 3") << 154 << "Fret 3 position marker";
    QTest::newRow("under fret 5") << 156 << "Fret 5 position marker";
    QTest::newRow("under fret 21") << 172 << "Fret 21 position marker";
    QTest::newRow("under fret 12") << 163 << "Fret 12 octave marker";
    QTest::newRow("under fret 24") << 175 << "Fret 24 octave marker";
    QTest::newRow("under fret 1") << 152 << "Fret 1, no marker";
    QTest::newRow("under fret 11") << 162 << "Fret 11, no marker";
    QTest::newRow("under the open strings") << 176 << "Open strings, no marker";
    QTest::newRow("under the nut") << 177 << "Nut, no marker";
}

void TestAccessibleText::cellsAtStartup() {
    QFETCH(int, cell);
    QFETCH(QString, text);
    QCOMPARE(qs(accessible::startupCellText(cell)), text);
}

// A set drops duplicates, so two cells with the same text would make it smaller than the number of
// cells. Notes repeat across the board, so it is the string and the fret that keep the texts
// apart.
void TestAccessibleText::everyNoteCellHasItsOwnStartupText() {
    std::set<std::string> texts;
    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell)
        texts.insert(accessible::startupCellText(cell));
    QCOMPARE(texts.size(), std::size_t(fretboard::kNoteCells));
    // Marker texts follow the marker pictures: a marker is named exactly where one is drawn.
    for (int cell = fretboard::kNutCell + 1; cell <= fretboard::kCells; ++cell) {
        // Either blank picture means that nothing is drawn under that column.
        const bool marked = fretboard::startupPicture(cell) != "blank.bmp" &&
                            fretboard::startupPicture(cell) != "blank1.bmp";
        const std::string text = accessible::startupCellText(cell);
        QVERIFY(!text.empty());
        // The left side is true when the text does not say "no marker", and that must match a
        // marker being drawn.
        QCOMPARE(text.find("no marker") == std::string::npos, marked);
    }
}

// The masks cover the extremes as well as two ordinary scales: with the chromatic one no note is
// outside, and with "1" no note but the root is inside.
void TestAccessibleText::textAgreesWithPictureInEveryKey_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("major, dots") << kMajor << false;
    QTest::newRow("minor, numbers") << "101101011010" << true;
    QTest::newRow("chromatic, numbers") << "111111111111" << true;
    QTest::newRow("root only, dots") << "1" << false;
}

// What the cell says and what it shows follow from the same slot and membership.
void TestAccessibleText::textAgreesWithPictureInEveryKey() {
    QFETCH(QString, mask);
    QFETCH(bool, numbers);
    const ViewMode mode = numbers ? ViewMode::Numbers : ViewMode::Dots;
    // Each key moves the root to other cells, so a mistake in counting from the key shows up even
    // if it happens to cancel out in C.
    for (std::string_view key : keyNames()) {
        const auto view = viewPattern(mask.toStdString(), key, mode);
        QVERIFY(view);
        for (int cell = 1; cell <= fretboard::kNoteCells; ++cell) {
            const auto i = std::size_t(cell - 1);
            const QString text = qs(view->noteCellTexts[i]);
            const std::string_view picture = view->noteCells[i];
            // Recognises the root by its picture and not by its role, so the text is checked
            // against what is drawn.
            const bool root = picture == memberPicture(1, mode);
            QCOMPARE(text.endsWith(", root"), root);
            QCOMPARE(text.endsWith(", not in the pattern"), picture == kSpacePicture);
            const NoteRole role = view->noteRoles[i];
            // The picture must also follow from the stored role, so role, picture and text are
            // tied together in pairs.
            QCOMPARE(picture, slotPicture(role.slot, mode, role.member));
            // Only members other than the root name an interval. The root's text ends in "root",
            // and a note outside the pattern has no interval in its text.
            if (!root && picture != kSpacePicture)
                QVERIFY(text.endsWith(", interval " + QString::fromLatin1(slotLabel(role.slot))));
            // The note named is the one the cell sounds.
            const auto pos = *fretboard::stringFretOf(cell);
            // The pitch class serves as an index here, so the order of keyNames() has to match the
            // numbering of pitchClass().
            const auto note =
                keyNames()[std::size_t(fretboard::pitchClass(pos.stringRow, pos.fret))];
            // The colon and comma pin down the whole name: ": G, " is not found in ": G#(Ab), ".
            QVERIFY(text.contains(": " + QString::fromLatin1(note) + ", "));
        }
    }
}

// Editor cells go by slot, 1 for the root up to 12 for the interval 7, so slot 7 is b5. The root
// has a wording of its own because it is not a choice.
void TestAccessibleText::editorCells_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("text");
    QTest::newRow("root") << 1 << true << "Root, always in the pattern";
    QTest::newRow("b2 chosen") << 2 << true << "Interval b2: chosen";
    QTest::newRow("b2 not chosen") << 2 << false << "Interval b2: not chosen";
    QTest::newRow("b5 chosen") << 7 << true << "Interval b5: chosen";
    QTest::newRow("7 not chosen") << 12 << false << "Interval 7: not chosen";
}

void TestAccessibleText::editorCells() {
    QFETCH(int, slot);
    QFETCH(bool, chosen);
    QFETCH(QString, text);
    QCOMPARE(qs(accessible::editorCellText(slot, chosen)), text);
}

QTEST_MAIN(TestAccessibleText)
#include "tst_accessibletext.moc"
