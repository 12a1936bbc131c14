// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Opens and closes the editor (Custom, then Cancel) and the help window (Help,
// then its close box) many times in one process, each window shown and
// painted, and reports how much resident memory grew per 1,000 cycles after
// the first ones. Runs on whatever platform QT_QPA_PLATFORM names.
// Usage: bench_window_cycles [CYCLES [WARM-UP [editor|help]]]

#include "BenchMainWindow.h"
#include "app/ApplicationLook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

// Resident memory in bytes, from the kernel's account of this process.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// Counts the paint events each top-level window receives.
class PaintWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            lastPainted = watched;
        return false;
    }
    QObject* lastPainted = nullptr;
};

// Runs the event loop, deleting closed windows as the loop would, until the
// condition holds; gives up after ten seconds.
bool waitUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QWidget* visibleWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

struct Cycle {
    const char* what;
    const char* button; // on the main window
    const char* window; // the window it opens
    std::function<void(QWidget*)> close;
};

// One window opened and closed CYCLES times; prints its memory growth.
bool measure(QWidget& main, PaintWatch& watch, const Cycle& cycle, int cycles, int warmUp) {
    auto* open = main.findChild<QPushButton*>(QLatin1String(cycle.button));
    if (!open)
        return false;
    double atWarmUp = 0;
    for (int i = 1; i <= cycles; ++i) {
        watch.lastPainted = nullptr;
        open->click();
        QPointer<QWidget> window;
        if (!waitUntil([&] {
                window = visibleWindow(QLatin1String(cycle.window));
                return window && watch.lastPainted == window;
            })) {
            std::fprintf(stderr, "%s: cycle %d, the window was not shown\n", cycle.what, i);
            return false;
        }
        cycle.close(window);
        if (!waitUntil([&] { return window.isNull(); })) {
            std::fprintf(stderr, "%s: cycle %d, the window stayed\n", cycle.what, i);
            return false;
        }
        if (i == warmUp)
            atWarmUp = residentBytes();
    }
    const double atEnd = residentBytes();
    const double mb = 1024.0 * 1024.0;
    std::printf("%s: %.3f MB per 1,000 cycles (resident %.1f MB after %d cycles, %.1f MB "
                "after %d)\n",
                cycle.what, (atEnd - atWarmUp) / mb / (cycles - warmUp) * 1000.0, atWarmUp / mb,
                warmUp, atEnd / mb, cycles);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int warmUp = argc > 2 ? std::atoi(argv[2]) : 100;
    if (cycles <= warmUp || warmUp < 1)
        return EXIT_FAILURE;

    fretloom::setApplicationLook();

    fretloom::bench::BenchMainWindow bench;
    fretloom::MainWindow& window = bench.window;
    if (!window.start())
        return EXIT_FAILURE;
    PaintWatch watch;
    app.installEventFilter(&watch);
    window.show();
    if (!waitUntil([&] { return watch.lastPainted == &window; }))
        return EXIT_FAILURE;

    std::printf("platform %s, %d cycles, growth counted after %d\n",
                qPrintable(QGuiApplication::platformName()), cycles, warmUp);
    const Cycle editor{"editor", "Custom", "frmCustom", [](QWidget* w) {
                           w->findChild<QPushButton*>(QStringLiteral("CustomCancel"))->click();
                       }};
    const Cycle help{"help window", "cmdHelp", "frmHelp", [](QWidget* w) { w->close(); }};
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const bool ok =
        (only == QLatin1String("help") || measure(window, watch, editor, cycles, warmUp)) &&
        (only == QLatin1String("editor") || measure(window, watch, help, cycles, warmUp));
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
