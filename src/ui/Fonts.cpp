#include "Fonts.h"

#include <QStringList>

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

} // namespace fretloom
