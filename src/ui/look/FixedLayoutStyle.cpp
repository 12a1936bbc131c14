// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/look/FixedLayoutStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace fretloom {

namespace {

constexpr char kFixedLayout[] = "fretloomFixedLayout";
constexpr double kLayoutDpi = 96.0;

} // namespace

int FixedLayoutStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (!isInFixedLayout(widget))
        return value;
    // The style scales its sizes by the resolution of the font they go with.
    const double dpi = option ? option->fontMetrics.fontDpi() : widget->logicalDpiX();
    if (dpi <= kLayoutDpi)
        return value;
    return static_cast<int>(std::lround(value * kLayoutDpi / dpi));
}

void FixedLayoutStyle::useFor(QWidget* window) {
    window->setProperty(kFixedLayout, true);
    if (qobject_cast<FixedLayoutStyle*>(QApplication::style()))
        return;
    // The same style as before, with its own instance behind this one; the
    // application takes ownership of the new style.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new FixedLayoutStyle(base));
}

bool FixedLayoutStyle::isInFixedLayout(const QWidget* widget) {
    return widget && widget->window()->property(kFixedLayout).toBool();
}

} // namespace fretloom
