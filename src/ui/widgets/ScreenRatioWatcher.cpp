// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/widgets/ScreenRatioWatcher.h"

#include <QEvent>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#endif

namespace fretloom {

// Qt tells the window itself when its ratio may have changed: moved to
// another screen, QEvent::ScreenChangeInternal (a window on a screen that
// goes is moved to another one); the scale of its screen changed,
// QEvent::DevicePixelRatioChange from Qt 6.6 on. Before 6.6 only the screens
// and the application say so, by a screen's dots per inch or geometry in
// device-independent pixels, or screens coming and going.
ScreenRatioWatcher::ScreenRatioWatcher(QWidget* window)
    : QObject(window), m_window(window), m_ratio(window->devicePixelRatioF()) {
    window->installEventFilter(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        checkNowAndLater();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenRatioWatcher::checkNowAndLater);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this,
            &ScreenRatioWatcher::checkNowAndLater);
#endif
}

bool ScreenRatioWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show: // perhaps on another screen than the one it was made on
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
    const double now = m_window->devicePixelRatioF();
    if (now == m_ratio)
        return;
    m_ratio = now;
    emit ratioChanged(now);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)

void ScreenRatioWatcher::watchScreen(QScreen* screen) {
    connect(screen, &QScreen::logicalDotsPerInchChanged, this,
            &ScreenRatioWatcher::checkNowAndLater);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this,
            &ScreenRatioWatcher::checkNowAndLater);
    connect(screen, &QScreen::geometryChanged, this, &ScreenRatioWatcher::checkNowAndLater);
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

#endif

} // namespace fretloom
