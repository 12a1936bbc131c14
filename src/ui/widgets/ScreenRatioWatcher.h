// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Follows the device pixel ratio a top-level window is drawn at, which is that
// of the screen it stands on. The ratio changes when the window moves to
// another screen, when the user changes a screen's scale, and when screens
// come and go; a window that draws its pictures for the ratio draws them again
// on ratioChanged.

#include <QObject>
#include <QtGlobal>

class QWidget;
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
class QScreen;
#endif

namespace fretloom {

class ScreenRatioWatcher : public QObject {
    Q_OBJECT
  public:
    // Watches `window`, which owns the watcher.
    explicit ScreenRatioWatcher(QWidget* window);

    // The ratio last found: the one the window's pictures are drawn for.
    double ratio() const { return m_ratio; }

  public slots:
    // Compares the window's ratio with the last one found and reports a change.
    void check();

  signals:
    void ratioChanged(double ratio);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_window;
    double m_ratio;

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    void watchScreen(QScreen* screen);
    // A screen's own notices may come before the window's ratio follows, so
    // the window is checked once more when the event loop has settled.
    void checkNowAndLater();

    bool m_laterCheckPending = false;
#endif
};

} // namespace fretloom
