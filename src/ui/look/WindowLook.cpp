// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/look/WindowLook.h"

#include "ui/icon/BoltPainting.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace fretloom {

namespace {

// Liberation Sans, which comes with the program's dependencies, or else the
// first of the faces it stands in for that the system has. One family rather
// than the list: for a list Qt gathers every fallback face as it loads the
// font, a search through all the system's faces that took a twentieth of the
// start-up; for one family it gathers them only when a character is missing.
QString dialogFamily() {
    static const QString family = [] {
        const QString faces[] = {QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"),
                                 QStringLiteral("Arial")};
        for (const QString& face : faces)
            if (QFontDatabase::hasFamily(face))
                return face;
        return faces[0];
    }();
    return family;
}

QFont sansSerif(double pointSize) {
    QFont font;
    font.setFamily(dialogFamily());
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

// A light desktop's colours, built from the grey, with the theme's selection.
QPalette lightControlPalette(QPalette theme) {
    QPalette palette(kWindowGrey, kWindowGrey);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(group, role, theme.color(group, role));
    return palette;
}

// Black ink on white paper for what is written in a text view, in every state.
QPalette paperTextPalette(QPalette palette) {
    palette.setColor(QPalette::Base, kPaper);
    palette.setColor(QPalette::Text, kInk);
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
// is, with some colours fixed. Given through the application, so every
// widget of the class shares one palette: the style keys its cached pictures
// by palette, and a palette made for each new window would fill the pixmap
// cache anew every time an editor or the help window opens. Setting the
// application's palette drops the palettes of classes, so setting them again
// after it gives them anew; otherwise nothing changes.
void useClassColours(const QMetaObject& kind, QPalette (*fixed)(QPalette)) {
    QPalette wanted = fixed(themePalette(kind));
    if (QApplication::palette(kind.className()) != wanted) {
        // Marked as set nowhere, the palette is taken as it stands, not
        // resolved into a fresh copy for each widget.
        wanted.setResolveMask(0);
        QApplication::setPalette(wanted, kind.className());
    }
}

} // namespace

int layoutPixels(double points) {
    return static_cast<int>(std::lround(points * kLayoutDpi / 72.0));
}

QFont dialogFont() {
    return sansSerif(8.0);
}

QFont boldFont(double pointSize) {
    QFont font = sansSerif(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

QFont titleBarFont(const QWidget& window) {
    const QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (title != QFontDatabase::systemFont(QFontDatabase::GeneralFont))
        return title;
    QFont bold = window.font();
    bold.setWeight(QFont::Bold);
    return bold;
}

void useGreyBackground(const QMetaObject& kind) {
    useClassColours(kind, greyPalette);
}

void useGreyField(QWidget* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kWindowGrey);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, kTextOnGrey);
    field->setPalette(palette);
}

void useLightControlColours(const QMetaObject& kind) {
    useClassColours(kind, lightControlPalette);
}

void usePaperForText(const QMetaObject& viewKind) {
    useClassColours(viewKind, paperTextPalette);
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

void centreOnScreen(QWidget* window, QScreen* screen) {
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2);
}

} // namespace fretloom
