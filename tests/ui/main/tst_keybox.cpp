// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#include "core/Fretboard.h"
#include "core/Intervals.h"
#include "support/CellNumbers.h"
#include "support/MainWindowFixture.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/PictureCell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>

using namespace fretloom;

// The key box as a user types into it: View takes the key the box shows,
// whichever way View is pressed.
class TestKeyBox : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void typedKeyIsViewed_data();
    void typedKeyIsViewed();
    void keyListShowsEveryKey();

  private:
    std::optional<test::MainWindowFixture> m_fixture;
    // Declared after the fixture so that it is destroyed before it, since the window was made from
    // the fixture's parts. The explicit resets in cleanup keep the same order.
    std::unique_ptr<MainWindow> m_window;
};

void TestKeyBox::init() {
    m_fixture.emplace();
    m_window = m_fixture->makeWindow({.show = true});
    QVERIFY(m_window);
    m_window->activateWindow();
    // Shortcuts and QApplication::focusWidget work only in the active window, so typing must not
    // begin before activation. A failure here makes QTest skip the test body.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestKeyBox::cleanup() {
    m_window.reset();
    m_fixture.reset();
}

void TestKeyBox::typedKeyIsViewed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("key"); // empty: the message instead

    // Each of the 16 rows below is repeated for the three ways of pressing View, which makes 48
    // cases with names such as "c#, Alt+V".
    for (const char* press : {"Alt+V", "Enter", "click"}) {
        auto row = [press](const char* typed, const char* key) {
            QTest::addRow("%s, %s", typed, press) << typed << press << key;
        };
        row("g", "G");
        row("G", "G");
        row("c", "C");
        row("c#", "C#(Db)"); // the box completes the rest of the name
        row("a#(bb)", "A#(Bb)");
        row("F#(GB)", "F#(Gb)");
        // Either half of a double name is enough, in upper or lower case, and the box ends up with
        // the full name: "Bb" becomes "A#(Bb)".
        row("Bb", "A#(Bb)");
        row("db", "C#(Db)");
        row("EB", "D#(Eb)");
        // Blanks around the key are ignored.
        row(" c ", "C");
        row(" ab", "G#(Ab)");
        row("h", "");
        // A valid beginning does not make a key: "ebb" starts like Eb and "g#x" like G#, but the
        // extra character rules them out.
        row("ebb", "");
        row("e#b", "");
        row("g#x", "");
        row("", "");
    }
}

void TestKeyBox::typedKeyIsViewed() {
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(QString, key);
    auto* box = test::control<QComboBox>(*m_window, "cboKey");
    auto* view = m_window->findChild<QPushButton*>("cmdView");

    box->setFocus();
    QTest::keyClicks(box->lineEdit(), typed);
    QCOMPARE(QApplication::focusWidget(), box);
    if (press == "Alt+V") {
        // Sent to the window, as a shortcut is not aimed at a widget. Qt animates a button pressed
        // by its shortcut, so the click itself comes a little later; the checks below therefore
        // poll for their first result.
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::AltModifier);
    } else if (press == "Enter") {
        // Tab goes from the key box to Open, Save and View.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Return);
    } else {
        QTest::mouseClick(view, Qt::LeftButton);
    }

    // A rejected key stops View before it writes anything: the formula stays empty and cell 1
    // keeps its start-up picture.
    if (key.isEmpty()) {
        QTRY_COMPARE(m_fixture->dialogs().messages.size(), 1);
        QCOMPARE(m_fixture->dialogs().messages[0].text, "You must select a key!");
        QCOMPARE(test::control<QLineEdit>(*m_window, "txtFormula")->text(), QString());
        QCOMPARE(m_window->fretboardCell(1)->pictureName(), "space.bmp");
        return;
    }
    // With no pattern, View shows the root alone: on string 1 at the key's fret.
    QTRY_COMPARE(test::control<QLineEdit>(*m_window, "txtFormula")->text(), "1");
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(box->currentText(), key);
    const int offset = *keyOffset(key.toStdString());
    // Twelve frets in a row hold each pitch class once, so exactly one cell must show the root and
    // the other eleven must be blank. For G the root is at fret 3.
    for (int fret = 0; fret < 12; ++fret) {
        const bool root = fretboard::pitchClass(1, fret) == offset;
        QCOMPARE(m_window->fretboardCell(test::noteCell(1, fret))->pictureName(),
                 root ? "o.bmp" : "space.bmp");
    }
}

void TestKeyBox::keyListShowsEveryKey() {
    auto* box = test::control<QComboBox>(*m_window, "cboKey");
    QCOMPARE(box->count(), kPitchClassCount);
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    // A list without a scroll bar could still cut off a row, so the loop also asks that each row
    // lies wholly inside the visible area.
    QVERIFY(!list->verticalScrollBar()->isVisible());
    for (int row = 0; row < box->count(); ++row) {
        const QRect item = list->visualRect(box->model()->index(row, 0));
        QVERIFY2(list->viewport()->rect().contains(item), qPrintable(box->itemText(row)));
    }
    // Closes the popup so that it is not still open when cleanup destroys the window.
    box->hidePopup();
}

QTEST_MAIN(TestKeyBox)
#include "tst_keybox.moc"
