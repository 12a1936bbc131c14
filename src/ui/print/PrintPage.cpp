// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/PrintPage.h"

#include "ui/look/WindowLook.h"
#include "ui/widgets/CoreValues.h"

#include <QFontMetrics>

#include <algorithm>

namespace fretloom {

namespace {

QFont programNameFont() {
    QFont font = boldFont(8.25);
    font.setWeight(QFont::Normal);
    font.setItalic(true);
    return font;
}

// A text that keeps its left edge and widens to the right with its text, one
// line high also while empty; what reaches past `rightEdge` (the page's
// right edge unless said otherwise) is cut off there.
PrintPage::Text growingText(PageText piece, const QRect& place, const QFont& font,
                            const QString& text, int rightEdge = printlayout::kPageSize.width()) {
    const QFontMetrics metrics(font);
    const int width =
        std::clamp(metrics.horizontalAdvance(text), 0, std::max(0, rightEdge - place.left()));
    const QSize size(width, std::max(printlayout::kLineHeight, metrics.height()));
    return {piece, QRect(place.topLeft(), size), font, text};
}

} // namespace

PrintPage::PrintPage(const PrintPageContent& content) : m_content(content) {
    const QFont caption = boldFont(12);
    const QString formulaCaption = QStringLiteral("Formula:");
    const QString programName = QStringLiteral("Fretloom");
    const QFontMetrics programNameMetrics(programNameFont());
    const QSize programNameSize(programNameMetrics.horizontalAdvance(programName),
                                programNameMetrics.height());
    // A long pattern name moves "Formula:" and the formula right instead of
    // running into them.
    const int shift =
        printlayout::formulaShift(QFontMetrics(caption).horizontalAdvance(content.patternName));
    QRect captionPlace = printlayout::kFormulaCaption.translated(shift, 0);
    // A face wider than the one the page was made for widens the caption's box
    // to its text, and the formula keeps as much white after it as a long name
    // keeps before it.
    const int captionWidth = QFontMetrics(caption).horizontalAdvance(formulaCaption);
    captionPlace.setWidth(std::max(captionPlace.width(), captionWidth));
    QRect formulaPlace = printlayout::kFormula.translated(shift, 0);
    formulaPlace.moveLeft(
        std::max(formulaPlace.left(), captionPlace.left() + captionWidth + printlayout::kNameGap));
    m_texts = {
        growingText(PageText::Key, printlayout::kKey, caption, content.key),
        growingText(PageText::PatternName, printlayout::kPatternName, caption, content.patternName,
                    captionPlace.left() - printlayout::kNameGap),
        {PageText::FormulaCaption, captionPlace, caption, formulaCaption},
        growingText(PageText::Formula, formulaPlace, caption, content.formulaText),
        // The program's name, as large as its text.
        {PageText::ProgramName, QRect(printlayout::kProgramName.topLeft(), programNameSize),
         programNameFont(), programName},
    };
}

PrintPage::Text PrintPage::text(PageText piece) const {
    for (const Text& text : m_texts)
        if (text.piece == piece)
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
