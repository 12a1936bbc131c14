// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/PrintPage.h"

#include "ui/look/WindowLook.h"
#include "ui/widgets/ControlPlace.h"
#include "ui/widgets/CoreValues.h"

#include <QFontMetrics>

#include <algorithm>

namespace fretloom {

namespace {

QFont taglineFont() {
    QFont font = boldFont(8.25);
    font.setWeight(QFont::Normal);
    font.setItalic(true);
    return font;
}

// A text that keeps its left edge and widens to the right with its text, one
// line high also while empty; what reaches past `rightEdge` (the page's
// right edge unless said otherwise) is cut off there.
PrintPage::Text growingText(const ControlPlace& place, const QFont& font, const QString& text,
                            int rightEdge = PrintPage::kWidth) {
    const QFontMetrics metrics(font);
    const int width =
        std::clamp(metrics.horizontalAdvance(text), 0, std::max(0, rightEdge - place.rect.left()));
    return {QString::fromLatin1(place.objectName),
            QRect(place.rect.topLeft(),
                  QSize(width, std::max(printlayout::kLineHeight, metrics.height()))),
            font, text};
}

ControlPlace movedRight(const ControlPlace& place, int by) {
    return {place.objectName, place.rect.translated(by, 0)};
}

} // namespace

PrintPage::PrintPage(const PrintPageContent& content) : m_content(content) {
    const QFont caption = boldFont(12);
    const QString formulaCaption = QStringLiteral("Formula:");
    const QString tagline = QStringLiteral("Fretloom");
    const QFontMetrics taglineMetrics(taglineFont());
    // A long pattern name moves "Formula:" and the formula right instead of
    // running into them.
    const int shift =
        printlayout::formulaShift(QFontMetrics(caption).horizontalAdvance(content.patternName));
    ControlPlace captionPlace = movedRight(printlayout::kFormulaCaption, shift);
    // A face wider than the one the page was made for widens the caption's box
    // to its text, and the formula keeps as much white after it as a long name
    // keeps before it.
    const int captionWidth = QFontMetrics(caption).horizontalAdvance(formulaCaption);
    captionPlace.rect.setWidth(std::max(captionPlace.rect.width(), captionWidth));
    ControlPlace formulaPlace = movedRight(printlayout::kFormula, shift);
    formulaPlace.rect.moveLeft(std::max(
        formulaPlace.rect.left(), captionPlace.rect.left() + captionWidth + printlayout::kNameGap));
    m_texts = {
        growingText(printlayout::kKey, caption, content.key),
        growingText(printlayout::kPatternName, caption, content.patternName,
                    captionPlace.rect.left() - printlayout::kNameGap),
        {QString::fromLatin1(captionPlace.objectName), captionPlace.rect, caption, formulaCaption},
        growingText(formulaPlace, caption, content.formulaText),
        // The program's name, as large as its text.
        {QString::fromLatin1(printlayout::kTagline.objectName),
         QRect(printlayout::kTagline.rect.topLeft(),
               QSize(taglineMetrics.horizontalAdvance(tagline), taglineMetrics.height())),
         taglineFont(), tagline},
    };
}

PrintPage::Text PrintPage::text(const QString& objectName) const {
    for (const Text& text : m_texts)
        if (text.objectName == objectName)
            return text;
    return {};
}

QRect PrintPage::cellRect(int cell) const {
    const CellPicture& shown = m_content.board[static_cast<std::size_t>(cell - 1)];
    if (shown.pixmap.isNull())
        return {};
    return {toQRect(fretboard::cellRect(cell)).topLeft(),
            shown.pixmap.deviceIndependentSize().toSize()};
}

} // namespace fretloom
