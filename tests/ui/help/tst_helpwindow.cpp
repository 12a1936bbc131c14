// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "BuildInfo.h"
#include "support/MainWindowFixture.h"
#include "support/TopLevelWindows.h"
#include "ui/help/HelpWindow.h"
#include "ui/look/WindowLook.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>
#include <optional>

using namespace fretloom;

namespace {

// Lets windows closed with WA_DeleteOnClose go.
QList<HelpWindow*> helpWindows() {
    // A window closed with WA_DeleteOnClose stays among the top-level widgets until its deferred
    // delete runs, so the deletes are processed before the list is taken. Without that,
    // pressHelp() could count a window already closed.
    test::processDeletes();
    return test::topLevelWindows<HelpWindow>();
}

QScrollBar* scrollBar(HelpWindow* help) {
    return help->view()->verticalScrollBar();
}

} // namespace

// Each test drives the real main window through its buttons and looks up the help window
// afterwards among the application's top-level widgets. init() and cleanup() run around every
// test, so no scroll position or open window carries over.
class TestHelpWindow : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void windowSettings();
    void viewSettings();
    void textCannotBeChangedButCanBeCopied();
    void opensAtTheTop();

    void helpTwiceShowsOneWindow();
    void mainWindowStaysUsable();
    void showingAgainKeepsTheScrollPosition();
    void reopenedAfterCloseStartsAtTheTop();
    void exitClosesHelp();
    void closingTheMainWindowClosesHelp();

  private:
    HelpWindow* pressHelp();

    // Declared before m_main, because members are destroyed in reverse order: the main window must
    // go before the fixture that made it. cleanup() keeps the same order.
    std::optional<test::MainWindowFixture> m_fixture;
    std::unique_ptr<MainWindow> m_main;
};

void TestHelpWindow::init() {
    m_fixture.emplace();
    m_main = m_fixture->makeWindow({.show = true});
    QVERIFY(m_main);
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestHelpWindow::cleanup() {
    m_main->close();
    m_main.reset();
    // Help has no parent, so destroying the main window does not delete it. One left open here
    // would make the next test's pressHelp() find two windows and return null.
    for (HelpWindow* help : helpWindows())
        delete help;
    m_fixture.reset();
}

// Returns null unless exactly one help window exists and becomes exposed, so callers check the
// result before using it. A second window therefore fails the calling test too.
HelpWindow* TestHelpWindow::pressHelp() {
    QTest::mouseClick(m_main->findChild<QPushButton*>("cmdHelp"), Qt::LeftButton);
    const QList<HelpWindow*> windows = helpWindows();
    if (windows.size() != 1)
        return nullptr;
    if (!QTest::qWaitForWindowExposed(windows.first()))
        return nullptr;
    return windows.first();
}

void TestHelpWindow::windowSettings() {
    HelpWindow* help = pressHelp();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), "Fretloom Help");
    QCOMPARE(help->size(), QSize(312, 302));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(help->minimumSize(), QSize(312, 302));
    QCOMPARE(help->maximumSize(), QSize(312, 302));
    QVERIFY(help->isWindow());
    QCOMPARE(help->parentWidget(), nullptr);
    QCOMPARE(help->windowType(), Qt::Window);
    const Qt::WindowFlags flags = help->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(help->testAttribute(Qt::WA_DeleteOnClose));
    // QIcon has no equality operator, so both icons are rendered at 32 pixels and their images
    // compared.
    QCOMPARE(help->windowIcon().pixmap(32).toImage(), programIcon().pixmap(32).toImage());
    // The platform's own dialog background, unlike the main window's grey.
    QVERIFY(!help->testAttribute(Qt::WA_SetPalette));
    QCOMPARE(help->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
}

void TestHelpWindow::viewSettings() {
    HelpWindow* help = pressHelp();
    QVERIFY(help);
    QTextBrowser* view = help->view();
    QCOMPARE(help->findChild<QTextBrowser*>("Rtb1"), view);
    // The view begins 8 pixels down and ends at 8 + 289 = 297 of the window's 302, leaving 5
    // below. At 313 wide it reaches one pixel past the window's 312.
    QCOMPARE(view->geometry(), QRect(0, 8, 313, 289));
    QCOMPARE(view->frameShadow(), QFrame::Sunken);
    QVERIFY(view->frameShape() != QFrame::NoFrame);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->lineWrapMode(), QTextEdit::WidgetWidth);
    QVERIFY(view->isReadOnly());
    QVERIFY(!view->openLinks());
    QVERIFY(!view->openExternalLinks());
    // Wrapped at the view's width: nothing scrolls sideways.
    QVERIFY(view->document()->size().width() <= view->viewport()->width());
}

void TestHelpWindow::textCannotBeChangedButCanBeCopied() {
    HelpWindow* help = pressHelp();
    QVERIFY(help);
    QTextBrowser* view = help->view();
    const QString original = view->toPlainText();
    // Gives the paste below something to insert, and makes sure the later clipboard checks can
    // pass only if the copy replaced it.
    QApplication::clipboard()->setText("pasted");

    view->setFocus();
    QTest::keyClicks(view, "typed");
    QTest::keyClick(view, Qt::Key_Return);
    // In an editable view this would take back only the Return, so "typed" would still show up in
    // the comparison.
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view->toPlainText(), original);

    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(
        QStringLiteral("Fretloom v%1 Help").arg(QLatin1String(build::kShortVersion))));
    QVERIFY(QApplication::clipboard()->text().contains("Printing Patterns"));
}

void TestHelpWindow::opensAtTheTop() {
    HelpWindow* help = pressHelp();
    QVERIFY(help);
    // Without text longer than the view, the value would be 0 whatever the window did.
    QVERIFY(scrollBar(help)->maximum() > 0);
    QCOMPARE(scrollBar(help)->value(), 0);
}

void TestHelpWindow::helpTwiceShowsOneWindow() {
    HelpWindow* first = pressHelp();
    QVERIFY(first);
    QCOMPARE(pressHelp(), first);
    // The editor's Help goes the same way.
    test::press(*m_main, "cmdHelp");
    QCOMPARE(helpWindows(), QList<HelpWindow*>({first}));
    QVERIFY(first->isVisible());
}

void TestHelpWindow::mainWindowStaysUsable() {
    HelpWindow* help = pressHelp();
    QVERIFY(help);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(help->windowModality(), Qt::NonModal);

    test::control<QComboBox>(*m_main, "cboKey")->setCurrentText("C");
    // The ones stand at positions 0, 2, 4, 5, 7, 9 and 11 of the twelve, the semitones of a major
    // scale, hence the formula 1234567 below.
    test::setMask(*m_main, "101011010101");
    QTest::mouseClick(m_main->findChild<QPushButton*>("cmdView"), Qt::LeftButton);
    QCOMPARE(test::control<QLineEdit>(*m_main, "txtFormula")->text(), "1234567");
    QCOMPARE(helpWindows(), QList<HelpWindow*>({help}));
    QVERIFY(help->isVisible());
}

void TestHelpWindow::showingAgainKeepsTheScrollPosition() {
    HelpWindow* help = pressHelp();
    QVERIFY(help);
    // Halfway differs from the top, so a reset to 0 would be noticed; a maximum of 1 would halve
    // to 0 and fail the next check.
    const int middle = scrollBar(help)->maximum() / 2;
    QVERIFY(middle > 0);
    scrollBar(help)->setValue(middle);
    QCOMPARE(pressHelp(), help);
    QCOMPARE(scrollBar(help)->value(), middle);
}

void TestHelpWindow::reopenedAfterCloseStartsAtTheTop() {
    // The QPointer turns null once the window is destroyed, which tells deletion from mere hiding.
    QPointer<HelpWindow> first = pressHelp();
    QVERIFY(first);
    // Scrolled to the end first, so a position carried into the new window would show.
    scrollBar(first)->setValue(scrollBar(first)->maximum());
    QVERIFY(first->close());
    test::processDeletes();
    QVERIFY(first.isNull());

    HelpWindow* second = pressHelp();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QVERIFY(scrollBar(second)->maximum() > 0);
    QCOMPARE(scrollBar(second)->value(), 0);
}

void TestHelpWindow::exitClosesHelp() {
    QPointer<HelpWindow> help = pressHelp();
    QVERIFY(help);
    QTest::mouseClick(m_main->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    test::processDeletes();
    QVERIFY(help.isNull());
    // No window of the program is left, so the program ends.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

void TestHelpWindow::closingTheMainWindowClosesHelp() {
    QPointer<HelpWindow> help = pressHelp();
    QVERIFY(help);
    // Takes the close-event path instead of the Exit button. m_main still owns the window, and
    // cleanup() destroys it.
    QVERIFY(m_main->close());
    test::processDeletes();
    QVERIFY(help.isNull());
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
