#include "PictureScale.h"

#include <QGuiApplication>

namespace fretloom {

int screenPictureScale() {
    // Any ratio above 1 takes the double-size pictures; Qt fits them to the screen.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return ratio > 1.0 ? 2 : 1;
}

} // namespace fretloom
