// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/look/FixedLayoutStyle.h"

#include "ui/look/WindowLook.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace fretloom {

FixedLayoutStyle::FixedLayoutStyle(QStyle* base, QList<const QMetaObject*> fixedLayoutWindows)
    : QProxyStyle(base), m_fixedLayoutWindows(std::move(fixedLayoutWindows)) {}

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

void FixedLayoutStyle::install(QList<const QMetaObject*> fixedLayoutWindows) {
    if (qobject_cast<FixedLayoutStyle*>(QApplication::style()))
        return;
    // The same style as before, with its own instance behind this one; the
    // application takes ownership of the new style.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new FixedLayoutStyle(base, std::move(fixedLayoutWindows)));
}

bool FixedLayoutStyle::isInFixedLayout(const QWidget* widget) const {
    if (!widget)
        return false;
    const QMetaObject* window = widget->window()->metaObject();
    return std::any_of(m_fixedLayoutWindows.cbegin(), m_fixedLayoutWindows.cend(),
                       [window](const QMetaObject* kind) { return window->inherits(kind); });
}

} // namespace fretloom
