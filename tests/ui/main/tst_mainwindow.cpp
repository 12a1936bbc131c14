// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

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
#include <QTest>

#include <memory>
#include <optional>

using namespace fretloom;
using fretloom::test::PictureFolder;

namespace {

const char* const kMajor = "101011010101";

QStringList cellPictures(const Form1& window, const QString& prefix, int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << window.findChild<PictureCell*>(prefix + QString::number(i))->pictureName();
    return names;
}

} // namespace

class TestForm1 : public QObject {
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
    void exitAndFrameCloseEndTheWindow();

  private:
    std::unique_ptr<Form1> makeWindow(QStringList fallback = {});

    std::optional<test::MainWindowFixture> m_fixture;
};

void TestForm1::init() {
    m_fixture.emplace();
}

void TestForm1::cleanup() {
    m_fixture.reset();
}

std::unique_ptr<Form1> TestForm1::makeWindow(QStringList fallback) {
    return m_fixture->makeWindow({.load = false, .fallbackFolders = fallback});
}

void TestForm1::startupState() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QCOMPARE(window->windowTitle(), "Fretloom 4.0");
    QCOMPARE(window->size(), QSize(626, 288));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(224, 224, 224));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    for (int cell = 1; cell <= fretboard::kCells; ++cell)
        QCOMPARE(window->fretboardCell(cell)->pictureName(),
                 QString::fromLatin1(fretboard::startupPicture(cell)));
    QCOMPARE(cellPictures(*window, "Imagep", 12), QStringList(12, QString()));
    QVERIFY(window->findChild<PictureCell*>("Imagep1")->pixmap().isNull());

    QCOMPARE(window->cboKey()->currentText(), QString());
    QCOMPARE(window->cboKey()->currentIndex(), -1);
    QVERIFY(window->optDots()->isChecked());
    QVERIFY(!window->optNumbers()->isChecked());
    QCOMPARE(window->lblPatName()->text(), QString());
    QCOMPARE(window->txtFormula()->text(), QString());
    QVERIFY(window->txtFormula()->isReadOnly());
    QCOMPARE(window->Text1()->text(), QString());
    QCOMPARE(window->Text2()->text(), QString());
    QVERIFY(!window->Text1()->isVisible());
    QVERIFY(!window->Text2()->isVisible());
    QCOMPARE(window->Text2()->maxLength(), 24);
    QVERIFY(window->cmdPrint()->isEnabled());
    QCOMPARE(window->focusWidget(), window->findChild<QPushButton*>("cmdView"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());

    QStringList keys;
    for (int i = 0; i < window->cboKey()->count(); ++i)
        keys << window->cboKey()->itemText(i);
    QCOMPARE(keys, QStringList({"C", "C#(Db)", "D", "D#(Eb)", "E", "F", "F#(Gb)", "G", "G#(Ab)",
                                "A", "A#(Bb)", "B"}));
    QVERIFY(window->cboKey()->isEditable());
}

void TestForm1::controlsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    const QString viewTip = "View the selected pattern.";
    QTest::newRow("txtKey") << "txtKey" << QRect(24, 176, 33, 17) << "Key:"
                            << "";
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
    QTest::newRow("Text1") << "Text1" << QRect(168, 240, 153, 19) << ""
                           << "";
    QTest::newRow("Text2") << "Text2" << QRect(360, 240, 161, 19) << ""
                           << "";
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
    for (int k = 1; k <= 12; ++k)
        QTest::newRow(qPrintable(QString("Imagep%1").arg(k)))
            << QString("Imagep%1").arg(k) << QRect(328 + 24 * (k - 1), 176, 25, 17) << ""
            << "";
}

void TestForm1::controlsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    auto window = makeWindow();
    QWidget* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->toolTip(), toolTip);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->isFlat());
    }
}

void TestForm1::fretboardCellsFollowTheModel() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        auto* widget = window->findChild<PictureCell*>(QString("Image%1").arg(cell));
        QVERIFY(widget);
        QCOMPARE(widget, window->fretboardCell(cell));
        const fretboard::Rect r = fretboard::cellRect(cell);
        // A cell takes its picture's size: 24 x 16 pictures in the 25 x 17 grid.
        QCOMPARE(widget->pos(), QPoint(r.left, r.top));
        const QSize picture = cell == 151 ? QSize(9, 97) : QSize(r.width == 9 ? 9 : 24, 16);
        QCOMPARE(widget->size(), picture);
    }
    auto* name = window->lblPatName();
    QCOMPARE(name->geometry().center().x(), 313);
    QCOMPARE(name->y(), 136);
    QCOMPARE(name->font().weight(), QFont::Bold);
    QCOMPARE(name->font().pointSize(), 12);
    QVERIFY(name->alignment() & Qt::AlignHCenter);
}

void TestForm1::tabOrder() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget*>("cmdView"));

    QStringList visited;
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

void TestForm1::viewDrawsMajorInC_data() {
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("image1");
    QTest::addColumn<QString>("image2");
    QTest::addColumn<QString>("image9");
    QTest::newRow("dots") << false
                          << QStringList{"o.bmp",     "space.bmp", "dot.bmp",   "space.bmp",
                                         "dot.bmp",   "dot.bmp",   "space.bmp", "dot.bmp",
                                         "space.bmp", "dot.bmp",   "space.bmp", "dot.bmp"}
                          << "dot.bmp"
                          << "dot.bmp"
                          << "o.bmp";
    QTest::newRow("numbers") << true
                             << QStringList{"1.bmp",     "space.bmp", "2.bmp",     "space.bmp",
                                            "3.bmp",     "4.bmp",     "space.bmp", "5.bmp",
                                            "space.bmp", "6.bmp",     "space.bmp", "7.bmp"}
                             << "3.bmp"
                             << "4.bmp"
                             << "1.bmp";
}

void TestForm1::viewDrawsMajorInC() {
    QFETCH(bool, numbers);
    QFETCH(QStringList, row);
    QFETCH(QString, image1);
    QFETCH(QString, image2);
    QFETCH(QString, image9);
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->Text1()->setText(kMajor);
    window->Text2()->setText("Major");
    window->cboKey()->setCurrentIndex(0);
    QTest::mouseClick(numbers ? window->optNumbers() : window->optDots(), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>("cmdView"), Qt::LeftButton);

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(cellPictures(*window, "Imagep", 12), row);
    QCOMPARE(window->fretboardCell(1)->pictureName(), image1);
    QCOMPARE(window->fretboardCell(2)->pictureName(), image2);
    QCOMPARE(window->fretboardCell(3)->pictureName(), "space.bmp");
    for (int cell : {9, 27, 134})
        QCOMPARE(window->fretboardCell(cell)->pictureName(), image9);
    QCOMPARE(window->txtFormula()->text(), "1234567");
    QVERIFY(!window->fretboardCell(9)->pixmap().isNull());
    // View touches neither the pattern, the nut nor the markers.
    QCOMPARE(window->Text1()->text(), kMajor);
    QCOMPARE(window->Text2()->text(), "Major");
    for (int cell = 151; cell <= fretboard::kCells; ++cell)
        QCOMPARE(window->fretboardCell(cell)->pictureName(),
                 QString::fromLatin1(fretboard::startupPicture(cell)));
}

void TestForm1::viewReadsEachPictureOnce() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    QCOMPARE(m_fixture->loader().readCount(), 6);
    window->Text1()->setText("111111111111");
    window->cboKey()->setEditText("E");
    window->optNumbers()->setChecked(true);
    window->cmdView_Click();
    QCOMPARE(m_fixture->loader().readCount(), 6 + 12);
    window->optDots()->setChecked(true);
    window->Text1()->setText(kMajor);
    window->cmdView_Click();
    QCOMPARE(m_fixture->loader().readCount(), 6 + 12 + 3);
    // Cells showing the same picture share one pixmap.
    QCOMPARE(window->fretboardCell(2)->pixmap().cacheKey(),
             window->fretboardCell(4)->pixmap().cacheKey());
}

void TestForm1::viewTwiceGivesTheSameResult() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->Text1()->setText("100101010010");
    window->cboKey()->setEditText("A#(Bb)");
    window->cmdView_Click();
    const QStringList first =
        cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12);
    const QString text = window->txtFormula()->text();
    window->cmdView_Click();
    QCOMPARE(cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12), first);
    QCOMPARE(window->txtFormula()->text(), text);
    QCOMPARE(text, "1b345b7");
}

void TestForm1::viewSeesAChangedPictureFile() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->Text1()->setText(kMajor);
    window->cboKey()->setEditText("C");
    window->cmdView_Click();
    QCOMPARE(window->fretboardCell(1)->pixmap().toImage().pixelColor(11, 1), QColor(Qt::white));

    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m_fixture->filePath("dot.bmp"), "BMP"));
    window->cmdView_Click();
    QCOMPARE(window->fretboardCell(1)->pixmap().toImage().pixelColor(11, 1), QColor(Qt::red));
}

void TestForm1::viewWithoutKnownKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mask");
    QTest::newRow("empty key, no pattern ever loaded") << ""
                                                       << "";
    QTest::newRow("empty key") << "" << kMajor;
    QTest::newRow("typed text") << "H" << kMajor;
    QTest::newRow("part of a key name") << "C#" << kMajor;
}

void TestForm1::viewWithoutKnownKey() {
    QFETCH(QString, key);
    QFETCH(QString, mask);
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->Text1()->setText("111000000000");
    window->cboKey()->setEditText("D");
    window->cmdView_Click();
    const QStringList before =
        cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12);

    window->Text1()->setText(mask);
    window->cboKey()->setEditText(key);
    window->cmdView_Click();

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(m_fixture->dialogs().messages[0].title, "No Key Selected");
    QCOMPARE(m_fixture->dialogs().messages[0].text, "You must select a key!");
    QCOMPARE(m_fixture->dialogs().messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12), before);
    QCOMPARE(window->txtFormula()->text(), "1b22");
    QCOMPARE(window->cboKey()->currentText(), key);
}

void TestForm1::keyAndModeChangeNothingUntilView() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->Text1()->setText(kMajor);
    window->cboKey()->setCurrentIndex(0);
    window->cmdView_Click();
    const QStringList before =
        cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12);
    window->show();
    window->cboKey()->setCurrentIndex(5);
    QTest::mouseClick(window->optNumbers(), Qt::LeftButton);
    QVERIFY(window->optNumbers()->isChecked());
    QCOMPARE(cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12), before);
    QCOMPARE(window->txtFormula()->text(), "1234567");
}

void TestForm1::missingPictureAtStartup() {
    QVERIFY(QFile::remove(m_fixture->filePath("mark2.bmp")));
    auto window = makeWindow();
    QVERIFY(!window->Form_Load());
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains("\"mark2.bmp\""));
    QVERIFY(m_fixture->dialogs().messages[0].text.contains(m_fixture->path()));
    QVERIFY(!window->isVisible());

    // A file that is there but is no picture fails the same way.
    QFile broken(m_fixture->filePath("mark2.bmp"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    auto second = makeWindow();
    QVERIFY(!second->Form_Load());
    QCOMPARE(m_fixture->dialogs().messages.size(), 2);
}

void TestForm1::missingPictureDuringViewChangesNothing() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->Text1()->setText(kMajor);
    window->cboKey()->setEditText("C");
    window->cmdView_Click();
    const QStringList before =
        cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12);

    QVERIFY(QFile::remove(m_fixture->filePath("b3.bmp")));
    window->Text1()->setText("101101011010");
    window->cboKey()->setEditText("A");
    window->optNumbers()->setChecked(true);
    window->cmdView_Click();

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains("\"b3.bmp\""));
    QCOMPARE(cellPictures(*window, "Image", 177) + cellPictures(*window, "Imagep", 12), before);
    QCOMPARE(window->txtFormula()->text(), "1234567");
}

void TestForm1::picturesFallBackToProgramFolder() {
    PictureFolder programFolder;
    QTemporaryDir emptyWorkingDir;
    QDir::setCurrent(emptyWorkingDir.path());
    auto window = makeWindow({programFolder.path()});
    QVERIFY(window->Form_Load());
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QVERIFY(!window->fretboardCell(151)->pixmap().isNull());

    // A picture in the working folder is preferred to the program's own.
    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(QDir(emptyWorkingDir.path()).filePath("o.bmp"), "BMP"));
    window->Text1()->setText(kMajor);
    window->cboKey()->setEditText("C");
    window->cmdView_Click();
    QCOMPARE(window->fretboardCell(9)->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(window->fretboardCell(1)->pictureName(), "dot.bmp");
    QVERIFY(!window->fretboardCell(1)->pixmap().isNull());
}

void TestForm1::nameLabelShowsPlainText() {
    auto window = makeWindow();
    QCOMPARE(window->lblPatName()->textFormat(), Qt::PlainText);
}

void TestForm1::exitAndFrameCloseEndTheWindow() {
    auto window = makeWindow();
    QVERIFY(window->Form_Load());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    QVERIFY(!window->isVisible());

    auto second = makeWindow();
    QVERIFY(second->Form_Load());
    second->show();
    QVERIFY(second->close());
    QVERIFY(!second->isVisible());
}

QTEST_MAIN(TestForm1)
#include "tst_mainwindow.moc"
