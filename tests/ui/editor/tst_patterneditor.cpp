// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "app/ApplicationLook.h"
#include "support/CurrentFolder.h"
#include "support/DeferredDeletes.h"
#include "support/EditorControls.h"
#include "support/PictureFolder.h"
#include "ui/editor/PatternEditor.h"
#include "ui/look/WindowLook.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <optional>

using namespace fretloom;
using fretloom::test::addButton;
using fretloom::test::click;
using fretloom::test::control;
using fretloom::test::leaveEditor;
using fretloom::test::pressStep;
using fretloom::test::removeButton;
using fretloom::test::visibleColumns;

namespace {

// Opens the pattern editor, drives it through its real widgets, and checks what it shows and what
// it hands over. Each test makes one editor with openEditor, finds controls by object name, and
// then reads the mask, the visible cell of each column, or the value carried by patternChosen. The
// slots ending in _data supply the rows for the test of the same name. init gives each run a
// temporary working folder. cleanup removes the editor before that folder, and its guarded pointer
// also lets tests prove that the window deleted itself.
const QString kRootTip = "This is the root note, and cannot be removed.";

// Types one character as the keyboard would, whatever the character.
void typeCharacter(QWidget* widget, const QString& text) {
    // The character travels in the event's text, so signs without a Qt key code can be typed too.
    // sendEvent delivers at once, so the caller can read the field straight afterwards.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Presses Done and returns every pattern the editor handed over.
QList<CustomPatternChoice> pressDone(PatternEditor& editor) {
    QList<CustomPatternChoice> chosen;
    // The connection ends with this object. It is declared after the list, so it goes first and
    // the lambda can't write to a list that no longer exists.
    QObject receiver;
    // Sender and receiver live in one thread, so the lambda runs inside the emission. Anything
    // emitted during the click is in the list when it is returned.
    QObject::connect(&editor, &PatternEditor::patternChosen, &receiver,
                     [&](const CustomPatternChoice& pattern) { chosen << pattern; });
    click(control(editor, "CustomView"));
    return chosen;
}

// A folder of the test's own as the working folder.
struct WorkingFolder {
    // The order of these two members matters. current is built from the path of dir, and
    // destruction runs in reverse, so current is gone before QTemporaryDir deletes the folder.
    QTemporaryDir dir;
    test::CurrentFolder current{dir.path()};
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around
// every data row as well as every plain test. A new test must be declared among these slots to be
// run.
class TestPatternEditor : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void controlsLaidOut_data();
    void controlsLaidOut();
    void cellsLaidOut();
    void builtInPicturesNeedNoFile();
    void tabOrderAndKeys();
    void visibleCellPerColumn_data();
    void visibleCellPerColumn();
    void sameModeAgainKeepsPattern();
    void doneHandsOverPattern_data();
    void doneHandsOverPattern();
    void cancelAndCloseBoxHandOverNothing_data();
    void cancelAndCloseBoxHandOverNothing();
    void helpRequestsHelp();
    void buttonsNameTheirInterval();
    void signsBecomeLettersAtTheCursor();
    void nameHoldsAtMost24Characters();
    void nameAcceptsOnlyWindows1252_data();
    void nameAcceptsOnlyWindows1252();

  private:
    // A new editor, shown as the main window's Custom shows it.
    PatternEditor* openEditor();

    // Optional, so that init can build a new folder for each run and cleanup can destroy it while
    // the test object lives on.
    std::optional<WorkingFolder> m_folder;
    // Becomes null by itself when the editor is destroyed. This is how tests see that the window
    // is gone, and why cleanup can delete it without asking first.
    QPointer<PatternEditor> m_editor;
};

// Runs once, before any editor exists, so all the windows are built under the same application
// look.
void TestPatternEditor::initTestCase() {
    setApplicationLook();
}

void TestPatternEditor::init() {
    m_folder.emplace();
}

// Runs after failed tests too, where an early return has left the editor open. If the editor
// already deleted itself the pointer is null and the delete does nothing. Deferred deletes are
// flushed while the working folder still exists.
void TestPatternEditor::cleanup() {
    delete m_editor.data();
    test::processDeletes();
    m_folder.reset();
}

// The editor has no parent, so m_editor is what lets cleanup free it. A second call in one test
// would overwrite that pointer and leave the first window behind. Activation is only requested
// here: a test that depends on focus must wait for it.
PatternEditor* TestPatternEditor::openEditor() {
    m_editor = new PatternEditor;
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
    return m_editor;
}

void TestPatternEditor::windowFrame() {
    PatternEditor* editor = openEditor();
    // Without an active window QApplication::focusWidget() is null, so the focus check further
    // down needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(editor));

    QCOMPARE(editor->objectName(), "frmCustom");
    QCOMPARE(editor->windowTitle(), "Enter a custom pattern");
    QCOMPARE(editor->size(), QSize(394, 280));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(editor->minimumSize(), QSize(394, 280));
    QCOMPARE(editor->maximumSize(), QSize(394, 280));
    QVERIFY(editor->isWindow());
    QVERIFY(!editor->parentWidget());
    // A QDialog closes on Escape by default, while tabOrderAndKeys expects the editor to stay
    // open.
    QVERIFY(!qobject_cast<QDialog*>(editor));
    QVERIFY(!editor->isModal());
    QVERIFY(editor->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(editor->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(editor->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The icon every window of the program shares.
    QCOMPARE(editor->windowIcon().pixmap(32).toImage(), programIcon().pixmap(32).toImage());
    // Two null icons would give equal empty images, so the comparison above proves nothing without
    // this check.
    QVERIFY(!editor->windowIcon().isNull());
    QCOMPARE(editor->palette().color(QPalette::Window), QColor(224, 224, 224));
    QVERIFY(editor->autoFillBackground());

    QCOMPARE(QApplication::focusWidget(), control(*editor, "CustomName"));
    QVERIFY(control<QRadioButton>(*editor, "optDots")->isChecked());
    QVERIFY(!control<QRadioButton>(*editor, "optNumbers")->isChecked());
    QCOMPARE(control<QLineEdit>(*editor, "CustomName")->text(), QString());
    // The mask has one digit for each of the twelve slots, slot 1 first. The root is drawn in
    // column 1 from the start, yet its digit stays 0 here; it becomes 1 in the pattern that Done
    // hands over.
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000000000000");
    QCOMPARE(visibleColumns(*editor), "o...........");
}

// One row for each control. The row is named after the control's object name, so a failure says
// which control is out of place.
void TestPatternEditor::controlsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("lblViewUsing") << "lblViewUsing" << QRect(16, 16, 89, 17)
                                  << "View Using:" << true;
    QTest::newRow("optDots") << "optDots" << QRect(120, 20, 49, 17) << "Dots" << false;
    QTest::newRow("optNumbers") << "optNumbers" << QRect(184, 20, 65, 17) << "Numbers" << false;
    QTest::newRow("Label8") << "Label8" << QRect(16, 56, 193, 17)
                            << "Enter your pattern here:" << true;
    QTest::newRow("lblAdd") << "lblAdd" << QRect(312, 77, 25, 17) << "Add" << false;
    QTest::newRow("lblRemove") << "lblRemove" << QRect(312, 101, 49, 17) << "Remove" << false;
    QTest::newRow("Label9") << "Label9" << QRect(16, 120, 209, 17)
                            << "Give your pattern a name:" << true;
    QTest::newRow("CustomName") << "CustomName" << QRect(16, 152, 225, 19) << "" << false;
    QTest::newRow("Label10") << "Label10" << QRect(16, 192, 145, 25) << "24 characters max" << true;
    QTest::newRow("CustomView") << "CustomView" << QRect(8, 232, 121, 33) << "&Done" << false;
    QTest::newRow("CustomCancel") << "CustomCancel" << QRect(144, 232, 113, 33) << "&Cancel"
                                  << false;
    QTest::newRow("cmdHelp") << "cmdHelp" << QRect(272, 232, 113, 33) << "&Help" << false;
    for (int slot = 2; slot <= 12; ++slot) {
        // Slots are 24 pixels apart. Slot 2 gives left 16 + 24 = 40 with Command1 to add and
        // Command12 to remove; slot 12 gives left 280 with Command11 and Command22. Slot 1 has no
        // buttons because the root is fixed.
        const int left = 16 + 24 * (slot - 1);
        const QString add = QString("Command%1").arg(slot - 1);
        const QString remove = QString("Command%1").arg(slot + 10);
        // The add button of slot 10, Command9, is one pixel narrower than its neighbours.
        QTest::newRow(qPrintable(add))
            << add << QRect(left, 80, slot == 10 ? 23 : 24, 9) << "" << false;
        QTest::newRow(qPrintable(remove)) << remove << QRect(left, 104, 24, 9) << "" << false;
    }
}

void TestPatternEditor::controlsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    PatternEditor* editor = openEditor();
    QWidget* widget = control(*editor, name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // QAbstractButton covers both push buttons and radio buttons. A line edit fits neither cast,
    // so the text column isn't compared for CustomName.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    QCOMPARE(widget->font().bold(), bold);
    // Sized in the layout's pixels: 9.75 points at 96 pixels an inch.
    QCOMPARE(widget->font().pixelSize(), bold ? 13 : editor->font().pixelSize());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QVERIFY(!button->isDefault());
        // Auto-default is what makes Return press a focused QPushButton. Outside a QDialog it is
        // off unless set, and tabOrderAndKeys depends on it.
        QVERIFY(button->autoDefault());
        QVERIFY(!button->isFlat());
    }
}

// The cells come in three sets of twelve laid over one another, so a column changes its picture by
// showing another cell at the same place.
void TestPatternEditor::cellsLaidOut() {
    PatternEditor* editor = openEditor();
    // The number 13 would be slot 1 of the dot set. That cell doesn't exist, and the loop has to
    // step over it.
    QVERIFY(!control(*editor, "Image13"));
    for (int image = 1; image <= 36; ++image) {
        if (image == 13)
            continue;
        // Turns the image number into its column. Image27 gives 26 % 12 + 1 = 3, so its left edge
        // is 16 + 24 * 2 = 64; Image3 and Image15 share that place.
        const int slot = (image - 1) % 12 + 1;
        auto* cell = control<PictureCell>(*editor, QString("Image%1").arg(image));
        QVERIFY(cell);
        QCOMPARE(cell->geometry(), QRect(16 + 24 * (slot - 1), 88, 24, 16));
        QCOMPARE(cell->toolTip(), image == 1 || image == 25 ? kRootTip : QString());
        // Numbers 2 to 12 are the blank cells, 14 to 24 the dots, and 25 to 36 the number
        // pictures, which depend on the slot.
        const QString expected = image == 1    ? "o.bmp"
                                 : image <= 12 ? "space.bmp"
                                 : image <= 24
                                     ? "dot.bmp"
                                     : QString::fromLatin1(memberPicture(slot, ViewMode::Numbers));
        QCOMPARE(cell->pictureName(), expected);
    }
}

// The files have to be written before the editor is opened, so that they are already in place when
// it builds its cells.
void TestPatternEditor::builtInPicturesNeedNoFile() {
    // Pictures in the working folder that differ from the built-in ones change nothing.
    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (const char* name : {"dot.bmp", "o.bmp", "space.bmp", "7.bmp"})
        QVERIFY(red.save(m_folder->dir.filePath(name), "BMP"));

    PatternEditor* editor = openEditor();
    // A sample from each set: 1 and 2 from the first, 14 from the dots, and 25, 27 and 36 from the
    // numbers.
    for (int image : {1, 2, 14, 25, 27, 36}) {
        auto* cell = control<PictureCell>(*editor, QString("Image%1").arg(image));
        // QImage comparison takes the pixel format into account, so the shown picture is converted
        // before it is compared with the artwork.
        QCOMPARE(cell->shown().toImage().convertToFormat(QImage::Format_RGB32),
                 test::artworkImage(cell->pictureName()));
    }
}

void TestPatternEditor::tabOrderAndKeys() {
    PatternEditor* editor = openEditor();
    QSignalSpy chosen(editor, &PatternEditor::patternChosen);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QCOMPARE(QApplication::focusWidget(), control(*editor, "CustomName"));

    QStringList visited;
    // 28 presses cover the 26 other stops, then CustomName again, then CustomView. The last two
    // show that the chain closes into a loop.
    for (int i = 0; i < 28; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // optNumbers is missing on purpose: exclusive radio buttons share one Tab stop, the checked
    // one, and optDots is checked on opening.
    QStringList expected{"CustomView", "CustomCancel", "optDots", "cmdHelp"};
    for (int i = 1; i <= 22; ++i)
        expected << QString("Command%1").arg(i);
    expected << "CustomName"
             << "CustomView";
    QCOMPARE(visited, expected);

    // Enter presses the focused button; Escape does nothing.
    QWidget* add4 = addButton(*editor, 4);
    // Return goes to whichever button has the focus. For slot 4 that sets the fourth digit of the
    // mask.
    add4->setFocus();
    QTest::keyClick(add4, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000100000000");
    control(*editor, "CustomName")->setFocus();
    // Neither key may finish the editor from the name field: the window must stay visible and
    // patternChosen must stay silent.
    QTest::keyClick(control(*editor, "CustomName"), Qt::Key_Return);
    QTest::keyClick(control(*editor, "CustomName"), Qt::Key_Escape);
    QVERIFY(editor->isVisible());
    QCOMPARE(chosen.count(), 0);
}

// A step "+3" adds slot 3, "-3" removes it, and "dots" or "numbers" changes the mode. In the
// columns, o is the root in dots mode, d a dot, n a number picture and a point a blank cell.
void TestPatternEditor::visibleCellPerColumn_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("mask");
    QTest::newRow("open") << QStringList{} << "o..........."
                          << "000000000000";
    QTest::newRow("add in dots") << QStringList{"+3", "+5", "+12"} << "o.d.d......d"
                                 << "001010000001";
    QTest::newRow("add then remove") << QStringList{"+3", "+7", "-3"} << "o.....d....."
                                     << "000000100000";
    // Removing a note that isn't there must leave everything as it was.
    QTest::newRow("remove never added") << QStringList{"-9"} << "o..........."
                                        << "000000000000";
    QTest::newRow("numbers") << QStringList{"numbers"} << "n..........."
                             << "000000000000";
    QTest::newRow("add in numbers") << QStringList{"numbers", "+2", "+8"} << "nn.....n...."
                                    << "010000010000";
    // Changing the mode drops both added notes. The root remains, now drawn as a number.
    QTest::newRow("switch clears") << QStringList{"+2", "+4", "numbers"} << "n..........."
                                   << "000000000000";
    QTest::newRow("switch back clears")
        << QStringList{"numbers", "+2", "+4", "dots"} << "o..........."
        << "000000000000";
    QTest::newRow("remove in numbers")
        << QStringList{"numbers", "+6", "+11", "-6"} << "n.........n."
        << "000000000010";
}

void TestPatternEditor::visibleCellPerColumn() {
    QFETCH(QStringList, steps);
    QFETCH(QString, columns);
    QFETCH(QString, mask);
    PatternEditor* editor = openEditor();
    for (const QString& step : steps) {
        pressStep(*editor, step);
        // Checked after every step, so a column in a bad state is reported with the step that
        // caused it, even if a later step would put it right.
        QVERIFY2(!visibleColumns(*editor).contains('?'), qPrintable(step));
    }
    QCOMPARE(visibleColumns(*editor), columns);
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), mask);
}

// The counterpart of the "switch clears" rows: clicking the mode that is already on must not count
// as a switch.
void TestPatternEditor::sameModeAgainKeepsPattern() {
    PatternEditor* editor = openEditor();
    click(addButton(*editor, 3));
    click(control(*editor, "optDots"));
    QCOMPARE(visibleColumns(*editor), "o.d.........");
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "001000000000");

    // This is a real switch, so the dot in slot 3 is lost. Slot 5, added next, is the one that
    // must survive the second click on the same option.
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 5));
    click(control(*editor, "optNumbers"));
    QCOMPARE(visibleColumns(*editor), "n...n.......");
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000010000000");
}

// The formula joins the labels of the chosen slots, each followed by a blank except the last
// slot's. The blank at the end of "1 " is therefore part of the expected value.
void TestPatternEditor::doneHandsOverPattern_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("formula");
    // Done always adds the root.
    QTest::newRow("right after opening") << QStringList{} << "" << false << "100000000000"
                                         << "1 ";
    QTest::newRow("right after opening, named")
        << QStringList{} << "Root" << false << "100000000000"
        << "1 ";
    QTest::newRow("numbers, nothing added")
        << QStringList{"numbers"} << "" << true << "100000000000"
        << "1 ";
    // Slots 4, 6, 8 and 11 plus the root set digits 1, 4, 6, 8 and 11 of the mask, and their
    // labels read 1 b3 4 5 b7.
    QTest::newRow("minor pentatonic in numbers") << QStringList{"numbers", "+4", "+6", "+8", "+11"}
                                                 << "Minor Pentatonic" << true << "100101010010"
                                                 << "1 b3 4 5 b7 ";
    // The last slot's label has no trailing blank.
    QTest::newRow("major in dots") << QStringList{"+3", "+5", "+6", "+8", "+10", "+12"}
                                   << "My Major" << false << "101011010101"
                                   << "1 2 3 4 5 6 7";
    // Slot 12 is pressed before slot 3, yet the formula reads 1 2 7: it follows the slots and not
    // the order of the clicks.
    QTest::newRow("added out of order")
        << QStringList{"+12", "+3"} << "Odd" << false << "101000000001"
        << "1 2 7";
    QTest::newRow("added then removed")
        << QStringList{"+3", "+7", "-3"} << "Less" << false << "100000100000"
        << "1 b5 ";
    // The first switch drops slots 2 and 9, the second drops slot 6. Just slot 10 is left beside
    // the root.
    QTest::newRow("switching mode starts over")
        << QStringList{"+2", "+9", "numbers", "+6", "dots", "+10"} << "Again" << false
        << "100000000100"
        << "1 6 ";
}

void TestPatternEditor::doneHandsOverPattern() {
    QFETCH(QStringList, steps);
    QFETCH(QString, name);
    QFETCH(bool, numbers);
    QFETCH(QString, mask);
    QFETCH(QString, formula);
    PatternEditor* editor = openEditor();
    for (const QString& step : steps)
        pressStep(*editor, step);
    QTest::keyClicks(control(*editor, "CustomName"), name);
    // The pattern is handed over while the editor is still open.
    QList<bool> openWhenChosen;
    // Records the window's state at the moment of the signal. Looking after pressDone returns
    // would be too late, since the window is hidden by then.
    connect(editor, &PatternEditor::patternChosen, this,
            [&, editor](const CustomPatternChoice&) { openWhenChosen << editor->isVisible(); });

    const QList<CustomPatternChoice> chosen = pressDone(*editor);

    // Exactly one signal is expected. The check also guards the call to first() below, which needs
    // a list that isn't empty.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(openWhenChosen, QList<bool>{true});
    const CustomPatternChoice& pattern = chosen.first();
    QCOMPARE(pattern.viewMode, numbers ? ViewMode::Numbers : ViewMode::Dots);
    QCOMPARE(pattern.mask, mask);
    QCOMPARE(pattern.name, name);
    QCOMPARE(pattern.formulaText, formula);
    // Done unloads the editor.
    QVERIFY(!editor->isVisible());
    // A deferred delete waits for its event to be processed, so the queue is flushed before the
    // guarded pointer can be expected to be null.
    test::processDeletes();
    QVERIFY(!m_editor);
}

void TestPatternEditor::cancelAndCloseBoxHandOverNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

// Mode, note and name are all changed first, so there is something to lose. Both ways out must
// then drop it without a signal and destroy the window.
void TestPatternEditor::cancelAndCloseBoxHandOverNothing() {
    QFETCH(bool, closeBox);
    PatternEditor* editor = openEditor();
    QSignalSpy chosen(editor, &PatternEditor::patternChosen);
    QSignalSpy help(editor, &PatternEditor::helpRequested);
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 6));
    QTest::keyClicks(control(*editor, "CustomName"), "Dropped");

    leaveEditor(*editor, closeBox);

    QVERIFY(!editor->isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(help.count(), 0);
    test::processDeletes();
    QVERIFY(!m_editor);
}

void TestPatternEditor::helpRequestsHelp() {
    PatternEditor* editor = openEditor();
    click(addButton(*editor, 8));
    QSignalSpy help(editor, &PatternEditor::helpRequested);
    QSignalSpy chosen(editor, &PatternEditor::patternChosen);
    click(control(*editor, "cmdHelp"));
    QCOMPARE(help.count(), 1);
    // The second press shows that the request can be repeated and doesn't depend on the window
    // having been reopened.
    click(control(*editor, "cmdHelp"));
    QCOMPARE(help.count(), 2);
    // Help leaves the editor open with its pattern as it was.
    QVERIFY(editor->isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000000010000");
    QCOMPARE(visibleColumns(*editor), "o......d....");
}

// A sighted user reads in a tooltip what a screen reader says for each button.
void TestPatternEditor::buttonsNameTheirInterval() {
    PatternEditor* editor = openEditor();
    for (int slot = 2; slot <= 12; ++slot) {
        // slotLabel gives the interval's name, such as b3 for slot 4, so that slot's buttons must
        // say "Add b3" and "Remove b3".
        const QString label = QString::fromLatin1(slotLabel(slot));
        for (const auto& [button, words] :
             {std::pair{addButton(*editor, slot), "Add " + label},
              std::pair{removeButton(*editor, slot), "Remove " + label}}) {
            QVERIFY(button);
            QCOMPARE(button->toolTip(), words);
            QCOMPARE(button->accessibleName(), words);
        }
    }
    // Pointing at a button shows its tooltip.
    QPushButton* removeB3 = removeButton(*editor, 4);
    const QPoint middle(removeB3->width() / 2, removeB3->height() / 2);
    // Sent directly to avoid waiting for the hover delay. The event needs the point both in the
    // button's own coordinates and on the screen.
    QHelpEvent help(QEvent::ToolTip, middle, removeB3->mapToGlobal(middle));
    QApplication::sendEvent(removeB3, &help);
    // Polls until the text appears or the time runs out, so the test doesn't depend on the tooltip
    // being there at once.
    QTRY_COMPARE(QToolTip::text(), "Remove b3");
    QToolTip::hideText();
}

// A sign typed into the middle of the name leaves the cursor after its letter.
void TestPatternEditor::signsBecomeLettersAtTheCursor() {
    PatternEditor* editor = openEditor();
    auto* name = control<QLineEdit>(*editor, "CustomName");
    QTest::keyClicks(name, "C Lydian");
    // Puts the cursor between C and the blank. The sign becomes one letter there, so the cursor
    // must move from 1 to 2; if it jumped to the end, the x typed next would land after Lydian.
    name->setCursorPosition(1);
    typeCharacter(name, QString::fromUtf8("♯"));
    QCOMPARE(name->text(), "C# Lydian");
    QCOMPARE(name->cursorPosition(), 2);
    QTest::keyClicks(name, "x");
    QCOMPARE(name->text(), "C#x Lydian");
    const QList<CustomPatternChoice> chosen = pressDone(*editor);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().name, "C#x Lydian");
}

void TestPatternEditor::nameHoldsAtMost24Characters() {
    PatternEditor* editor = openEditor();
    auto* name = control<QLineEdit>(*editor, "CustomName");
    // This text is exactly 24 characters long, so it fills the field and anything more must be
    // refused.
    QTest::keyClicks(name, "Twenty-four characters!!");
    QCOMPARE(name->text().size(), 24);
    QTest::keyClicks(name, "X");
    // The euro sign is allowed in a name, so nothing but the length can keep it out here.
    typeCharacter(name, QString::fromUtf8("€"));
    QCOMPARE(name->text(), "Twenty-four characters!!");

    name->clear();
    // The text has 35 characters. A paste that is too long is cut to its first 24, unlike a paste
    // with a refused character, which is dropped whole.
    QApplication::clipboard()->setText("A name that is far too long to keep");
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), "A name that is far too l");
    const QList<CustomPatternChoice> chosen = pressDone(*editor);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().name, "A name that is far too l");
}

// The typed column leaves out the "ab" that the test types first. That prefix also counts towards
// the 24 characters, so a row's text must stay within 22.
void TestPatternEditor::nameAcceptsOnlyWindows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    auto both = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << text << text;
    };
    // A refused paste is expected as a null string, which compares equal to the empty text of the
    // field.
    auto refused = [](const char* name, const QString& text, const QString& typed) {
        QTest::newRow(name) << text << typed << QString();
    };
    both("plain", "Dorian b2");
    both("Latin-1 letters", QString::fromUtf8("Phrygisch ÄÖÜ ñ ÿ ß"));
    both("no-break space", QString(QChar(0xA0)));
    both("euro and dashes", QString::fromUtf8("€ – — … ‘’ “” •"));
    both("letters at 0x80-0x9F", QString::fromUtf8("ŠšŒœŽžŸƒˆ˜™‰‹›†‡‚„"));
    refused("Greek", QString::fromUtf8("Ω"), "");
    refused("Central European", QString::fromUtf8("ő"), "");
    refused("CJK", QString::fromUtf8("音階"), "");
    refused("outside the BMP", QString::fromUtf8("🎸"), "");
    refused("tab", "\t", "");
    refused("line feed", "\n", "");
    refused("delete", QString(QChar(0x7F)), "");
    refused("C1 control", QString(QChar(0x81)), "");
    // Windows-1252 stores the euro in byte 0x80, but as a Unicode character U+0080 is a control
    // code. The test must tell the character from the byte.
    refused("C1 control where the euro sits", QString(QChar(0x80)), "");
    // Only the Omega is dropped when typing, so the blanks on both sides of it remain and the
    // result has two in a row.
    refused("mixed", QString::fromUtf8("Lydian Ω b7"), "Lydian  b7");
    // The sharp and flat signs are spelt as the key names spell them.
    QTest::newRow("sharp") << QString::fromUtf8("C♯") << "C#"
                           << "C#";
    QTest::newRow("flat") << QString::fromUtf8("♭7") << "b7"
                          << "b7";
    QTest::newRow("signs among letters")
        << QString::fromUtf8("F♯ Lydian ♭♭7 ♯11") << "F# Lydian bb7 #11"
        << "F# Lydian bb7 #11";
    // Replacing the flat sign doesn't rescue a paste: the Omega still makes the whole text fail,
    // while typing keeps "Db ".
    QTest::newRow("signs beside a refused character")
        << QString::fromUtf8("D♭ Ω") << "Db " << QString();
}

void TestPatternEditor::nameAcceptsOnlyWindows1252() {
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    PatternEditor* editor = openEditor();
    auto* name = control<QLineEdit>(*editor, "CustomName");

    // Typed one character at a time: refused characters are left out.
    QTest::keyClicks(name, "ab");
    // Splitting into code points keeps a character outside the BMP in one key event. Going through
    // QChar would send its two surrogates separately.
    for (char32_t ch : text.toUcs4())
        typeCharacter(name, QString::fromUcs4(&ch, 1));
    QCOMPARE(name->text(), "ab" + typed);

    // Pasted as a whole: refused as a whole.
    name->clear();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), pasted);

    // Done still works after a refused paste and hands over an empty name.
    const QList<CustomPatternChoice> chosen = pressDone(*editor);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().name, pasted);
}

// The macro writes a main with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPatternEditor)
#include "tst_patterneditor.moc"
