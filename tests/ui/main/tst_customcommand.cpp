// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#include "support/EditorControls.h"
#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"
#include "support/TopLevelWindows.h"
#include "ui/editor/PatternEditor.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace fretloom;
using fretloom::test::addButton;
using fretloom::test::click;
using fretloom::test::control;
using fretloom::test::leaveEditor;
using fretloom::test::visibleColumns;

namespace {

// Everything the editor's Done may write into the main window.
struct MainFields {
    // Both radio buttons are recorded, so a write that switched one on and left the other on as
    // well would show as a difference.
    bool dots;
    bool numbers;
    QString mask;
    QString patternName;
    // The text the label shows is held apart from patternName, because the value in the window's
    // pattern and the text on screen are written separately. In doneWritesMainWindowInOrder the
    // pattern changes while the label still reads "Old".
    QString label;
    QString formula;
    bool printEnabled;
    // The defaulted operator compares member by member, so a field added to the struct joins every
    // comparison by itself, provided mainFields fills it too.
    friend bool operator==(const MainFields&, const MainFields&) = default;
};

// Takes a snapshot by value: the strings and flags are copied out, so a snapshot taken before an
// action stays as it was while the window changes. Test code compares it with a later one or with
// a written-out expectation.
MainFields mainFields(const MainWindow& window) {
    // The values are matched to the struct by position alone, so their order has to follow the
    // order of the fields. Swapping the two bools or two of the strings would still compile.
    return {test::control<QRadioButton>(window, "optDots")->isChecked(),
            test::control<QRadioButton>(window, "optNumbers")->isChecked(),
            window.pattern().mask,
            window.pattern().name,
            test::control<QLabel>(window, "lblPatName")->text(),
            test::control<QLineEdit>(window, "txtFormula")->text(),
            test::control<QPushButton>(window, "cmdPrint")->isEnabled()};
}

// Gives the main window a state that differs from anything the editor writes in these tests, so
// that both a write and a missing write can be seen. The formula is what View writes for this
// mask: "1", "b2" and "2" run together as "1b22". The controls are filled directly and View is not
// pressed.
void setOldPattern(MainWindow& window) {
    test::setMask(window, "111000000000");
    test::setName(window, "Old");
    test::control<QLabel>(window, "lblPatName")->setText("Old");
    test::control<QLineEdit>(window, "txtFormula")->setText("1b22");
}

// Presses the main window's Custom and returns the editor it shows.
PatternEditor* openEditor(MainWindow& window) {
    // The click is delivered before mouseClick returns, so the editor can be looked up on the next
    // line without waiting.
    QTest::mouseClick(window.findChild<QPushButton*>("Custom"), Qt::LeftButton);
    const QList<PatternEditor*> shown = test::topLevelWindows<PatternEditor>(true);
    // Null stands for no editor as well as for more than one, which is why callers check the
    // result before they use it. The pointer gives no ownership: Done, Cancel or the end of the
    // main window makes it invalid.
    return shown.size() == 1 ? shown.first() : nullptr; // never two editors
}

// Counts the windows instead of looking for one, so that a second help window opened by another
// button would be noticed. The cast gives QCOMPARE an int to set against the literal 1.
int visibleHelpWindows() {
    return int(test::topLevelWindows<HelpWindow>(true).size());
}

} // namespace

// Follows a pattern from the main window's Custom button through the editor and back. Leaving by
// Done (the control "CustomView") writes to the main window, while leaving by Cancel or the close
// box does not. QTest runs the private slots as tests, and a slot ending in _data supplies the
// rows for the slot of the same name without it.
class TestCustomCommand : public QObject {
    Q_OBJECT
  private slots:
    // QTest calls init and cleanup around each data row as well as around each plain test, so no
    // row sees the windows or files of the row before.
    void init();
    void cleanup();

    void mainWindowStaysUsable();
    void customReadsNoPictureFile();
    void doneWritesMainWindowInOrder();
    void doneRightAfterOpening_data();
    void doneRightAfterOpening();
    void doneLeavesPrintEnabled_data();
    void doneLeavesPrintEnabled();
    void doneLeavesFretboardUntilView();
    void cancelAndCloseBoxWriteNothing_data();
    void cancelAndCloseBoxWriteNothing();
    void secondCustomKeepsState();
    void exitClosesEditor();
    void mainWindowFrameCloseClosesEditor();
    void editorGoesWithMainWindow();
    void helpAsksMainWindow();
    void editedPatternIsViewed_data();
    void editedPatternIsViewed();

  private:
    // An optional lets the fixture be torn down and built anew between tests while the test object
    // lives on. The windows are locals of the test functions and are therefore gone before cleanup
    // destroys the fixture they were made from.
    std::optional<test::MainWindowFixture> m_fixture;
};

void TestCustomCommand::init() {
    m_fixture.emplace();
}

void TestCustomCommand::cleanup() {
    m_fixture.reset();
    // A closed editor is deleted later, through the event loop. Running the pending deletes here
    // keeps it from living on into the next test, where openEditor searches the application's
    // top-level windows.
    test::processDeletes();
}

void TestCustomCommand::mainWindowStaysUsable() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    PatternEditor* editor = openEditor(*window);
    QVERIFY(editor);
    // The window system activates a window in its own time, so the test has to wait for it and
    // cannot just ask once.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // The editor is a window of its own beside the main window, not over it.
    QVERIFY(!editor->parentWidget());
    QVERIFY(!editor->isModal());
    QVERIFY(window->isEnabled());
    QVERIFY(window->isVisible());
    // Centred on the main window's screen, placed before it was shown, when
    // it had no frame yet.
    const QRect area = window->screen()->availableGeometry();
    // 394 by 280 is the editor size used for centring. On a free area of 800 by 800 at the origin
    // the expected position is ((800 - 394) / 2, (800 - 280) / 2) = (203, 260). The area's left
    // and top are added because a panel or a second screen can move its origin away from zero.
    QCOMPARE(editor->pos(), QPoint(area.left() + (area.width() - 394) / 2,
                                   area.top() + (area.height() - 280) / 2));
}

void TestCustomCommand::customReadsNoPictureFile() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    // The editor draws its own pictures: pressing Custom reads no picture
    // file, though files of the same names lie in the working folder.
    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (const char* name : {"dot.bmp", "o.bmp", "space.bmp", "7.bmp"})
        QVERIFY(red.save(m_fixture->filePath(name), "BMP"));
    // The count is taken after the window is up, because start-up reads pictures itself. Only the
    // difference made by Custom matters.
    const int reads = m_fixture->loader().readCount();

    QVERIFY(openEditor(*window));
    QCOMPARE(m_fixture->loader().readCount(), reads);
}

void TestCustomCommand::doneWritesMainWindowInOrder() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    setOldPattern(*window);
    PatternEditor* editor = openEditor(*window);
    QVERIFY(editor);
    // Done deletes the editor later, so the raw pointer would dangle without notice. The QPointer
    // turns null at that moment and is what the final check relies on.
    QPointer<PatternEditor> guard(editor);
    click(control(*editor, "optNumbers"));
    // Slots count from 1, and slot n sets the nth character of the mask. Slots 4, 6, 8 and 11
    // together with the root, which is not clicked, give "100101010010".
    for (int slot : {4, 6, 8, 11})
        click(addButton(*editor, slot));
    QTest::keyClicks(control(*editor, "CustomName"), "Minor Pentatonic");

    // Each write is seen with what has been written before it.
    QStringList writes;
    // Stores the label's text and the editor's visibility as they are at the moment of the signal.
    // That turns the order of the writes into plain strings that can be compared after the click.
    auto record = [&](const QString& what) {
        writes << QString("%1 name=%2 editor=%3")
                      .arg(what, test::control<QLabel>(*window, "lblPatName")->text(),
                           guard && guard->isVisible() ? "open" : "gone");
    };
    // The editor is the context object of these connections, so they end when it is deleted. The
    // lambdas refer to locals of this function, and nothing is recorded for the second editor
    // opened below.
    connect(test::control<QRadioButton>(*window, "optNumbers"), &QRadioButton::toggled, editor,
            [&](bool on) {
                // The signal comes for switching off as well as on. Only switching on is the mode
                // write that is looked for.
                if (on)
                    record("mode");
            });
    connect(window.get(), &MainWindow::patternChanged, editor, [&] { record("pattern"); });
    connect(test::control<QLineEdit>(*window, "txtFormula"), &QLineEdit::textChanged, editor,
            [&] { record("txtFormula"); });

    click(control(*editor, "CustomView"));

    // The label has no connection of its own; its place follows from its text. It still reads
    // "Old" when the pattern changes and already has the new name when the formula changes, so it
    // is written between the two. The editor is still open at the last write.
    QCOMPARE(writes, QStringList({"mode name=Old editor=open", "pattern name=Old editor=open",
                                  "txtFormula name=Minor Pentatonic editor=open"}));
    // Done puts a space after each degree here, including the last, whereas View writes the
    // degrees without spaces. The extra parentheses keep the commas inside the braces from being
    // taken as macro arguments.
    QCOMPARE(mainFields(*window), (MainFields{.dots = false,
                                              .numbers = true,
                                              .mask = "100101010010",
                                              .patternName = "Minor Pentatonic",
                                              .label = "Minor Pentatonic",
                                              .formula = "1 b3 4 5 b7 ",
                                              .printEnabled = true}));
    // Done unloads the editor.
    QVERIFY(!editor->isVisible());
    // Hiding happens at once and deletion only here, so the raw pointer may be used up to this
    // line and not after it.
    test::processDeletes();
    QVERIFY(!guard);
    // The next editor starts afresh, with the root column alone, no name and dots selected. The
    // main window is in numbers by now, so this also shows that the mode is not carried over into
    // the editor.
    PatternEditor* again = openEditor(*window);
    QVERIFY(again);
    QCOMPARE(visibleColumns(*again), "o...........");
    QCOMPARE(control<QLineEdit>(*again, "CustomName")->text(), QString());
    QVERIFY(control<QRadioButton>(*again, "optDots")->isChecked());
}

void TestCustomCommand::doneRightAfterOpening_data() {
    QTest::addColumn<bool>("mainInNumbers");
    QTest::addColumn<QString>("name");
    QTest::newRow("named, main in dots") << false << "Root";
    QTest::newRow("named, main in numbers") << true << "Root";
    QTest::newRow("empty name") << true << "";
}

// Done counts as an edit even when no slot was touched. It replaces the old mask with the root
// alone, "100000000000", and puts the main window in the editor's own starting mode, dots, even in
// the rows where it was showing numbers.
void TestCustomCommand::doneRightAfterOpening() {
    QFETCH(bool, mainInNumbers);
    QFETCH(QString, name);
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    setOldPattern(*window);
    test::control<QRadioButton>(*window, "optNumbers")->setChecked(mainInNumbers);
    PatternEditor* editor = openEditor(*window);
    QVERIFY(editor);
    QTest::keyClicks(control(*editor, "CustomName"), name);
    click(control(*editor, "CustomView"));
    QCOMPARE(mainFields(*window), (MainFields{.dots = true,
                                              .numbers = false,
                                              .mask = "100000000000",
                                              .patternName = name,
                                              .label = name,
                                              .formula = "1 ",
                                              .printEnabled = true}));
}

// A shown main window always has a picture in Image1: start-up fills every
// cell or the window is never shown, and a View changes no cell unless it
// could read every picture. So Done never finds Image1 empty, and Print
// stays enabled and prints.
void TestCustomCommand::doneLeavesPrintEnabled_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("missing"); // a picture file gone before View
    QTest::addColumn<QString>("image1");
    QTest::newRow("after start-up") << ""
                                    << ""
                                    << ""
                                    << "space.bmp";
    // Cell 1 is the open E of string 1. E is the third of C and belongs to the major mask, so View
    // draws a plain dot there.
    QTest::newRow("after View") << "C"
                                << "101011010101"
                                << ""
                                << "dot.bmp";
    // The mask holds the root alone. In the key of C the open E is not part of it, so View itself
    // puts the blank picture in cell 1.
    QTest::newRow("after View leaving the open E empty") << "C"
                                                         << "100000000000"
                                                         << ""
                                                         << "space.bmp";
    // In the key of E the open string is the root and would need "o.bmp". With that file gone View
    // changes nothing, and cell 1 keeps the blank picture from start-up.
    QTest::newRow("after a View that found a picture missing") << "E"
                                                               << "101011010101"
                                                               << "o.bmp"
                                                               << "space.bmp";
}

void TestCustomCommand::doneLeavesPrintEnabled() {
    QFETCH(QString, key);
    QFETCH(QString, mask);
    QFETCH(QString, missing);
    QFETCH(QString, image1);
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    // The file is removed only once the window is up, so start-up still finds a complete folder.
    // View reads the files again and is the first to miss it.
    if (!missing.isEmpty())
        QVERIFY(QFile::remove(m_fixture->filePath(missing)));
    if (!key.isEmpty()) {
        test::setMask(*window, mask);
        test::control<QComboBox>(*window, "cboKey")->setEditText(key);
        test::press(*window, "cmdView");
        // A View that cannot read a picture reports it in one message, and a successful one is
        // silent. The check tells a View that failed as intended from one that failed for another
        // reason.
        QCOMPARE(m_fixture->dialogs().messages.size(), missing.isEmpty() ? 0 : 1);
    }
    QCOMPARE(window->fretboardCell(1)->pictureName(), image1);
    QVERIFY(!window->fretboardCell(1)->shown().isNull());
    // The second round shows that one Done does not spoil the state for the next: Custom has to
    // open an editor again, and Print has to stay enabled after its Done too.
    for (int round = 0; round < 2; ++round) {
        PatternEditor* editor = openEditor(*window);
        QVERIFY(editor);
        click(control(*editor, "CustomView"));
        QVERIFY(test::control<QPushButton>(*window, "cmdPrint")->isEnabled());
    }
    QTest::mouseClick(test::control<QPushButton>(*window, "cmdPrint"), Qt::LeftButton);
    QCOMPARE(m_fixture->printer().printCount, 1);
}

void TestCustomCommand::doneLeavesFretboardUntilView() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    // The window needs a drawn fretboard first. Blank cells that stay blank would not tell much
    // about whether Done redraws.
    test::setMask(*window, "101011010101");
    test::control<QComboBox>(*window, "cboKey")->setEditText("C");
    test::press(*window, "cmdView");
    QStringList before;
    for (int cell = 1; cell <= 177; ++cell)
        before << window->fretboardCell(cell)->pictureName();

    PatternEditor* editor = openEditor(*window);
    QVERIFY(editor);
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 2));
    click(control(*editor, "CustomView"));

    QStringList after;
    for (int cell = 1; cell <= 177; ++cell)
        after << window->fretboardCell(cell)->pictureName();
    QCOMPARE(after, before);
    // The third cell of the row still shows the dot of the old mask, "101011010101". The new mask,
    // "110000000000", has a zero there, so a redraw would have blanked it. The pattern itself has
    // already changed, as the last check shows.
    QCOMPARE(window->findChild<PictureCell*>("Imagep3")->pictureName(), "dot.bmp");
    QCOMPARE(window->pattern().mask, "110000000000");
}

void TestCustomCommand::cancelAndCloseBoxWriteNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void TestCustomCommand::cancelAndCloseBoxWriteNothing() {
    QFETCH(bool, closeBox);
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    setOldPattern(*window);
    const MainFields before = mainFields(*window);
    PatternEditor* editor = openEditor(*window);
    QVERIFY(editor);
    QPointer<PatternEditor> guard(editor);
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 6));
    QTest::keyClicks(control(*editor, "CustomName"), "Dropped");

    // One helper covers both ways out, so the two rows differ only in how the editor is left and
    // share all the expectations below.
    leaveEditor(*editor, closeBox);

    QVERIFY(!editor->isVisible());
    test::processDeletes();
    QVERIFY(!guard);
    QVERIFY(mainFields(*window) == before);
    PatternEditor* again = openEditor(*window);
    QVERIFY(again);
    // The editor's own mask does not include the root, though its column is on show as "o". The
    // root's 1 appears in the mask that Done writes to the main window.
    QCOMPARE(QString::fromStdString(again->pattern().mask()), "000000000000");
    QCOMPARE(visibleColumns(*again), "o...........");
    QCOMPARE(control<QLineEdit>(*again, "CustomName")->text(), QString());
}

void TestCustomCommand::secondCustomKeepsState() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    PatternEditor* editor = openEditor(*window);
    QVERIFY(editor);
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 5));
    QTest::keyClicks(control(*editor, "CustomName"), "Half built");
    // Puts the main window in front, so the wait below can succeed only if the second Custom
    // brings the existing editor forward again.
    window->activateWindow();

    QCOMPARE(openEditor(*window), editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // In numbers mode a filled column reads "n". The first is the root and the fifth is the added
    // slot, while the mask below has only the fifth character set because the root is left out of
    // it.
    QCOMPARE(visibleColumns(*editor), "n...n.......");
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000010000000");
    QCOMPARE(control<QLineEdit>(*editor, "CustomName")->text(), "Half built");
    QVERIFY(control<QRadioButton>(*editor, "optNumbers")->isChecked());
    QCOMPARE(window->pattern().mask, QString());
}

void TestCustomCommand::exitClosesEditor() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    setOldPattern(*window);
    const MainFields before = mainFields(*window);
    QPointer<PatternEditor> editor = openEditor(*window);
    QVERIFY(editor);
    click(addButton(*editor, 3));
    QTest::mouseClick(window->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // Exit may hide the editor or delete it at once, and either is accepted here. The stricter
    // check follows once the pending deletes have run.
    QVERIFY(!editor || !editor->isVisible());
    test::processDeletes();
    QVERIFY(!editor);
    // Exit only closes the main window. The object still belongs to the local pointer, so its
    // fields can be read and must not have taken the unfinished edit.
    QVERIFY(mainFields(*window) == before);
}

void TestCustomCommand::mainWindowFrameCloseClosesEditor() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    QPointer<PatternEditor> editor = openEditor(*window);
    QVERIFY(editor);
    QVERIFY(window->close());
    test::processDeletes();
    QVERIFY(!editor);
}

void TestCustomCommand::editorGoesWithMainWindow() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    QPointer<PatternEditor> editor = openEditor(*window);
    QVERIFY(editor);
    // Nothing runs the pending deletes here: the editor has to be gone as soon as the main
    // window's destructor returns. It has no parent widget, so the usual deletion of child widgets
    // does not account for this.
    window.reset();
    QVERIFY(!editor);
}

void TestCustomCommand::helpAsksMainWindow() {
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    PatternEditor* editor = openEditor(*window);
    QVERIFY(editor);
    click(addButton(*editor, 8));
    // The spy shows that the editor only sends a request. The window count below then shows that
    // the main window answered it.
    QSignalSpy help(editor, &PatternEditor::helpRequested);
    click(control(*editor, "cmdHelp"));
    QCOMPARE(help.count(), 1);
    QVERIFY(editor->isVisible());
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000000010000");

    // The editor's Help shows the main window's help window.
    QCOMPARE(visibleHelpWindows(), 1);

    // The editor's Help and the main window's show the one help window.
    click(control(*editor, "cmdHelp"));
    // This is the third request for help, and the first from the main window's own button. The
    // count must still be one.
    QTest::mouseClick(window->findChild<QPushButton*>("cmdHelp"), Qt::LeftButton);
    QCOMPARE(visibleHelpWindows(), 1);
    QVERIFY(editor->isVisible());
}

void TestCustomCommand::editedPatternIsViewed_data() {
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("openE");
    QTest::addColumn<QString>("noteG");
    QTest::addColumn<QString>("rowRoot");
    QTest::newRow("dots") << false << "dot.bmp"
                          << "o.bmp"
                          << "o.bmp";
    // With numbers on, each picture names the note's degree in the key: the open E is the sixth of
    // G, and G itself is 1 both on the fretboard and in the row.
    QTest::newRow("numbers") << true << "6.bmp"
                             << "1.bmp"
                             << "1.bmp";
}

void TestCustomCommand::editedPatternIsViewed() {
    QFETCH(bool, numbers);
    QFETCH(QString, openE);
    QFETCH(QString, noteG);
    QFETCH(QString, rowRoot);
    auto window = m_fixture->makeWindow({.show = true});
    QVERIFY(window);
    PatternEditor* editor = openEditor(*window);
    QVERIFY(editor);
    if (numbers)
        click(control(*editor, "optNumbers"));
    // With the root these slots give the major mask "101011010101": characters 1, 3, 5, 6, 8, 10
    // and 12 are set.
    for (int slot : {3, 5, 6, 8, 10, 12})
        click(addButton(*editor, slot));
    QTest::keyClicks(control(*editor, "CustomName"), "My Major");
    click(control(*editor, "CustomView"));
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1 2 3 4 5 6 7");

    // The list counts from 0 at C in semitones, so index 7 is G. The next line checks the name, so
    // a reordered list fails here and not further down in the pictures.
    test::control<QComboBox>(*window, "cboKey")->setCurrentIndex(7);
    QCOMPARE(test::control<QComboBox>(*window, "cboKey")->currentText(), "G");
    QTest::mouseClick(window->findChild<QPushButton*>("cmdView"), Qt::LeftButton);

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(window->pattern().mask, "101011010101");
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "My Major");
    // View rewrites the formula without the spaces Done had put in, which proves that this text
    // comes from View.
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1234567");
    QCOMPARE(window->findChild<PictureCell*>("Imagep1")->pictureName(), rowRoot);
    QCOMPARE(window->findChild<PictureCell*>("Imagep2")->pictureName(), "space.bmp");
    // String 1: the open E is the sixth of G, fret 3 is G itself, fret 1 (F) is not in G major.
    QCOMPARE(window->fretboardCell(1)->pictureName(), openE);
    QCOMPARE(window->fretboardCell(2)->pictureName(), "space.bmp");
    QCOMPARE(window->fretboardCell(4)->pictureName(), noteG);
    QVERIFY(!window->fretboardCell(4)->shown().isNull());

    // Saved, the edited pattern is the mask, the name and a line end.
    const QString path = QDir(m_fixture->path()).filePath("mine.pat");
    // The answer is queued before the click because the save dialog is asked for its path while
    // the click is being handled.
    m_fixture->dialogs().saveAnswers << path;
    QTest::mouseClick(window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(test::readFile(path), QByteArray("101011010101My Major\r\n"));
}

// QTEST_MAIN supplies the application object and the call that runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCustomCommand)
#include "tst_customcommand.moc"
