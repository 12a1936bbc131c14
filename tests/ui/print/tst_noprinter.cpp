// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Run with CUPS_SERVER pointing at a socket no print server listens on.

#include "core/Fretboard.h"
#include "support/CellNumbers.h"
#include "support/MainWindowFixture.h"
#include "ui/main/MainWindow.h"
#include "ui/print/SystemPrinter.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace fretloom;

// Drives the real SystemPrinter instead of a scripted one, to see that Print without any print
// server ends in a message and leaves the window usable.
class TestNoPrinter : public QObject {
    Q_OBJECT
  private slots:
    void printWithoutPrintServerSaysSoAndGoesOn();
};

void TestNoPrinter::printWithoutPrintServerSaysSoAndGoesOn() {
    // Fails at once if the variable is unset, because the test could then reach a real print
    // server and its printers.
    QVERIFY2(!qEnvironmentVariable("CUPS_SERVER").isEmpty(), "CUPS_SERVER must name a dead socket");
    test::MainWindowFixture fixture;
    test::FakeDialogs& dialogs = fixture.dialogs();
    SystemPrinter printer;
    auto made = fixture.makeWindow({.printer = &printer});
    QVERIFY(made);
    MainWindow& window = *made;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    test::setMask(window, "101011010101");
    test::control<QComboBox>(window, "cboKey")->setEditText("G");
    test::press(window, "cmdView");

    // Counted once the window is up and just before Print, so that a page or dialog left behind
    // would show as a difference.
    const int windows = int(QApplication::topLevelWidgets().size());
    QTest::mouseClick(test::control<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
    // Checked before first() is used below, which needs a list that is not empty.
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages.first().text.startsWith("No printer is available"),
             qPrintable(dialogs.messages.first().text));
    QCOMPARE(dialogs.messages.first().actionButton, QString("&Save as PDF\u2026"));
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);

    // Nothing else changed, and the window goes on working.
    QCOMPARE(test::control<QLineEdit>(window, "txtFormula")->text(), "1234567");
    test::control<QComboBox>(window, "cboKey")->setEditText("A");
    test::press(window, "cmdView");
    QCOMPARE(window.fretboardCell(test::noteCell(5, 0))->pictureName(), "o.bmp");
    QTest::mouseClick(test::control<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
    // The messages add up over the test, so two means the second Print reported the problem again.
    QCOMPARE(dialogs.messages.size(), 2);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestNoPrinter)
#include "tst_noprinter.moc"
