// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/widgets/ScreenRatioWatcher.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace fretloom {

// What tells a window that its ratio may have changed differs between Qt
// releases, so every notice is taken and the ratio itself compared:
// - moved to another screen: QWindow::screenChanged, which reaches the
//   widget as QEvent::ScreenChangeInternal (every Qt 6);
// - the scale of its screen changed: QEvent::DevicePixelRatioChange from Qt
//   6.6 on; before it only the screen says so, by its dots per inch or its
//   geometry in device-independent pixels;
// - screens added or removed: the application's notices; a window on a
//   screen that goes is moved to another one, which screenChanged reports.
ScreenRatioWatcher::ScreenRatioWatcher(QWidget* window)
    : QObject(window), m_window(window), m_ratio(ratioOf(window)) {
    window->installEventFilter(this);
    watchWindowHandle();
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        checkNowAndLater();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenRatioWatcher::checkNowAndLater);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this,
            &ScreenRatioWatcher::checkNowAndLater);
}

double ScreenRatioWatcher::ratioOf(const QWidget* window) {
    return window->devicePixelRatioF();
}

void ScreenRatioWatcher::watchScreen(QScreen* screen) {
    connect(screen, &QScreen::logicalDotsPerInchChanged, this,
            &ScreenRatioWatcher::checkNowAndLater);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this,
            &ScreenRatioWatcher::checkNowAndLater);
    connect(screen, &QScreen::geometryChanged, this, &ScreenRatioWatcher::checkNowAndLater);
}

void ScreenRatioWatcher::watchWindowHandle() {
    if (QWindow* handle = m_window->windowHandle())
        connect(handle, &QWindow::screenChanged, this, &ScreenRatioWatcher::check,
                Qt::UniqueConnection);
}

bool ScreenRatioWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WinIdChange:
        case QEvent::Show:
            watchWindowHandle();
            check();
            break;
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            check();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenRatioWatcher::check() {
    const double now = ratioOf(m_window);
    if (now == m_ratio)
        return;
    m_ratio = now;
    emit ratioChanged(now);
}

void ScreenRatioWatcher::checkNowAndLater() {
    check();
    if (m_laterCheckPending)
        return;
    m_laterCheckPending = true;
    QTimer::singleShot(0, this, [this] {
        m_laterCheckPending = false;
        check();
    });
}

} // namespace fretloom
