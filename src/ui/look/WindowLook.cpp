// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/look/WindowLook.h"

#include "ui/icon/BoltPainting.h"
#include "ui/widgets/GreyControls.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace fretloom {

namespace {

QFont sansSerif(double pointSize) {
    QFont font;
    // Liberation Sans comes with the program's dependencies; asking for it
    // first spares the font matcher a search for a face that is not there.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(layoutPixels(pointSize));
    return font;
}

// The grey with its text colour, in every state a label or option can be in.
QPalette greyPalette(QPalette palette) {
    palette.setColor(QPalette::Window, kWindowGrey);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, kTextOnGrey);
    return palette;
}

// Black ink on white paper for what is written in a text view, in every state.
QPalette paperTextPalette(QPalette palette) {
    palette.setColor(QPalette::Base, kPaper);
    palette.setColor(QPalette::Text, kInk);
    return palette;
}

// A whole window of black ink on white paper.
QPalette paperPalette(QPalette palette) {
    palette = paperTextPalette(palette);
    palette.setColor(QPalette::Window, kPaper);
    palette.setColor(QPalette::WindowText, kInk);
    return palette;
}

// The palette the theme gives the nearest kind of widget a class derives
// from (labels, option buttons, text views); the application's where it
// gives none.
QPalette themePalette(const QMetaObject& kind) {
    for (const QMetaObject* base = kind.superClass(); base; base = base->superClass()) {
        QPalette palette = QApplication::palette(base->className());
        if (!palette.isCopyOf(QGuiApplication::palette()))
            return palette;
    }
    return QGuiApplication::palette();
}

// Gives a class of the program's own the palette of the kind of widget it
// is, with some colours fixed. Given through the application, once, so every
// widget of the class shares one palette: the style keys its cached pictures
// by palette, and a palette made for each new window would fill the pixmap
// cache anew every time an editor or the help window opens.
void useClassColours(const QMetaObject& kind, QPalette (*fixed)(QPalette)) {
    QPalette wanted = fixed(themePalette(kind));
    if (QApplication::palette(kind.className()) != wanted) {
        // Marked as set nowhere, the palette is taken as it stands, not
        // resolved into a fresh copy for each widget.
        wanted.setResolveMask(0);
        QApplication::setPalette(wanted, kind.className());
    }
}

// Gives a widget, and the controls in it, the theme's palette with some colours fixed.
void useColours(QWidget* widget, QPalette (*fixed)(QPalette)) {
    const char* className = widget->metaObject()->className();
    // A class of Qt's own would change every widget of that kind: such a
    // widget gets a palette of its own.
    if (!QByteArrayView(className).startsWith("fretloom::")) {
        widget->setPalette(fixed(widget->palette()));
        return;
    }
    useClassColours(*widget->metaObject(), fixed);
    // A widget takes its class's palette when it is polished; polished here,
    // it has its colours at once, before it is first shown.
    widget->ensurePolished();
}

} // namespace

int layoutPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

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
    useColours(window, greyPalette);
    // The captions and options take the colours the theme gives their kind,
    // with the grey's text colour.
    for (const QMetaObject* kind : {&GreyCaption::staticMetaObject, &GreyOption::staticMetaObject})
        useClassColours(*kind, greyPalette);
}

void useGreyField(QWidget* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kWindowGrey);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, kTextOnGrey);
    field->setPalette(palette);
}

void usePaperColours(QWidget* widget) {
    useColours(widget, paperPalette);
}

void usePaperForText(QWidget* view) {
    useColours(view, paperTextPalette);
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
