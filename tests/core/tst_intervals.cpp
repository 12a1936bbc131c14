// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/Intervals.h"

#include <QTest>

using namespace fretloom;

class TestIntervals : public QObject {
    Q_OBJECT
  private slots:
    void formulaText_data();
    void formulaText();
    void pictures_data();
    void pictures();
    void spacedLabels();
    void keyOffsets();
    void slotOfPitchClass_data();
    void slotOfPitchClass();
};

void TestIntervals::formulaText_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("major") << "101011010101"
                           << "1234567";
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
    QTest::newRow("stray characters count as unchosen") << "1x1?11a1 1-1"
                                                        << "1234567";
    QTest::newRow("characters past the twelfth ignored") << "100000000001111"
                                                         << "17";
}

void TestIntervals::formulaText() {
    QFETCH(QString, mask);
    QFETCH(QString, text);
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
    QCOMPARE(QString::fromLatin1(slotPicture(slot, ViewMode::Numbers, false)), "space.bmp");
    QCOMPARE(QString::fromLatin1(slotPicture(slot, ViewMode::Dots, true)), dots);
}

void TestIntervals::spacedLabels() {
    QCOMPARE(spacedSlotLabel(11), "b7 ");
    QCOMPARE(spacedSlotLabel(12), "7");
    QCOMPARE(spacedSlotLabel(1), "1 ");
    for (int slot = 1; slot <= 11; ++slot)
        QCOMPARE(std::string(spacedSlotLabel(slot)), std::string(slotLabel(slot)) + " ");
}

void TestIntervals::keyOffsets() {
    QCOMPARE(keyOffset("C"), 0);
    QCOMPARE(keyOffset("F#(Gb)"), 6);
    QCOMPARE(keyOffset("B"), 11);
    QVERIFY(!keyOffset(""));
    QVERIFY(!keyOffset("c"));
    QVERIFY(!keyOffset("F#"));
    QVERIFY(!keyOffset("C "));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(keyOffset(keyNames()[std::size_t(i)]), i);
}

void TestIntervals::slotOfPitchClass_data() {
    QTest::addColumn<int>("pitchClass");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("slot");
    QTest::newRow("key note is the root") << 9 << 9 << 1;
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
