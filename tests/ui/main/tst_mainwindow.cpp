// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "BuildInfo.h"
#include "core/Fretboard.h"
#include "support/MainWindowFixture.h"
#include "support/PictureFolder.h"
#include "ui/main/MainWindow.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>

using namespace fretloom;
using fretloom::test::PictureFolder;

namespace {

// Character n of a mask stands for the note n - 1 semitones above the root. The ones here are at
// 0, 2, 4, 5, 7, 9 and 11 semitones, the major scale.
const char* const kMajor = "101011010101";

// Lists the picture names of the cells prefix1 to prefixN, so that a whole board can be compared
// in one step. Each cell must exist, because the result of findChild is used without a check.
// Names say nothing of the pixels; tests that care about those look at shown().
QStringList cellPictures(const MainWindow& window, const QString& prefix, int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << window.findChild<PictureCell*>(prefix + QString::number(i))->pictureName();
    return names;
}

} // namespace

// Unlike the editor tests, these take a window that has not been started and call start()
// themselves, so that a failing start-up can be tested and the state before it can be looked at.
class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void startupState();
    void controlsLaidOut_data();
    void controlsLaidOut();
    void fretboardCellsFollowTheModel();
    void tabOrder();
    void viewDrawsMajorInC_data();
    void viewDrawsMajorInC();
    void viewReadsEachPictureOnce();
    void viewTwiceGivesTheSameResult();
    void viewSeesAChangedPictureFile();
    void viewWithoutKnownKey_data();
    void viewWithoutKnownKey();
    void keyAndModeChangeNothingUntilView();
    void missingPictureAtStartup();
    void missingPictureDuringViewChangesNothing();
    void picturesFallBackToProgramFolder();
    void nameLabelShowsPlainText();
    void patternNameIsHeldToItsLength_data();
    void patternNameIsHeldToItsLength();
    void exitAndFrameCloseEndTheWindow();

  private:
    std::unique_ptr<MainWindow> makeWindow(QStringList fallback = {});

    std::optional<test::MainWindowFixture> m_fixture;
};

void TestMainWindow::init() {
    m_fixture.emplace();
}

void TestMainWindow::cleanup() {
    m_fixture.reset();
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow(QStringList fallback) {
    // With load off the fixture leaves start() to the test. The fallback folders are where
    // pictures are looked for when the working folder lacks them.
    return m_fixture->makeWindow({.load = false, .fallbackFolders = fallback});
}

void TestMainWindow::startupState() {
    auto window = makeWindow();
    QVERIFY(window->start());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The title names the version the build gives the program: its major and
    // minor numbers.
    const QString version = QString::fromLatin1(build::kShortVersion);
    // The pattern is anchored at both ends, so exactly two numbers pass: "1.2" does and "1.2.3"
    // does not.
    QVERIFY2(QRegularExpression("^\\d+\\.\\d+$").match(version).hasMatch(), qPrintable(version));
    // The added dot makes the whole minor number count: for "1.2" a full version "1.20.0" would
    // begin with "1.2" but not with "1.2.".
    QVERIFY(QString::fromLatin1(build::kVersion).startsWith(version + '.'));
    QCOMPARE(window->windowTitle(), "Fretloom " + version);
    QCOMPARE(window->size(), QSize(626, 288));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(224, 224, 224));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    // The expected names come from the same model the window draws from, so this checks that each
    // cell got its own picture and not which picture the model chose.
    for (int cell = 1; cell <= fretboard::kCells; ++cell)
        QCOMPARE(window->fretboardCell(cell)->pictureName(),
                 QString::fromLatin1(fretboard::startupPicture(cell)));
    QCOMPARE(cellPictures(*window, "Imagep", 12), QStringList(12, QString()));
    QVERIFY(window->findChild<PictureCell*>("Imagep1")->shown().isNull());

    QCOMPARE(test::control<QComboBox>(*window, "cboKey")->currentText(), QString());
    // An index of -1 means that no entry is chosen. An editable box can show no text and still
    // have a full list.
    QCOMPARE(test::control<QComboBox>(*window, "cboKey")->currentIndex(), -1);
    QVERIFY(test::control<QRadioButton>(*window, "optDots")->isChecked());
    QVERIFY(!test::control<QRadioButton>(*window, "optNumbers")->isChecked());
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), QString());
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), QString());
    QVERIFY(test::control<QLineEdit>(*window, "txtFormula")->isReadOnly());
    QCOMPARE(window->pattern().mask, QString());
    QCOMPARE(window->pattern().name, QString());
    // The pattern is a value of the window, in no hidden field: every text
    // field the window holds is one the user sees.
    const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
    QVERIFY(!fields.isEmpty());
    for (const QLineEdit* field : fields)
        QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
    QVERIFY(test::control<QPushButton>(*window, "cmdPrint")->isEnabled());
    // This asks the window for its own focus child, which is set even when the window is not the
    // active one.
    QCOMPARE(window->focusWidget(), window->findChild<QPushButton*>("cmdView"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());

    QStringList keys;
    for (int i = 0; i < test::control<QComboBox>(*window, "cboKey")->count(); ++i)
        keys << test::control<QComboBox>(*window, "cboKey")->itemText(i);
    // The order matters as well as the names: the entries rise by a semitone from C at index 0,
    // and tests choose keys by index.
    QCOMPARE(keys, QStringList({"C", "C#(Db)", "D", "D#(Eb)", "E", "F", "F#(Gb)", "G", "G#(Ab)",
                                "A", "A#(Bb)", "B"}));
    QVERIFY(test::control<QComboBox>(*window, "cboKey")->isEditable());
}

void TestMainWindow::controlsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    const QString viewTip = "View the selected pattern.";
    QTest::newRow("txtKey") << "txtKey" << QRect(24, 176, 33, 17) << "Key:"
                            << "";
    // The text column stays empty for the key box and the formula field because the test compares
    // text only for buttons and labels.
    QTest::newRow("cboKey") << "cboKey" << QRect(64, 176, 73, 21) << ""
                            << "Select the key.";
    QTest::newRow("lblPattern") << "lblPattern" << QRect(256, 176, 73, 17) << "Pattern:"
                                << "";
    QTest::newRow("lblView") << "lblView" << QRect(24, 208, 65, 17) << "View Using:"
                             << "";
    QTest::newRow("optDots") << "optDots" << QRect(96, 208, 49, 17) << "Dots"
                             << "";
    QTest::newRow("optNumbers") << "optNumbers" << QRect(152, 208, 65, 17) << "Numbers"
                                << "";
    QTest::newRow("lblFormula") << "lblFormula" << QRect(256, 208, 73, 17) << "Formula:"
                                << "";
    QTest::newRow("txtFormula") << "txtFormula" << QRect(328, 208, 225, 19) << ""
                                << "";
    // The ampersand marks the letter used with Alt, as in "&View" for Alt+V, and is part of the
    // text compared. Open, View and Save share one tool tip.
    QTest::newRow("cmdOpen") << "cmdOpen" << QRect(8, 248, 81, 33) << "&Open" << viewTip;
    QTest::newRow("cmdView") << "cmdView" << QRect(96, 248, 81, 33) << "&View" << viewTip;
    QTest::newRow("cmdSave") << "cmdSave" << QRect(184, 248, 81, 33) << "&Save" << viewTip;
    QTest::newRow("cmdPrint") << "cmdPrint" << QRect(272, 248, 81, 33) << "&Print"
                              << "Print the selected pattern.";
    QTest::newRow("Custom") << "Custom" << QRect(360, 248, 81, 33) << "&Custom"
                            << "Input your own custom pattern.";
    QTest::newRow("cmdHelp") << "cmdHelp" << QRect(448, 248, 81, 33) << "&Help"
                             << "View the help file.";
    QTest::newRow("cmdExit") << "cmdExit" << QRect(536, 248, 81, 33) << "E&xit"
                             << "End the application.";
    // The twelve cells of the pattern row stand 24 pixels apart but are 25 wide, so neighbours
    // share one column of pixels. The last starts at 328 + 24 * 11 = 592 and ends at 617, inside
    // the window's width of 626.
    for (int k = 1; k <= 12; ++k)
        QTest::newRow(qPrintable(QString("Imagep%1").arg(k)))
            << QString("Imagep%1").arg(k) << QRect(328 + 24 * (k - 1), 176, 25, 17) << ""
            << "";
}

void TestMainWindow::controlsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    // The window is not started here, so the controls must have their places, texts and tips
    // before any picture is read.
    auto window = makeWindow();
    QWidget* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->toolTip(), toolTip);
    // QAbstractButton covers the radio buttons as well as the push buttons. Other controls fall
    // through without a text check.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->isFlat());
    }
}

void TestMainWindow::fretboardCellsFollowTheModel() {
    auto window = makeWindow();
    QVERIFY(window->start());
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        auto* widget = window->findChild<PictureCell*>(QString("Image%1").arg(cell));
        QVERIFY(widget);
        // The name "ImageN" and fretboardCell(N) must lead to the same widget, as tests use both
        // ways to reach a cell.
        QCOMPARE(widget, window->fretboardCell(cell));
        const fretboard::Rect r = fretboard::cellRect(cell);
        // A cell takes its picture's size: 24 x 16 pictures in the 25 x 17 grid.
        QCOMPARE(widget->pos(), QPoint(r.left, r.top));
        // The expected size follows the picture and not the grid. Cell 151 has one of its own, 9
        // by 97; cells whose grid width is 9 stay 9 wide, and the rest are 24 wide, one less than
        // the grid.
        const QSize picture = cell == 151 ? QSize(9, 97) : QSize(r.width == 9 ? 9 : 24, 16);
        QCOMPARE(widget->size(), picture);
    }
    auto* name = test::control<QLabel>(*window, "lblPatName");
    // 313 is half the window's width of 626, so the label is centred across the window.
    QCOMPARE(name->geometry().center().x(), 313);
    QCOMPARE(name->y(), 136);
    QCOMPARE(name->font().weight(), QFont::Bold);
    QCOMPARE(name->font().pixelSize(), 16); // 12 points at the layout's 96 pixels an inch
    QVERIFY(name->alignment() & Qt::AlignHCenter);
}

void TestMainWindow::tabOrder() {
    auto window = makeWindow();
    QVERIFY(window->start());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget*>("cmdView"));

    QStringList visited;
    // There are ten stops, so the eleventh Tab must come back to the first, cmdExit, which proves
    // that the cycle is closed. optNumbers is not among them because Tab enters a group of radio
    // buttons at the checked one.
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The key box's text part takes the focus on behalf of the box.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : QString());
    }
    QCOMPARE(visited,
             QStringList({"cmdExit", "cmdPrint", "Custom", "optDots", "txtFormula", "cmdHelp",
                          "cboKey", "cmdOpen", "cmdSave", "cmdView", "cmdExit"}));
}

void TestMainWindow::viewDrawsMajorInC_data() {
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("image1");
    QTest::addColumn<QString>("image2");
    QTest::addColumn<QString>("image9");
    // In C the open E of cell 1 is the third, the F of cell 2 the fourth and the C of cell 9 the
    // root. In dots mode the root has its own picture, "o.bmp", and other scale notes share
    // "dot.bmp".
    QTest::newRow("dots") << false
                          << QStringList{"o.bmp",     "space.bmp", "dot.bmp",   "space.bmp",
                                         "dot.bmp",   "dot.bmp",   "space.bmp", "dot.bmp",
                                         "space.bmp", "dot.bmp",   "space.bmp", "dot.bmp"}
                          << "dot.bmp"
                          << "dot.bmp"
                          << "o.bmp";
    // In numbers mode each note has the picture of its degree, so the row spells out 1 to 7 with
    // blanks at the five notes outside the scale.
    QTest::newRow("numbers") << true
                             << QStringList{"1.bmp",     "space.bmp", "2.bmp",     "space.bmp",
                                            "3.bmp",     "4.bmp",     "space.bmp", "5.bmp",
                                            "space.bmp", "6.bmp",     "space.bmp", "7.bmp"}
                             << "3.bmp"
                             << "4.bmp"
                             << "1.bmp";
}

void TestMainWindow::viewDrawsMajorInC() {
    QFETCH(bool, numbers);
    QFETCH(QStringList, row);
    QFETCH(QString, image1);
    QFETCH(QString, image2);
    QFETCH(QString, image9);
    auto window = makeWindow();
    QVERIFY(window->start());
    test::setMask(*window, kMajor);
    test::setName(*window, "Major");
    test::control<QComboBox>(*window, "cboKey")->setCurrentIndex(0);
    QTest::mouseClick(numbers ? test::control<QRadioButton>(*window, "optNumbers")
                              : test::control<QRadioButton>(*window, "optDots"),
                      Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>("cmdView"), Qt::LeftButton);

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(cellPictures(*window, "Imagep", 12), row);
    QCOMPARE(window->fretboardCell(1)->pictureName(), image1);
    QCOMPARE(window->fretboardCell(2)->pictureName(), image2);
    // Cell 3 is F sharp at fret 2, which is not in C major, so it is blank in both modes.
    QCOMPARE(window->fretboardCell(3)->pictureName(), "space.bmp");
    for (int cell : {9, 27, 134})
        QCOMPARE(window->fretboardCell(cell)->pictureName(), image9);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1234567");
    QVERIFY(!window->fretboardCell(9)->shown().isNull());
    // View touches neither the pattern, the nut nor the markers.
    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(window->pattern().name, "Major");
    // Cells from 151 on must still have their start-up pictures; View draws notes in the cells
    // before them.
    for (int cell = 151; cell <= fretboard::kCells; ++cell)
        QCOMPARE(window->fretboardCell(cell)->pictureName(),
                 QString::fromLatin1(fretboard::startupPicture(cell)));
}

void TestMainWindow::viewReadsEachPictureOnce() {
    auto window = makeWindow();
    QVERIFY(window->start());
    test::checkEachPictureReadOncePerView(*window, m_fixture->loader());
}

void TestMainWindow::viewTwiceGivesTheSameResult() {
    auto window = makeWindow();
    QVERIFY(window->start());
    test::setMask(*window, "100101010010");
    test::control<QComboBox>(*window, "cboKey")->setEditText("A#(Bb)");
    test::press(*window, "cmdView");
    const QStringList first =
        cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12);
    const QString text = test::control<QLineEdit>(*window, "txtFormula")->text();
    // The second press starts from a board that is already drawn and a formula that is already
    // filled. A View that added to the old text instead of replacing it would double "1b345b7".
    test::press(*window, "cmdView");
    QCOMPARE(cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12), first);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), text);
    QCOMPARE(text, "1b345b7");
}

void TestMainWindow::viewSeesAChangedPictureFile() {
    auto window = makeWindow();
    QVERIFY(window->start());
    test::setMask(*window, kMajor);
    test::control<QComboBox>(*window, "cboKey")->setEditText("C");
    test::press(*window, "cmdView");
    // The open E is drawn with "dot.bmp", whose pixel at (11, 1) is white in the fixture's folder.
    // The same pixel is read again after the file has been swapped for a red one of equal size.
    QCOMPARE(window->fretboardCell(1)->shown().toImage().pixelColor(11, 1), QColor(Qt::white));

    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m_fixture->filePath("dot.bmp"), "BMP"));
    // View has to read the file anew. A picture kept from the first View would still be white
    // here, under an unchanged name.
    test::press(*window, "cmdView");
    QCOMPARE(window->fretboardCell(1)->shown().toImage().pixelColor(11, 1), QColor(Qt::red));
}

void TestMainWindow::viewWithoutKnownKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mask");
    QTest::newRow("empty key, no pattern ever loaded") << ""
                                                       << "";
    QTest::newRow("empty key") << "" << kMajor;
    QTest::newRow("typed text") << "H" << kMajor;
    QTest::newRow("part of a key name") << "C#(D" << kMajor;
}

void TestMainWindow::viewWithoutKnownKey() {
    QFETCH(QString, key);
    QFETCH(QString, mask);
    auto window = makeWindow();
    QVERIFY(window->start());
    // A successful View comes first, so there is a drawn board and the formula "1b22" to lose.
    // Against a blank start-up board an unwanted clearing would go unnoticed.
    test::setMask(*window, "111000000000");
    test::control<QComboBox>(*window, "cboKey")->setEditText("D");
    test::press(*window, "cmdView");
    const QStringList before =
        cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12);

    // The mask is changed as well, so a View that went on in spite of the unknown key would draw
    // something different from the first one.
    test::setMask(*window, mask);
    test::control<QComboBox>(*window, "cboKey")->setEditText(key);
    test::press(*window, "cmdView");

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(m_fixture->dialogs().messages[0].title, "No Key Selected");
    QCOMPARE(m_fixture->dialogs().messages[0].text, "You must select a key!");
    QCOMPARE(m_fixture->dialogs().messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12), before);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1b22");
    // The rejected text stays in the box, so the user can correct it.
    QCOMPARE(test::control<QComboBox>(*window, "cboKey")->currentText(), key);
}

void TestMainWindow::keyAndModeChangeNothingUntilView() {
    auto window = makeWindow();
    QVERIFY(window->start());
    test::setMask(*window, kMajor);
    test::control<QComboBox>(*window, "cboKey")->setCurrentIndex(0);
    test::press(*window, "cmdView");
    const QStringList before =
        cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12);
    window->show();
    // Index 5 is F. Both inputs of View now differ from what is drawn, and the pictures and the
    // formula must still be those of C in dots.
    test::control<QComboBox>(*window, "cboKey")->setCurrentIndex(5);
    QTest::mouseClick(test::control<QRadioButton>(*window, "optNumbers"), Qt::LeftButton);
    QVERIFY(test::control<QRadioButton>(*window, "optNumbers")->isChecked());
    QCOMPARE(cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12), before);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1234567");
}

void TestMainWindow::missingPictureAtStartup() {
    // The file has to go before the window is started, because start-up is the step that must
    // fail.
    QVERIFY(QFile::remove(m_fixture->filePath("mark2.bmp")));
    auto window = makeWindow();
    QVERIFY(!window->start());
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains("\"mark2.bmp\""));
    // The message names the folder as well as the file, which tells the user where the picture was
    // expected.
    QVERIFY(m_fixture->dialogs().messages[0].text.contains(m_fixture->path()));
    QVERIFY(!window->isVisible());

    // A file that is there but is no picture fails the same way.
    QFile broken(m_fixture->filePath("mark2.bmp"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes the bytes to disk, so the second window finds a file with content that is not
    // a picture and not an empty one.
    broken.close();
    auto second = makeWindow();
    QVERIFY(!second->start());
    // Both windows report to the same fixture, so the count runs on: one message from each failed
    // start.
    QCOMPARE(m_fixture->dialogs().messages.size(), 2);
}

void TestMainWindow::missingPictureDuringViewChangesNothing() {
    auto window = makeWindow();
    QVERIFY(window->start());
    test::setMask(*window, kMajor);
    test::control<QComboBox>(*window, "cboKey")->setEditText("C");
    test::press(*window, "cmdView");
    const QStringList before =
        cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12);

    QVERIFY(QFile::remove(m_fixture->filePath("b3.bmp")));
    // The fourth character of this mask is the flat third, so in numbers mode View needs the
    // removed "b3.bmp". In dots mode the file would not be needed, which is why the mode is
    // switched too.
    test::setMask(*window, "101101011010");
    test::control<QComboBox>(*window, "cboKey")->setEditText("A");
    test::control<QRadioButton>(*window, "optNumbers")->setChecked(true);
    test::press(*window, "cmdView");

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains("\"b3.bmp\""));
    // Cells whose new pictures could be read must not have changed either. View therefore has to
    // have every picture in hand before it touches the first cell, and the formula has to wait as
    // well.
    QCOMPARE(cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12), before);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1234567");
}

void TestMainWindow::picturesFallBackToProgramFolder() {
    PictureFolder programFolder;
    QTemporaryDir emptyWorkingDir;
    // Moves the working folder away from the fixture's pictures into an empty one, so a successful
    // start can only have used the fallback folder.
    QDir::setCurrent(emptyWorkingDir.path());
    auto window = makeWindow({programFolder.path()});
    QVERIFY(window->start());
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QVERIFY(!window->fretboardCell(151)->shown().isNull());

    // A picture in the working folder is preferred to the program's own.
    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Only this one picture is put in the working folder. The choice is made file by file: the
    // root in cell 9 turns red, while "dot.bmp" for cell 1 still comes from the fallback folder.
    QVERIFY(red.save(QDir(emptyWorkingDir.path()).filePath("o.bmp"), "BMP"));
    test::setMask(*window, kMajor);
    test::control<QComboBox>(*window, "cboKey")->setEditText("C");
    test::press(*window, "cmdView");
    QCOMPARE(window->fretboardCell(9)->shown().toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(window->fretboardCell(1)->pictureName(), "dot.bmp");
    QVERIFY(!window->fretboardCell(1)->shown().isNull());
}

void TestMainWindow::nameLabelShowsPlainText() {
    auto window = makeWindow();
    // A label left to detect the format itself would take a name such as "<b>x</b>" for markup. As
    // plain text it is shown just as it is written.
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->textFormat(), Qt::PlainText);
}

void TestMainWindow::exitAndFrameCloseEndTheWindow() {
    auto window = makeWindow();
    QVERIFY(window->start());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    QVERIFY(!window->isVisible());

    // A fresh window is needed because the first has been closed by Exit. This one is closed as by
    // its frame, and close() also reports that nothing refused it.
    auto second = makeWindow();
    QVERIFY(second->start());
    second->show();
    QVERIFY(second->close());
    QVERIFY(!second->isVisible());
}

void TestMainWindow::patternNameIsHeldToItsLength_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("held");
    // Exactly 24 characters, the longest name that is kept whole. One more character is cut off at
    // the end, so the last row must give this same text back.
    const QString name24 = "Twenty-four characters!!";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("24 characters") << name24 << name24;
    QTest::newRow("25 characters") << name24 + "x" << name24;
}

void TestMainWindow::patternNameIsHeldToItsLength() {
    QFETCH(QString, given);
    QFETCH(QString, held);
    auto window = makeWindow();
    // The cut belongs to the window's setter and not to an input field, so any caller gets it. The
    // mask passes through unchanged.
    window->setPattern({"101011010101", given});
    QCOMPARE(window->pattern(), (CurrentPattern{.mask = "101011010101", .name = held}));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
