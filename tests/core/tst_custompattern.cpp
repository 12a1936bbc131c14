// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/CustomPattern.h"

#include <QTest>

using namespace fretloom;

namespace {

// One letter a column: 'o' ring, 'n' number, 'd' dot, '.' blank.
QString columns(const CustomPattern& pattern) {
    // The result has one letter for each slot, so the letter at index 0 is the root. The switch
    // has no default: a cell kind not listed adds no letter, and the shorter string fails the
    // comparison.
    QString letters;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        switch (pattern.cell(slot)) {
        case EditorCell::Ring:
            letters += 'o';
            break;
        case EditorCell::Number:
            letters += 'n';
            break;
        case EditorCell::Dot:
            letters += 'd';
            break;
        case EditorCell::Blank:
            letters += '.';
            break;
        }
    }
    return letters;
}

// For every slot 2..12: chosen exactly when the column shows a dot or a
// number, and a text piece exactly when chosen.
bool invariantHolds(const CustomPattern& pattern) {
    // Slot 1 is left out because it breaks the rule by design: the root column shows a ring or a
    // number even while its mask character is still '0', before done().
    for (int slot = 2; slot <= kSlotCount; ++slot) {
        const bool chosen = pattern.mask()[std::size_t(slot - 1)] == '1';
        const EditorCell cell = pattern.cell(slot);
        // A ring does not count as shown, so one that turned up in slots 2 to 12 would fail as
        // soon as the slot is chosen.
        const bool shown = cell == EditorCell::Dot || cell == EditorCell::Number;
        // The second test compares with empty(), so equality is the failure: chosen with an empty
        // piece, or not chosen with a piece left behind.
        if (chosen != shown || chosen == pattern.piece(slot).empty())
            return false;
    }
    return pattern.mask().size() == 12;
}

// Runs steps such as "+3" (add slot 3), "-3" (remove it), "numbers", "dots",
// "open" and "done", checking the invariant after each.
bool run(CustomPattern& pattern, const QStringList& steps) {
    // add() has to be told the mode, so it is tracked here. It belongs to one call of run() and
    // begins as Dots each time.
    ViewMode mode = ViewMode::Dots;
    for (const QString& step : steps) {
        if (step == "dots" || step == "numbers") {
            mode = step == "dots" ? ViewMode::Dots : ViewMode::Numbers;
            pattern.switchTo(mode);
        } else if (step == "open") {
            // open() goes back to dots, so the tracked mode must follow or later adds would put
            // numbers into the columns.
            mode = ViewMode::Dots;
            pattern.open();
        } else if (step == "done") {
            pattern.done();
        } else if (step.startsWith('+')) {
            // mid(1) drops the sign, so "+10" gives slot 10.
            pattern.add(step.mid(1).toInt(), mode);
        } else if (step.startsWith('-')) {
            pattern.remove(step.mid(1).toInt());
        } else {
            // A misspelt step fails the test instead of being passed over.
            return false;
        }
        if (!invariantHolds(pattern))
            return false;
    }
    return true;
}

} // namespace

// Drives the pattern editor's model through lists of steps and compares its three outputs: the
// mask, the formula text and the cells shown. run() checks after each step that these agree, so a
// state that is wrong only in the middle of a sequence is caught too.
class TestCustomPattern : public QObject {
    Q_OBJECT
  private slots:
    void opensEmpty();
    void operations_data();
    void operations();
    void addThenRemoveRestores_data();
    void addThenRemoveRestores();
};

// The root's ring is visible from the start, but the mask is all zeros and the text empty: the
// root enters both only with done().
void TestCustomPattern::opensEmpty() {
    const CustomPattern pattern;
    QCOMPARE(QString::fromStdString(pattern.mask()), "000000000000");
    QCOMPARE(columns(pattern), "o...........");
    for (int slot = 1; slot <= kSlotCount; ++slot)
        QVERIFY(pattern.piece(slot).empty());
    QVERIFY(pattern.formulaText().empty());
}

// A slot is the number of semitones above the root plus one, so "+3" adds the interval 2 and "+8"
// the interval 5. The text joins the pieces of the chosen slots, each ending in a blank except
// that of slot 12.
void TestCustomPattern::operations_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("columns");

    QTest::newRow("major scale in dots")
        << QStringList{"+3", "+5", "+6", "+8", "+10", "+12", "done"} << "101011010101"
        << "1 2 3 4 5 6 7"
        << "o.d.dd.d.d.d";
    // The last piece is "b7 " from slot 11, so the text ends in a blank. The expected text keeps
    // it, and trimming would fail.
    QTest::newRow("minor pentatonic keeps the trailing blank")
        << QStringList{"+4", "+6", "+8", "+11", "done"} << "100101010010"
        << "1 b3 4 5 b7 "
        << "o..d.d.d..d.";
    QTest::newRow("slot 12 has no trailing blank") << QStringList{"+12", "done"} << "100000000001"
                                                   << "1 7"
                                                   << "o..........d";
    QTest::newRow("done right after opening") << QStringList{"done"} << "100000000000"
                                              << "1 "
                                              << "o...........";
    // Without done() the mask starts with '0' and the text lacks "1 ", although the root's ring is
    // shown.
    QTest::newRow("root is not chosen before done") << QStringList{"+3", "+8"} << "001000010000"
                                                    << "2 5 "
                                                    << "o.d....d....";
    // Added as 12, 2, 7, but the text reads b2, b5, 7.
    QTest::newRow("pieces join in slot order, not in click order")
        << QStringList{"+12", "+2", "+7", "done"} << "110000100001"
        << "1 b2 b5 7"
        << "od....d....d";
    QTest::newRow("every slot") << QStringList{"+2", "+3", "+4",  "+5",  "+6",  "+7",
                                               "+8", "+9", "+10", "+11", "+12", "done"}
                                << "111111111111"
                                << "1 b2 2 b3 3 4 b5 5 b6 6 b7 7"
                                << "oddddddddddd";
    QTest::newRow("adding twice changes nothing")
        << QStringList{"+5", "+5", "done"} << "100010000000"
        << "1 3 "
        << "o...d.......";
    QTest::newRow("removing a slot never added") << QStringList{"+3", "-9"} << "001000000000"
                                                 << "2 "
                                                 << "o.d.........";
    QTest::newRow("remove drops one slot")
        << QStringList{"+3", "+5", "+8", "-5", "done"} << "101000010000"
        << "1 2 5 "
        << "o.d....d....";
    // In numbers mode the root column changes too, from a ring to a number, although the root is
    // not yet in the mask.
    QTest::newRow("numbers show numbers, root included")
        << QStringList{"numbers", "+2", "+12"} << "010000000001"
        << "b2 7"
        << "nn.........n";
    QTest::newRow("done in numbers") << QStringList{"numbers", "+4", "+8", "done"} << "100100010000"
                                     << "1 b3 5 "
                                     << "n..n...n....";
    QTest::newRow("remove in numbers") << QStringList{"numbers", "+4", "+6", "-4"} << "000001000000"
                                       << "4 "
                                       << "n....n......";
    QTest::newRow("switching to numbers starts over")
        << QStringList{"+3", "+5", "numbers"} << "000000000000"
        << ""
        << "n...........";
    // Slots 3, 5 and 12 are gone after the switch, so done() adds the root to an empty pattern.
    QTest::newRow("done right after switching")
        << QStringList{"+3", "+5", "+12", "numbers", "done"} << "100000000000"
        << "1 "
        << "n...........";
    QTest::newRow("switching back to dots starts over")
        << QStringList{"numbers", "+4", "dots"} << "000000000000"
        << ""
        << "o...........";
    // done() had set the root, and the switch takes it out again with the rest. Only the column
    // still shows it, now as a number.
    QTest::newRow("switching clears a done root")
        << QStringList{"+3", "done", "numbers"} << "000000000000"
        << ""
        << "n...........";
    QTest::newRow("open starts over") << QStringList{"numbers", "+3", "open"} << "000000000000"
                                      << ""
                                      << "o...........";
}

void TestCustomPattern::operations() {
    QFETCH(QStringList, steps);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(QString, columns);
    CustomPattern pattern;
    // Ends the test if a step is unknown or breaks the invariant, before the final state is
    // compared.
    QVERIFY(run(pattern, steps));
    QCOMPARE(QString::fromStdString(pattern.mask()), mask);
    QCOMPARE(QString::fromStdString(pattern.formulaText()), text);
    // The fetched variable hides the helper of the same name, so the call needs the leading
    // colons.
    QCOMPARE(::columns(pattern), columns);
}

// Eleven slots in two modes make 22 rows. Slot 1 is left out because the root is set by done() and
// not by add().
void TestCustomPattern::addThenRemoveRestores_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("mode");
    for (const char* mode : {"dots", "numbers"})
        for (int slot = 2; slot <= kSlotCount; ++slot)
            QTest::addRow("slot %d in %s", slot, mode) << slot << QString(mode);
}

void TestCustomPattern::addThenRemoveRestores() {
    QFETCH(int, slot);
    QFETCH(QString, mode);
    CustomPattern pattern;
    // Some other slots stay chosen around the one that comes and goes.
    const int other = slot == 5 ? 8 : 5;
    QVERIFY(run(pattern, {mode, QString("+%1").arg(other)}));
    // Copies taken before the change, to compare with once the slot has been added and removed.
    const std::string mask = pattern.mask();
    const std::string text = pattern.formulaText();
    const QString before = columns(pattern);

    QVERIFY(run(pattern, {QString("+%1").arg(slot)}));
    // Shows that the add took effect. If it did nothing, the comparisons after the removal would
    // pass all the same.
    QCOMPARE(pattern.mask()[std::size_t(slot - 1)], '1');
    QCOMPARE(pattern.piece(slot), std::string(spacedSlotLabel(slot)));
    QVERIFY(run(pattern, {QString("-%1").arg(slot)}));

    QCOMPARE(pattern.mask(), mask);
    QCOMPARE(pattern.formulaText(), text);
    QCOMPARE(columns(pattern), before);
    QCOMPARE(pattern.cell(slot), EditorCell::Blank);
    QVERIFY(pattern.piece(slot).empty());
}

// Makes no application object, since the model under test is used here without events or a GUI.
QTEST_APPLESS_MAIN(TestCustomPattern)
#include "tst_custompattern.moc"
