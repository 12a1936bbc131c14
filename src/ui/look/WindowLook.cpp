// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/look/WindowLook.h"

#include "ui/icon/BoltPainting.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace fretloom {

namespace {

QFont sansSerif(double pointSize) {
    QFont font;
    // Liberation Sans comes with the program's dependencies; asking for it
    // first spares the font matcher a search for a face that is not there.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

QFont dialogFont() {
    return sansSerif(8.0);
}

QFont boldFont(double pointSize) {
    QFont font = sansSerif(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

void useGreyBackground(QWidget* window) {
    window->setAutoFillBackground(true);
    const char* className = window->metaObject()->className();
    // A class of Qt's own would turn every window of that kind grey: such a
    // window gets a palette of its own.
    if (!QByteArrayView(className).startsWith("fretloom::")) {
        QPalette grey = window->palette();
        grey.setColor(QPalette::Window, kWindowGrey);
        window->setPalette(grey);
        return;
    }
    // The grey is given to the window's class once, through the application,
    // so every window of the class and every control in it share one palette.
    // The style keys its cached pictures by palette: a palette made for each
    // new window would fill the pixmap cache anew every time an editor opens.
    if (QApplication::palette(className).color(QPalette::Window) != kWindowGrey) {
        QPalette grey = QGuiApplication::palette();
        grey.setColor(QPalette::Window, kWindowGrey);
        // Marked as set nowhere, the palette is taken as it stands, not
        // resolved into a fresh copy for each window.
        grey.setResolveMask(0);
        QApplication::setPalette(grey, className);
    }
}

QIcon programIcon() {
    // Drawn once and shared: a new icon for each window would give its
    // pictures new keys in the pixmap cache every time a window opens. The
    // pictures go with the application, not after it.
    static QIcon icon;
    if (icon.isNull()) {
        for (int size : {16, 32, 48, 64})
            icon.addPixmap(QPixmap::fromImage(drawBoltIcon(size)));
        qAddPostRoutine([] { icon = QIcon(); });
    }
    return icon;
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2);
}

} // namespace fretloom
