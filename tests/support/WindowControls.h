// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#pragma once

// Reaching a window's controls by their object names, and pressing them as a
// user does.

#include <QAbstractButton>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

namespace fretloom::test {

template <typename T = QWidget> T* control(const QWidget& window, const QString& name) {
    return window.findChild<T*>(name);
}

inline void click(QWidget* widget) {
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      QPoint(widget->width() / 2, widget->height() / 2));
}

// Presses a button as its access key or the space bar does, also while its
// window is not shown.
inline void press(const QWidget& window, const QString& button) {
    auto* found = control<QAbstractButton>(window, button);
    QVERIFY2(found, qPrintable(button));
    QVERIFY2(found->isEnabled(), qPrintable(button));
    found->click();
}

} // namespace fretloom::test
