// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Screens of different scales side by side, as on a laptop at 150 % or 200 %
// beside a monitor at 100 %: Qt's offscreen platform makes them from a screen
// list this test writes, or, run by twoscreens_x_test.sh, an X server gives
// three monitors side by side and Qt their scales, as a desktop that scales
// each monitor does. On each screen the main window and the editor show,
// pixel for pixel, what they show when the program runs on one screen of that
// scale alone, and they follow when moved from one screen to another. The
// one-screen pictures come from this same test program, run again on one
// screen scaled with QT_SCALE_FACTOR as the single-scale tests are. A window
// opened from the main window opens on the main window's screen.

#include "core/Fretboard.h"
#include "support/EditorControls.h"
#include "support/MainWindowFixture.h"
#include "support/PictureFolder.h"
#include "support/TopLevelWindows.h"
#include "ui/editor/PatternEditor.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

using namespace fretloom;
using fretloom::test::PictureFolder;

namespace {

// Name, left edge and device pixel ratio of each screen, left to right.
struct ScreenPlace {
    const char* name;
    int left;
    double ratio;
};
constexpr ScreenPlace kScreens[] = {
    {"monitor", 0, 1.0}, {"laptop", 1920, 1.5}, {"tablet", 3840, 2.0}};

QByteArray screenList() {
    QByteArray json = "{\"screens\": [";
    for (const ScreenPlace& screen : kScreens) {
        if (screen.left > 0)
            json += ", ";
        json += QStringLiteral("{\"name\": \"%1\", \"x\": %2, \"y\": 0, \"width\": 1920, "
                               "\"height\": 1080, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, "
                               "\"dpr\": %3}")
                    .arg(QLatin1String(screen.name))
                    .arg(screen.left)
                    .arg(screen.ratio)
                    .toLatin1();
    }
    return json + "]}";
}

// Set when the screens come from an X server rather than from the list.
bool screensFromX() {
    return qEnvironmentVariable("FRETLOOM_SCREENS") == "x11";
}

// The screens from left to right, whatever their platform calls them.
QList<QScreen*> screensLeftToRight() {
    QList<QScreen*> screens = QGuiApplication::screens();
    std::sort(screens.begin(), screens.end(), [](const QScreen* a, const QScreen* b) {
        return a->geometry().x() < b->geometry().x();
    });
    return screens;
}

QScreen* screenNamed(const QString& name) {
    const QList<QScreen*> screens = screensLeftToRight();
    if (screens.size() != qsizetype(std::size(kScreens)))
        return nullptr;
    for (std::size_t i = 0; i < std::size(kScreens); ++i)
        if (name == QLatin1String(kScreens[i].name))
            return screens[int(i)];
    return nullptr;
}

// This test's name for the screen a window stands on.
QString placeOf(const QWidget* window) {
    const int index = int(screensLeftToRight().indexOf(window->screen()));
    return index >= 0 && index < int(std::size(kScreens)) ? QString(kScreens[index].name)
                                                          : window->screen()->name();
}

// The pixels alone, whatever ratio they were shown at.
QImage rgb(const QImage& image) {
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// A picture of the user's own with a pattern that shows how it was scaled:
// one colour a pixel in stripes, another in its @2x file.
void writeUsersPicture(const QString& path, int scale, const QColor& colour) {
    QImage image(24 * scale, 16 * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, (x + y) % 3 ? colour : QColor(Qt::white));
    if (!image.save(path, "BMP"))
        qFatal("cannot write %s", qPrintable(path));
}

// What the program draws in a window, without Qt's push buttons and key box.
// Qt 6.4's style draws their bevels once, at the highest ratio of any screen,
// and Qt then fits them: they differ from a one-screen run whatever the
// program does.
QImage drawnByTheProgram(const QWidget* window, QImage image) {
    const double ratio = window->devicePixelRatioF();
    QPainter painter(&image);
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!qobject_cast<const QPushButton*>(control) && !qobject_cast<const QComboBox*>(control))
            continue;
        const QRectF place(control->geometry());
        painter.fillRect(QRectF(place.topLeft() * ratio, place.size() * ratio)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1),
                         Qt::magenta);
    }
    return image;
}

// Places a shown window in the middle of a screen, as a user drags it there.
void moveOnto(QWidget* window, const QString& screenName) {
    const QRect area = screenNamed(screenName)->geometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

// The main window and the editor of one run: the program's own pictures, a
// picture of the user's with its @2x file ("3.bmp") and one without ("b7.bmp"),
// a chromatic pattern viewed in Numbers, the editor in Numbers with a few
// intervals added.
class Scene {
  public:
    Scene() {
        writeUsersPicture(QDir(m_working.path()).filePath("3.bmp"), 1, Qt::red);
        writeUsersPicture(QDir(m_working.path()).filePath("3@2x.bmp"), 2, Qt::blue);
        writeUsersPicture(QDir(m_working.path()).filePath("b7.bmp"), 1, Qt::darkGreen);
    }

    // Starts the main window on `screen`, views the pattern and opens the
    // editor. False when a step went wrong.
    bool start(QScreen* screen) {
        m_window = m_fixture.makeWindow({.load = false, .fallbackFolders = {m_program.path()}});
        m_window->setScreen(screen);
        if (!m_window->start())
            return false;
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()) || !view())
            return false;
        m_window->findChild<QPushButton*>("Custom")->click();
        const QList<PatternEditor*> editors = test::topLevelWindows<PatternEditor>(true);
        if (editors.size() != 1)
            return false;
        m_editor = editors.first();
        if (!QTest::qWaitForWindowExposed(m_editor))
            return false;
        // An X server makes it the active window, with the caret in its
        // name field, a moment later: every picture is taken after that.
        if (screensFromX() && !QTest::qWaitForWindowActive(m_editor))
            return false;
        m_editor->findChild<QRadioButton*>("optNumbers")->click();
        for (int slot : {3, 5, 11, 12})
            test::addButton(*m_editor, slot)->click();
        return true;
    }

    bool view() {
        test::setMask(*m_window, "111111111111");
        m_window->findChild<QComboBox*>("cboKey")->setEditText("A");
        m_window->findChild<QRadioButton*>("optNumbers")->setChecked(true);
        m_window->findChild<QPushButton*>("cmdView")->click();
        return m_fixture.dialogs().messages.isEmpty();
    }

    MainWindow* window() const { return m_window.get(); }
    PatternEditor* editor() const { return m_editor; }
    PictureLoader& loader() { return m_fixture.loader(); }

  private:
    test::MainWindowFixture m_fixture{PictureFolder::Sizes::WithDoubleSize};
    PictureFolder m_program{PictureFolder::Sizes::WithDoubleSize};
    QTemporaryDir m_working;
    test::CurrentFolder m_inWorking{m_working.path()};
    std::unique_ptr<MainWindow> m_window;
    PatternEditor* m_editor = nullptr;
};

// Run on one screen: saves what the two windows show as main.png and editor.png.
// On an X server the editor is the active window, with the caret in its name
// field: shown steadily, it is the same in every picture taken.
void holdTheCaret() {
    QApplication::setCursorFlashTime(0);
}

// Run on the X server's monitors: the same, opened on the monitor named.
int saveOneScreenRun(const QString& folder, const QString& screenName = {}) {
    Scene scene;
    if (!scene.start(screenName.isEmpty() ? QGuiApplication::primaryScreen()
                                          : screenNamed(screenName)))
        return 1;
    const bool saved = scene.window()->grab().toImage().save(folder + "/main.png") &&
                       scene.editor()->grab().toImage().save(folder + "/editor.png");
    return saved ? 0 : 1;
}

} // namespace

class TestTwoScreens : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();

    void eachScreenHasItsOwnRatio();
    void windowsOpenOnTheMainWindowsScreen_data();
    void windowsOpenOnTheMainWindowsScreen();
    void windowsDrawForTheScreenTheyStandOn_data();
    void windowsDrawForTheScreenTheyStandOn();
    void aMoveReadsNoFile();
    void aMoveKeepsAPictureThatCannotBeReadNow();
    void cellsPaintForTheRatioTheirWindowHasNow();

  private:
    // What the windows show on one screen of each scale, from runs of their own.
    struct Shown {
        QImage main;
        QImage editor;
    };
    void compareWith(const QString& screenName, const Scene& scene, const QString& when);

    QTemporaryDir m_runs;
    QHash<QString, Shown> m_oneScreen;
    // From Qt 6.6 the offscreen platform draws every window at 1, whatever
    // its screen says; there windows cannot be moved between scales, and the
    // X server's screens prove it instead.
    bool m_windowsTakeTheirScreensRatio = false;
};

void TestTwoScreens::initTestCase() {
    QWidget probe;
    probe.resize(100, 100);
    moveOnto(&probe, "laptop");
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    m_windowsTakeTheirScreensRatio = probe.devicePixelRatioF() == 1.5;
    if (screensFromX())
        QVERIFY2(m_windowsTakeTheirScreensRatio, "a window on the X server's second screen is "
                                                 "not drawn at its ratio");
    for (const ScreenPlace& screen : kScreens) {
        const QString folder = m_runs.filePath(screen.name);
        QVERIFY(QDir().mkpath(folder));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QStringList arguments = {"--one-screen-run", folder};
        if (screensFromX()) {
            // Once Qt scales any screen, it draws text unhinted on all of
            // them, the 100 % one too, as no run on one screen at 100 % does:
            // there the windows are opened on the same monitors instead.
            arguments << screen.name;
        } else {
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            environment.insert("QT_SCALE_FACTOR", QString::number(screen.ratio));
        }
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        const Shown shown{rgb(QImage(folder + "/main.png")), rgb(QImage(folder + "/editor.png"))};
        QCOMPARE(shown.main.size(), QSize(626, 288) * screen.ratio);
        QCOMPARE(shown.editor.size(), QSize(394, 280) * screen.ratio);
        m_oneScreen.insert(screen.name, shown);
    }
}

void TestTwoScreens::eachScreenHasItsOwnRatio() {
    for (const ScreenPlace& place : kScreens) {
        QScreen* screen = screenNamed(place.name);
        QVERIFY2(screen, place.name);
        QCOMPARE(screen->devicePixelRatio(), place.ratio);
    }
    // The application's ratio is the highest of any screen's: no window may draw by it.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

// The editor and the help window open centred on the screen the main window
// stands on, where the user is working, whichever screen that is.
void TestTwoScreens::windowsOpenOnTheMainWindowsScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("first screen") << "monitor";
    QTest::newRow("second screen") << "laptop";
    QTest::newRow("third screen") << "tablet";
}

void TestTwoScreens::windowsOpenOnTheMainWindowsScreen() {
    QFETCH(QString, screen);
    test::MainWindowFixture fixture;
    auto window = fixture.makeWindow({.load = false});
    window->setScreen(screenNamed(screen));
    QVERIFY(window->start());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(placeOf(window.get()), screen);

    window->findChild<QPushButton*>("Custom")->click();
    window->findChild<QPushButton*>("cmdHelp")->click();
    const QList<PatternEditor*> editors = test::topLevelWindows<PatternEditor>(true);
    const QList<HelpWindow*> help = test::topLevelWindows<HelpWindow>(true);
    QCOMPARE(editors.size(), 1);
    QCOMPARE(help.size(), 1);
    const QList<QWidget*> opened = {editors.first(), help.first()};
    const QRect area = screenNamed(screen)->availableGeometry();
    for (QWidget* other : opened) {
        QVERIFY(QTest::qWaitForWindowExposed(other));
        QCOMPARE(placeOf(other), screen);
        // Placed before it is shown, when it has no frame yet.
        QCOMPARE(other->pos(), area.topLeft() + QPoint((area.width() - other->width()) / 2,
                                                       (area.height() - other->height()) / 2));
    }
}

void TestTwoScreens::compareWith(const QString& screenName, const Scene& scene,
                                 const QString& when) {
    const Shown& expected = m_oneScreen[screenName];
    const struct {
        const char* what;
        QWidget* window;
        const QImage& image;
    } windows[] = {{"main window", scene.window(), expected.main},
                   {"editor", scene.editor(), expected.editor}};
    for (const auto& window : windows) {
        QCOMPARE(placeOf(window.window), screenName);
        const QImage shown = drawnByTheProgram(window.window, rgb(window.window->grab().toImage()));
        if (shown != drawnByTheProgram(window.window, window.image)) {
            const QString saved = m_runs.filePath(
                QStringLiteral("%1 %2 on %3.png").arg(window.what, when, screenName));
            shown.save(saved);
            QFAIL(qPrintable(QStringLiteral("the %1 %2 differs from a run on one screen like "
                                            "%3; it is saved as %4")
                                 .arg(window.what, when, screenName, saved)));
        }
    }
}

void TestTwoScreens::windowsDrawForTheScreenTheyStandOn_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("100 % to 150 %") << "monitor"
                                    << "laptop";
    QTest::newRow("150 % to 100 %") << "laptop"
                                    << "monitor";
    QTest::newRow("100 % to 200 %") << "monitor"
                                    << "tablet";
    QTest::newRow("200 % to 150 %") << "tablet"
                                    << "laptop";
}

void TestTwoScreens::windowsDrawForTheScreenTheyStandOn() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    if (!m_windowsTakeTheirScreensRatio)
        QSKIP("this Qt's offscreen platform draws a window at 1 on any screen");
    Scene scene;
    QVERIFY(scene.start(screenNamed(from)));
    // The editor opens on the main window's screen, drawn for it.
    QCOMPARE(placeOf(scene.editor()), from);
    compareWith(from, scene, "at first");
    if (QTest::currentTestFailed())
        return;

    moveOnto(scene.window(), to);
    moveOnto(scene.editor(), to);
    QTRY_COMPARE(placeOf(scene.window()), to);
    QTRY_COMPARE(placeOf(scene.editor()), to);
    QCoreApplication::processEvents();
    compareWith(to, scene, "moved");
    if (QTest::currentTestFailed())
        return;

    // A View on the new screen draws for it as well.
    QVERIFY(scene.view());
    compareWith(to, scene, "viewed again");
}

// Moving reads no file: each cell holds its picture as View read it and
// paints what suits the new ratio, the program's pictures drawn once for it
// however many cells show them.
void TestTwoScreens::aMoveReadsNoFile() {
    if (!m_windowsTakeTheirScreensRatio)
        QSKIP("this Qt's offscreen platform draws a window at 1 on any screen");
    Scene scene;
    QVERIFY(scene.start(screenNamed("monitor")));
    const int reads = scene.loader().readCount();
    moveOnto(scene.window(), "laptop");
    QTRY_COMPARE(placeOf(scene.window()), QString("laptop"));
    QCOMPARE(scene.loader().readCount(), reads);
    QCOMPARE(scene.window()->fretboardCell(1)->shown().devicePixelRatio(), 1.5);
    // Cells that show the same picture share it.
    QCOMPARE(scene.window()->fretboardCell(1)->shown().cacheKey(),
             scene.window()->fretboardCell(13)->shown().cacheKey());
}

// A picture that has become unreadable since it was shown keeps showing,
// fitted by Qt; nothing is read or reported, and what each cell stands for stays.
void TestTwoScreens::aMoveKeepsAPictureThatCannotBeReadNow() {
    if (!m_windowsTakeTheirScreensRatio)
        QSKIP("this Qt's offscreen platform draws a window at 1 on any screen");
    Scene scene;
    QVERIFY(scene.start(screenNamed("monitor")));
    const PictureCell* users = nullptr;
    for (int cell = 1; cell <= 150 && !users; ++cell)
        if (scene.window()->fretboardCell(cell)->pictureName() == "b7.bmp")
            users = scene.window()->fretboardCell(cell);
    QVERIFY(users);
    const qint64 before = users->shown().cacheKey();
    QFile broken("b7.bmp");
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    moveOnto(scene.window(), "tablet");
    QTRY_COMPARE(placeOf(scene.window()), QString("tablet"));
    QCOMPARE(users->pictureName(), QString("b7.bmp"));
    QCOMPARE(users->shown().cacheKey(), before);
    QCOMPARE(users->size(), QSize(24, 16));
    // The program's own pictures are drawn for the new screen all the same.
    QCOMPARE(scene.window()->fretboardCell(fretboard::kNutCell)->shown().devicePixelRatio(), 2.0);
}

// Only moves can be made on this platform. The other changes of a window's
// ratio, a screen's scale changed by the user or screens coming and going,
// are stood in for by a window given another screen before it is shown,
// which Qt tells it nothing of: its cells paint for the ratio it has when
// they are painted, whatever told it, or nothing did.
void TestTwoScreens::cellsPaintForTheRatioTheirWindowHasNow() {
    test::MainWindowFixture fixture;
    PictureFolder program{PictureFolder::Sizes::WithDoubleSize};
    QTemporaryDir working;
    test::CurrentFolder inWorking{working.path()};
    auto window = fixture.makeWindow({.load = false, .fallbackFolders = {program.path()}});
    window->setScreen(screenNamed("monitor"));
    QVERIFY(window->start());
    PictureCell* nut = window->fretboardCell(fretboard::kNutCell);
    QCOMPARE(nut->shown().devicePixelRatio(), 1.0);
    window->setScreen(screenNamed("laptop"));
    QCOMPARE(window->devicePixelRatioF(), 1.5);
    QCOMPARE(nut->shown().devicePixelRatio(), 1.5);
    QCOMPARE(rgb(nut->grab().toImage()), rgb(test::artworkImage("nut.bmp", 1.5)));
    window->setScreen(screenNamed("tablet"));
    QCOMPARE(rgb(nut->grab().toImage()), rgb(QImage(program.filePath("nut@2x.bmp"))));
}

int main(int argc, char* argv[]) {
    // A run of its own, on the one screen its environment gives it.
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "--one-screen-run") == 0) {
        QApplication app(argc, argv);
        holdTheCaret();
        return saveOneScreenRun(QString::fromLocal8Bit(argv[2]),
                                argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    }
    QTemporaryDir screens;
    if (!screensFromX()) {
        const QString list = screens.filePath("screens.json");
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly) || file.write(screenList()) < 0)
            qFatal("cannot write the screen list");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(list));
    }
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    holdTheCaret();
    TestTwoScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twoscreens.moc"
