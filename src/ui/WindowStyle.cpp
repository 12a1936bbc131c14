/*
 * Sets a window's background palette colour to grey and has the window paint it.
 */
#include "WindowStyle.h"

#include <QPalette>
#include <QWidget>

namespace fretloom {

void useGreyBackground(QWidget* window) {
    QPalette grey = window->palette();
    grey.setColor(QPalette::Window, kWindowGrey);
    window->setPalette(grey);
    window->setAutoFillBackground(true);
}

} // namespace fretloom
