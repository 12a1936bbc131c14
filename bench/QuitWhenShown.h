// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#pragma once

// Every start-up bench ends at the same point: its window on the screen and
// painted. On X that is after the server maps the window and asks for its
// first paint, which comes some turns of the event loop after show(); quitting
// at the first idle turn would stop some benches before that and others after.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace fretloom::bench {

class QuitWhenShown : public QObject {
  public:
    explicit QuitWhenShown(QWidget& window) : m_window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget paints the exposed window while the event is handled,
        // so the quit waits for the next turn of the loop.
        if (event->type() == QEvent::Expose && watched == m_window.windowHandle() &&
            m_window.windowHandle()->isExposed() && !m_quitting) {
            m_quitting = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

  private:
    QWidget& m_window;
    bool m_quitting = false;
};

} // namespace fretloom::bench
