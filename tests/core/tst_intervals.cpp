// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/Intervals.h"

#include <QTest>

using namespace fretloom;

// Pins down how interval slots and key names turn into text, pictures and numbers. Slots run from
// 1, the root, to 12, the major seventh, a semitone apart, and a mask holds one character per
// slot. Table-driven tests come in pairs: a _data slot adds rows that its partner fetches by
// column name, so names and types must agree on both sides. Key lookup is tested as an exact match
// in keyOffsets and as a forgiving match on typed text in typedKeys.
class TestIntervals : public QObject {
    Q_OBJECT
  private slots:
    void formulaText_data();
    void formulaText();
    void pictures_data();
    void pictures();
    void spacedLabels();
    void keyOffsets();
    void typedKeys_data();
    void typedKeys();
    void slotOfPitchClass_data();
    void slotOfPitchClass();
};

void TestIntervals::formulaText_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("major") << "101011010101"
                           << "1234567";
    // Ones at positions 1, 3, 4, 6, 8, 9 and 11 pick 1, 2, b3, 4, 5, b6 and b7, joined with no
    // separator.
    QTest::newRow("natural minor") << "101101011010"
                                   << "12b345b6b7";
    QTest::newRow("chromatic, 17 characters") << "111111111111"
                                              << "1b22b334b55b66b77";
    QTest::newRow("root always, even when character 1 is 0") << "001011010101"
                                                             << "1234567";
    QTest::newRow("empty mask") << ""
                                << "1";
    QTest::newRow("short mask") << "1010"
                                << "12";
    // A stray character still takes up its position; dropping it would shift the intervals after
    // it.
    QTest::newRow("stray characters count as unchosen") << "1x1?11a1 1-1"
                                                        << "1234567";
    QTest::newRow("characters past the twelfth ignored") << "100000000001111"
                                                         << "17";
}

void TestIntervals::formulaText() {
    QFETCH(QString, mask);
    QFETCH(QString, text);
    // Unqualified, the name would find this test's own member function instead of the library one.
    const std::string result = fretloom::formulaText(mask.toStdString());
    QCOMPARE(QString::fromStdString(result), text);
}

void TestIntervals::pictures_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("dots");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("root") << 1 << "o.bmp"
                          << "1.bmp";
    QTest::newRow("b2") << 2 << "dot.bmp"
                        << "b2.bmp";
    QTest::newRow("b5") << 7 << "dot.bmp"
                        << "b5.bmp";
    QTest::newRow("7") << 12 << "dot.bmp"
                       << "7.bmp";
}

void TestIntervals::pictures() {
    QFETCH(int, slot);
    QFETCH(QString, dots);
    QFETCH(QString, numbers);
    QCOMPARE(QString::fromLatin1(memberPicture(slot, ViewMode::Dots)), dots);
    QCOMPARE(QString::fromLatin1(memberPicture(slot, ViewMode::Numbers)), numbers);
    // With the member flag false the slot's own picture gives way to the empty position; with it
    // true, slotPicture must agree with memberPicture.
    QCOMPARE(QString::fromLatin1(slotPicture(slot, ViewMode::Numbers, false)), "space.bmp");
    QCOMPARE(QString::fromLatin1(slotPicture(slot, ViewMode::Dots, true)), dots);
}

void TestIntervals::spacedLabels() {
    QCOMPARE(spacedSlotLabel(11), "b7 ");
    QCOMPARE(spacedSlotLabel(12), "7");
    QCOMPARE(spacedSlotLabel(1), "1 ");
    // Slots 1 to 11 carry a trailing space and slot 12 has none, so labels joined in order end
    // cleanly.
    for (int slot = 1; slot <= 11; ++slot)
        QCOMPARE(std::string(spacedSlotLabel(slot)), std::string(slotLabel(slot)) + " ");
}

void TestIntervals::keyOffsets() {
    QCOMPARE(keyOffset("C"), 0);
    QCOMPARE(keyOffset("F#(Gb)"), 6);
    QCOMPARE(keyOffset("B"), 11);
    // The match is exact: a wrong case, a missing flat name or an extra space gives an empty
    // result, which stays distinct from the 0 of C.
    QVERIFY(!keyOffset(""));
    QVERIFY(!keyOffset("c"));
    QVERIFY(!keyOffset("F#"));
    QVERIFY(!keyOffset("C "));
    // A name's index in keyNames is its offset in semitones above C.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(keyOffset(keyNames()[std::size_t(i)]), i);
}

void TestIntervals::typedKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // -1: names no key

    QTest::newRow("C") << "C" << 0;
    QTest::newRow("c") << "c" << 0;
    QTest::newRow("B") << "B" << 11;
    QTest::newRow("Db") << "Db" << 1;
    QTest::newRow("Eb") << "Eb" << 3;
    QTest::newRow("Gb") << "Gb" << 6;
    QTest::newRow("Ab") << "Ab" << 8;
    QTest::newRow("Bb") << "Bb" << 10;
    QTest::newRow("eb") << "eb" << 3;
    QTest::newRow("EB") << "EB" << 3;
    // The first letter is the note and the second the flat, so the doubled letter reads as B flat.
    QTest::newRow("bb") << "bb" << 10;
    QTest::newRow("D#") << "D#" << 3;
    QTest::newRow("d#") << "d#" << 3;
    QTest::newRow("a#") << "a#" << 10;
    // toStdString encodes in UTF-8, so this sign reaches typedKeyOffset as three bytes, where the
    // letter b is one.
    QTest::newRow("flat sign") << "E\u266d" << 3;
    QTest::newRow("flat sign, lower case") << "b\u266d" << 10;
    QTest::newRow("sharp sign") << "F\u266f" << 6;
    QTest::newRow("spaces around") << " C " << 0;
    QTest::newRow("spaces and a tab around a flat") << "  \tGb " << 6;
    QTest::newRow("whole name") << "D#(Eb)" << 3;
    QTest::newRow("whole name, any case") << "g#(AB)" << 8;
    QTest::newRow("whole name with signs") << "C\u266f(D\u266d)" << 1;
    QTest::newRow("whole name, spaces around") << " A#(Bb) " << 10;

    QTest::newRow("H") << "H" << -1;
    QTest::newRow("E#b") << "E#b" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("spaces only") << "   " << -1;
    QTest::newRow("Ebb") << "Ebb" << -1;
    QTest::newRow("a space inside") << "E b" << -1;
    // E# sounds as F and Cb as B, yet neither spelling is in the key list, so no offset comes
    // back.
    QTest::newRow("a name the list does not show: E#") << "E#" << -1;
    QTest::newRow("a name the list does not show: Cb") << "Cb" << -1;
    QTest::newRow("the names swapped") << "Eb(D#)" << -1;
    QTest::newRow("one name in brackets") << "(Eb)" << -1;
    QTest::newRow("more after a name") << "G#x" << -1;
    QTest::newRow("a natural key with a bracket") << "C()" << -1;
}

void TestIntervals::typedKeys() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    const std::optional<int> offset = typedKeyOffset(typed.toStdString());
    // Offsets run from 0 to 11, so -1 can stand for an empty result without clashing with a key.
    QCOMPARE(offset.value_or(-1), key);
}

void TestIntervals::slotOfPitchClass_data() {
    QTest::addColumn<int>("pitchClass");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("slot");
    QTest::newRow("key note is the root") << 9 << 9 << 1;
    // The slot is (pitch class - key) mod 12, plus 1. Here 8 - 9 is -1, which wraps to 11 and
    // gives slot 12; in the next row 0 - 11 wraps to 1 and gives slot 2.
    QTest::newRow("a semitone below the key is slot 12") << 8 << 9 << 12;
    QTest::newRow("C below key B wraps") << 0 << 11 << 2;
    QTest::newRow("E in C is the third") << 4 << 0 << 5;
}

void TestIntervals::slotOfPitchClass() {
    QFETCH(int, pitchClass);
    QFETCH(int, key);
    QFETCH(int, slot);
    QCOMPARE(fretloom::slotOfPitchClass(pitchClass, key), slot);
}

QTEST_APPLESS_MAIN(TestIntervals)
#include "tst_intervals.moc"
