// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The desktop's style with its sizes taken at the layout's pixels an inch
// inside the windows laid out in fixed pixels. A style grows its option circles, frames
// and arrows with the font resolution; in a fixed layout they would push the
// captions out of their boxes. Other windows (message boxes, file dialogs,
// tooltips) keep the style's sizes as they are.

#include <QList>
#include <QProxyStyle>

class QWidget;

namespace fretloom {

class FixedLayoutStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // The style over a base style, for the windows of the given classes.
    FixedLayoutStyle(QStyle* base, QList<const QMetaObject*> fixedLayoutWindows);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Puts the style in front of the application's own, for the windows of
    // the given classes; where it already stands there, nothing changes.
    static void install(QList<const QMetaObject*> fixedLayoutWindows);

    // True for a widget inside a window of one of the style's classes.
    bool isInFixedLayout(const QWidget* widget) const;

  private:
    QList<const QMetaObject*> m_fixedLayoutWindows;
};

} // namespace fretloom
