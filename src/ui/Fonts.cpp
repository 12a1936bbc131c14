#include "Fonts.h"

#include <QStringList>

namespace fretloom {

namespace {

QFont sansSerif(double pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

QFont dialogFont() { return sansSerif(8.0); }

QFont boldFont(double pointSize) {
    QFont font = sansSerif(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace fretloom
