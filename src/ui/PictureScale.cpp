#include "PictureScale.h"

#include <QGuiApplication>

namespace fretloom {

int pictureScaleFor(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

int screenPictureScale() {
    return pictureScaleFor(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

} // namespace fretloom
