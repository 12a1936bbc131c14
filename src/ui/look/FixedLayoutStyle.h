// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The desktop's style with its sizes taken at 96 pixels an inch inside the
// windows laid out in fixed pixels. A style grows its option circles, frames
// and arrows with the font resolution; in a fixed layout they would push the
// captions out of their boxes. Other windows (message boxes, file dialogs,
// tooltips) keep the style's sizes as they are.

#include <QProxyStyle>

class QWidget;

namespace fretloom {

class FixedLayoutStyle : public QProxyStyle {
    Q_OBJECT
  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Marks a window as laid out in fixed pixels, and puts the style in front
    // of the application's own the first time.
    static void useFor(QWidget* window);

    // True for a widget inside a window marked by useFor.
    static bool isInFixedLayout(const QWidget* widget);
};

} // namespace fretloom
