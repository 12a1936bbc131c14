// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// What assistive technology reads for the picture cells of the main window,
// the editor and the print page, asked the way a screen reader's bridge asks.

#include "core/Fretboard.h"
#include "support/EditorControls.h"
#include "support/MainWindowFixture.h"
#include "ui/editor/PatternEditor.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/PictureCell.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace fretloom;

namespace {

// Builds a new main window or editor for each case, drives it through its own controls and
// compares the names Qt's accessibility layer reports with the sentences expected. spokenCell and
// the button check both go through spoken, so a widget is never asked for its name directly. init
// and cleanup give each test row its own fixture, from which makeWindow takes the main window; the
// two editor tests build a PatternEditor of their own. In this mask the nth character stands for
// the nth of the twelve intervals: the 4th, b3, is off and the 5th, 3, is on.
const char* const kMajor = "101011010101";

// A widget without an interface gives a marker text instead of a crash, so the comparison that
// follows fails and prints what was missing.
QString spoken(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// A name that matches no PictureCell makes findChild return null, for which Qt has no interface,
// so a mistyped cell also ends as the marker text from spoken.
QString spokenCell(const QWidget& window, const QString& name) {
    return spoken(window.findChild<PictureCell*>(name));
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void fretboardAtStartup_data();
    void fretboardAtStartup();
    void cellsAreGraphics();
    void afterView_data();
    void afterView();
    void viewRefusedKeepsTheNames();
    void editorColumnsSayWhatTheyShow();
    void editorButtonsSayWhatTheyDo();

  private:
    std::unique_ptr<MainWindow> makeWindow();

    // Optional so that init can build it and cleanup destroy it around each test row. The windows
    // are locals of the test functions, so they are gone before the fixture they came from.
    std::optional<test::MainWindowFixture> m_fixture;
};

void TestAccessibleNames::init() {
    m_fixture.emplace();
}

void TestAccessibleNames::cleanup() {
    m_fixture.reset();
}

// QVERIFY cannot be used here because it returns without a value, so a window that fails to load
// ends the whole run through qFatal.
std::unique_ptr<MainWindow> TestAccessibleNames::makeWindow() {
    auto window = m_fixture->makeWindow();
    if (!window)
        qFatal("main window did not load");
    return window;
}

// No View has been pressed for these rows, so notes are named but none is in a pattern. Each
// string takes 25 cells, open to fret 24: Image9 is fret 8, eight semitones above E, which is C,
// and Image150 = 6 * 25 is the last fret of string 6. From Image151 on, the number less 151 is the
// fret, as in Image163 for fret 12.
void TestAccessibleNames::fretboardAtStartup_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("Image1") << "Image1"
                            << "String 1 (high E), open: E, not in the pattern";
    QTest::newRow("Image9") << "Image9"
                            << "String 1 (high E), fret 8: C, not in the pattern";
    QTest::newRow("Image150") << "Image150"
                              << "String 6 (low E), fret 24: E, not in the pattern";
    QTest::newRow("nut") << "Image151"
                         << "Nut";
    QTest::newRow("fret 5") << "Image156"
                            << "Fret 5 position marker";
    QTest::newRow("fret 12") << "Image163"
                             << "Fret 12 octave marker";
    QTest::newRow("blank under fret 1") << "Image152"
                                        << "Fret 1, no marker";
    QTest::newRow("blank under the nut") << "Image177"
                                         << "Nut, no marker";
    QTest::newRow("formula row before any View") << "Imagep1"
                                                 << "Interval 1";
    QTest::newRow("formula row end before any View") << "Imagep12"
                                                     << "Interval 7";
}

void TestAccessibleNames::fretboardAtStartup() {
    QFETCH(QString, cell);
    QFETCH(QString, name);
    auto window = makeWindow();
    QCOMPARE(spokenCell(*window, cell), name);
}

void TestAccessibleNames::cellsAreGraphics() {
    auto window = makeWindow();
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window->fretboardCell(9));
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Graphic);
    // The window lists every cell among its children.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    // indexOfChild gives -1 for an interface that is not a child, so zero or more means the cell
    // can be reached from the window.
    QVERIFY(frame->indexOfChild(cell) >= 0);
}

void TestAccessibleNames::afterView_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("C major: Image9 the root C") << kMajor << "C" << false << "Image9"
                                                << "String 1 (high E), fret 8: C, root";
    QTest::newRow("C major: Image1 E, interval 3")
        << kMajor << "C" << false << "Image1"
        << "String 1 (high E), open: E, in the pattern, interval 3";
    // F# lies six semitones above C, so it is decided by the 7th character of the mask, which is
    // 0.
    QTest::newRow("C major: Image3 F# outside the pattern")
        << kMajor << "C" << false << "Image3"
        << "String 1 (high E), fret 2: F#(Gb), not in the pattern";
    // G is seven semitones above C and takes the 8th character, a 1, which is interval 5. The
    // sentence has the same form in numbers as in dots.
    QTest::newRow("C major in numbers: Image4 G, interval 5")
        << kMajor << "C" << true << "Image4"
        << "String 1 (high E), fret 3: G, in the pattern, interval 5";
    // String 6 starts at Image126 = 5 * 25 + 1. With E as the key its open note is the root, so
    // the name says root in place of an interval.
    QTest::newRow("E major: Image126 the low E root") << kMajor << "E" << false << "Image126"
                                                      << "String 6 (low E), open: E, root";
    QTest::newRow("formula row: b3 left out") << kMajor << "C" << false << "Imagep4"
                                              << "Interval b3: not in the pattern";
    QTest::newRow("formula row: 3 taken") << kMajor << "C" << false << "Imagep5"
                                          << "Interval 3: in the pattern";
    QTest::newRow("formula row: root") << kMajor << "G" << true << "Imagep1"
                                       << "Interval 1: in the pattern";
    QTest::newRow("View leaves the nut") << kMajor << "C" << false << "Image151"
                                         << "Nut";
    QTest::newRow("View leaves the markers") << kMajor << "C" << false << "Image175"
                                             << "Fret 24 octave marker";
}

// The first View takes all twelve intervals, so a name left over from it would call every note
// part of the pattern and fail the rows that expect a note or interval left out.
void TestAccessibleNames::afterView() {
    QFETCH(QString, mask);
    QFETCH(QString, key);
    QFETCH(bool, numbers);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    auto window = makeWindow();
    // A first View in another key, so the names must follow the second one.
    test::setMask(*window, "111111111111");
    test::control<QComboBox>(*window, "cboKey")->setEditText("F#(Gb)");
    test::press(*window, "cmdView");

    test::setMask(*window, mask);
    test::control<QComboBox>(*window, "cboKey")->setEditText(key);
    (numbers ? test::control<QRadioButton>(*window, "optNumbers")
             : test::control<QRadioButton>(*window, "optDots"))
        ->setChecked(true);
    QTest::mouseClick(window->findChild<QPushButton*>("cmdView"), Qt::LeftButton);
    // Checked before the name, because a refused View would leave the names of the first one and
    // the comparison would then point at the wrong cause.
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(spokenCell(*window, cell), name);
}

// The last View asks for a pattern in which both checked cells would read differently: in A, the C
// of Image9 is a b3, and the 4th character of the mask is 1. Names that were changed before the
// refusal would therefore show.
void TestAccessibleNames::viewRefusedKeepsTheNames() {
    auto window = makeWindow();
    test::setMask(*window, kMajor);
    test::control<QComboBox>(*window, "cboKey")->setEditText("C");
    test::press(*window, "cmdView");

    // No key, then a missing picture: neither View changes a cell.
    test::control<QComboBox>(*window, "cboKey")->setEditText("");
    test::press(*window, "cmdView");
    // The second refusal depends on this file: the mask set below includes b3 and Numbers is
    // chosen, so View needs the picture that has just been removed.
    QVERIFY(QFile::remove(m_fixture->filePath("b3.bmp")));
    test::control<QComboBox>(*window, "cboKey")->setEditText("A");
    test::setMask(*window, "101101011010");
    test::control<QRadioButton>(*window, "optNumbers")->setChecked(true);
    test::press(*window, "cmdView");
    // One message for each of the two refused Views; the first, successful View adds none.
    QCOMPARE(m_fixture->dialogs().messages.size(), 2);
    QCOMPARE(spokenCell(*window, "Image9"), "String 1 (high E), fret 8: C, root");
    QCOMPARE(spokenCell(*window, "Imagep4"), "Interval b3: not in the pattern");
}

void TestAccessibleNames::editorColumnsSayWhatTheyShow() {
    PatternEditor editor;
    editor.show();
    // isVisible is false for every child of a window that has not been shown, so without this step
    // the list of names would come out empty.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    // What a screen reader meets: the visible cells, column by column.
    auto shownNames = [&editor] {
        QStringList names;
        for (int slot = 1; slot <= 12; ++slot)
            for (int image : {slot, slot + 12, slot + 24}) {
                // Up to three cells share a column, such as Image2, Image14 and Image26 for slot
                // 2. Numbers without a cell are passed over, and two visible cells in one column
                // would make the list longer than the twelve names expected.
                auto* cell = editor.findChild<PictureCell*>(QStringLiteral("Image%1").arg(image));
                if (cell && cell->isVisible())
                    names << spoken(cell);
            }
        return names;
    };
    QStringList expected{"Root, always in the pattern"};
    for (const char* label : {"b2", "2", "b3", "3", "4", "b5", "5", "b6", "6", "b7", "7"})
        expected << QStringLiteral("Interval %1: not chosen").arg(label);
    QCOMPARE(shownNames(), expected);

    test::addButton(editor, 2)->click();
    test::addButton(editor, 5)->click();
    QCOMPARE(spokenCell(editor, "Image14"), "Interval b2: chosen");
    QCOMPARE(spokenCell(editor, "Image17"), "Interval 3: chosen");
    // The list counts from 0 and slots from 1, so slot 2 is entry 1 and slot 5 is entry 4.
    expected[1] = "Interval b2: chosen";
    expected[4] = "Interval 3: chosen";
    QCOMPARE(shownNames(), expected);

    test::removeButton(editor, 2)->click();
    expected[1] = "Interval b2: not chosen";
    QCOMPARE(shownNames(), expected);

    // Numbers: the root's number cell and the chosen number cells speak alike.
    QTest::mouseClick(editor.findChild<QRadioButton*>("optNumbers"), Qt::LeftButton);
    test::addButton(editor, 8)->click();
    QCOMPARE(spokenCell(editor, "Image25"), "Root, always in the pattern");
    QCOMPARE(spokenCell(editor, "Image32"), "Interval 5: chosen");
    // The 3 was added in dots and is no longer chosen after the switch to Numbers; only the 5
    // added since then is.
    expected[4] = "Interval 3: not chosen";
    expected[7] = "Interval 5: chosen";
    QCOMPARE(shownNames(), expected);
}

void TestAccessibleNames::editorButtonsSayWhatTheyDo() {
    PatternEditor editor;
    // Command1 to Command11 add slots 2 to 12 and Command12 to Command22 remove them, so Command14
    // belongs to slot 4, b3. The root in slot 1 has neither.
    const QList<std::pair<const char*, const char*>> buttons{
        {"Command1", "Add b2"},     {"Command6", "Add b5"},     {"Command11", "Add 7"},
        {"Command12", "Remove b2"}, {"Command14", "Remove b3"}, {"Command22", "Remove 7"},
    };
    for (const auto& [name, text] : buttons) {
        auto* button = editor.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QCOMPARE(spoken(button), QString::fromLatin1(text));
        // With no caption to fall back on, the spoken name has to be one given to the button for
        // assistive technology.
        QVERIFY(button->text().isEmpty());
    }
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
