// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// The grey background and the window icon are made once and shared, so that a
// window opened again and again finds the style's cached pictures under the
// keys it left there, instead of adding new ones each time.

#include "app/ApplicationLook.h"
#include "support/MainWindowFixture.h"
#include "ui/editor/PatternEditor.h"
#include "ui/help/HelpWindow.h"
#include "ui/look/FixedLayoutStyle.h"
#include "ui/look/WindowLook.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>
#include <optional>

namespace fretloom {

// A window class of the program's own, as the editor is, given the grey
// with the application's look.
class GreyTestWindow : public QWidget {
    Q_OBJECT
  public:
    explicit GreyTestWindow(bool controlsFirst) {
        if (controlsFirst)
            addControls();
        setAutoFillBackground(true);
        if (!controlsFirst)
            addControls();
    }

    QLabel* label = nullptr;
    QRadioButton* option = nullptr;
    QPushButton* button = nullptr;

  private:
    void addControls() {
        label = new QLabel(QStringLiteral("Label"), this);
        label->setGeometry(0, 0, 120, 20);
        option = new QRadioButton(QStringLiteral("Option"), this);
        option->setGeometry(0, 20, 120, 20);
        button = new QPushButton(QStringLiteral("Button"), this);
        button->setGeometry(0, 40, 120, 30);
        resize(160, 80);
    }
};

} // namespace fretloom

using namespace fretloom;

namespace {

QWidget* visibleWindow(const char* name) {
    test::processDeletes();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

// The keys under which the style caches what it draws for a window and its controls.
QList<qint64> paletteKeys(const QWidget* window) {
    QList<qint64> keys{window->palette().cacheKey()};
    for (const QWidget* child : window->findChildren<QWidget*>())
        keys << child->palette().cacheKey();
    return keys;
}

} // namespace

class TestWindowLook : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void greyReachesLabelsAndOptions_data();
    void greyReachesLabelsAndOptions();
    void windowsOfOneClassShareOnePalette();
    void otherWindowsKeepTheirColours();
    void iconIsDrawnOnce();
    void reopenedWindowsReuseTheirLook_data();
    void reopenedWindowsReuseTheirLook();
    void windowsLeaveTheApplicationAlone_data();
    void windowsLeaveTheApplicationAlone();
};

void TestWindowLook::initTestCase() {
    setApplicationLook();
    useGreyBackground(GreyTestWindow::staticMetaObject);
}

void TestWindowLook::greyReachesLabelsAndOptions_data() {
    QTest::addColumn<bool>("controlsFirst");
    QTest::newRow("controls made after the grey") << false;
    QTest::newRow("controls made before the grey") << true;
}

void TestWindowLook::greyReachesLabelsAndOptions() {
    QFETCH(bool, controlsFirst);
    GreyTestWindow window(controlsFirst);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.autoFillBackground());
    for (const QWidget* widget :
         {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.label),
          static_cast<QWidget*>(window.option)})
        QCOMPARE(widget->palette().color(QPalette::Window), kWindowGrey);
    // On screen: the window's grey shows beside, and through, the label and the option.
    const QImage shot = window.grab().toImage();
    for (const QPoint& spot : {QPoint(150, 70), QPoint(115, 10), QPoint(115, 30)})
        QCOMPARE(shot.pixelColor(spot), kWindowGrey);
}

void TestWindowLook::windowsOfOneClassShareOnePalette() {
    QList<qint64> first;
    {
        GreyTestWindow window(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first = paletteKeys(&window);
    }
    GreyTestWindow second(false);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QCOMPARE(paletteKeys(&second), first);
}

void TestWindowLook::otherWindowsKeepTheirColours() {
    const QColor standard = QApplication::palette().color(QPalette::Window);
    QVERIFY(standard != kWindowGrey);
    // The grey of the program's classes leaves Qt's own as they were.
    QWidget other;
    QPushButton button;
    QCOMPARE(other.palette().color(QPalette::Window), standard);
    QCOMPARE(button.palette().color(QPalette::Window), standard);
    // A grey program window leaves the windows of other classes as they were.
    GreyTestWindow grey(false);
    QWidget after;
    QCOMPARE(after.palette().color(QPalette::Window), standard);
    QCOMPARE(QApplication::palette().color(QPalette::Window), standard);
}

void TestWindowLook::iconIsDrawnOnce() {
    const QIcon first = programIcon();
    QVERIFY(!first.isNull());
    QCOMPARE(programIcon().cacheKey(), first.cacheKey());
    QWidget a;
    QWidget b;
    a.setWindowIcon(programIcon());
    b.setWindowIcon(programIcon());
    QCOMPARE(a.windowIcon().cacheKey(), b.windowIcon().cacheKey());
}

// The editor and the help window, opened from the main window and closed
// again, come back with the palettes and icon they had the first time.
void TestWindowLook::reopenedWindowsReuseTheirLook_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("editor") << "Custom"
                            << "frmCustom";
    QTest::newRow("help window") << "cmdHelp"
                                 << "frmHelp";
}

void TestWindowLook::reopenedWindowsReuseTheirLook() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    test::MainWindowFixture fixture;
    const std::unique_ptr<MainWindow> made = fixture.makeWindow({.show = true});
    QVERIFY(made);
    MainWindow& main = *made;
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* open = main.findChild<QPushButton*>(button);
    QVERIFY(open);

    QList<qint64> palettes;
    qint64 icon = 0;
    for (int round = 1; round <= 3; ++round) {
        open->click();
        QPointer<QWidget> shown = visibleWindow(qPrintable(window));
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        if (round == 1) {
            palettes = paletteKeys(shown);
            icon = shown->windowIcon().cacheKey();
        } else {
            QCOMPARE(paletteKeys(shown), palettes);
            QCOMPARE(shown->windowIcon().cacheKey(), icon);
        }
        QCOMPARE(icon, programIcon().cacheKey());
        shown->close();
        test::processDeletes();
        QVERIFY(shown.isNull());
    }
}

// The look is the application's, set at start: building a window changes
// neither the application's style nor any palette.
void TestWindowLook::windowsLeaveTheApplicationAlone_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"main window", "editor", "help window"})
        QTest::newRow(window) << window;
}

void TestWindowLook::windowsLeaveTheApplicationAlone() {
    QFETCH(QString, window);
    // The application as it stands before the look is set: the desktop's
    // style, and no class palettes (a new application palette drops them).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(!qobject_cast<FixedLayoutStyle*>(QApplication::style()));
    const QPalette standard = QApplication::palette();
    QPalette other = standard;
    other.setColor(QPalette::ToolTipBase, Qt::yellow);
    QApplication::setPalette(other);
    QApplication::setPalette(standard);
    // Replaced, the style would be deleted: a guarded pointer says so.
    const QPointer<QStyle> style = QApplication::style();
    const QList<const char*> kinds{"fretloom::MainWindow", "fretloom::PatternEditor",
                                   "fretloom::HelpView",   "fretloom::GreyCaption",
                                   "fretloom::GreyOption"};
    QList<qint64> palettes;
    for (const char* kind : kinds)
        palettes << QApplication::palette(kind).cacheKey();
    QVERIFY(QApplication::palette("fretloom::MainWindow").color(QPalette::Window) != kWindowGrey);
    {
        test::FakeDialogs dialogs;
        PictureLoader loader(QStringList{});
        test::RecordingPrinter printer;
        std::unique_ptr<QWidget> built;
        if (window == "main window")
            built = std::make_unique<MainWindow>(AppServices{dialogs, loader, printer});
        else if (window == "editor")
            built = std::make_unique<PatternEditor>();
        else
            built = std::make_unique<HelpWindow>();
        built->ensurePolished();
        QVERIFY(style && QApplication::style() == style);
        for (qsizetype i = 0; i < kinds.size(); ++i)
            QVERIFY2(QApplication::palette(kinds[i]).cacheKey() == palettes[i], kinds[i]);
    }
    test::processDeletes();
    setApplicationLook();
    useGreyBackground(GreyTestWindow::staticMetaObject);
}

QTEST_MAIN(TestWindowLook)
#include "tst_windowlook.moc"
