// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The print page: a copy of the main window's fretboard with one line of text
// under it (key, pattern name, "Formula:" and the formula text, and the
// program's name). A value made for one Print from what the main window hands
// over; the page painter draws it onto the sheet.

#include "ui/widgets/FretboardCells.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>

namespace fretloom {

// Everything the print page shows, as the main window hands it over: the
// line of text under the fretboard and every fretboard cell's picture.
struct PrintPageContent {
    QString key;
    QString patternName;
    QString formulaText;
    BoardPictures board;
};

// The pieces of the page's line of text, in the order they are drawn.
enum class PageText { Key, PatternName, FormulaCaption, Formula, ProgramName };

// Where the line of text stands under the fretboard, in pixels of the page.
// The texts that grow with their text give their top-left corner and a height
// of one line; a long pattern name moves "Formula:" and the formula along to
// the right. The fretboard's cells follow the core's grid, as on the main window.
namespace printlayout {

inline constexpr QSize kPageSize{629, 214};
// A text that grows is one line high, also while it is empty.
inline constexpr int kLineHeight = 20;
inline constexpr int kTextLineTop = 136;

inline constexpr QRect kKey{24, kTextLineTop, 0, kLineHeight};
inline constexpr QRect kPatternName{88, kTextLineTop, 0, kLineHeight};
inline constexpr QRect kFormulaCaption{328, kTextLineTop, 79, 15};
inline constexpr QRect kFormula{416, kTextLineTop, 0, kLineHeight};
// The program's name, as large as its text.
inline constexpr QRect kProgramName{504, 160, 0, 0};

// The white left between a pattern name that pushes "Formula:" along and the
// caption: as much as between the caption's box and the formula.
inline constexpr int kNameGap =
    kFormula.left() - (kFormulaCaption.left() + kFormulaCaption.width());

// How far "Formula:" and the formula move right, together, for a pattern name
// this many pixels wide: not at all while the name ends before the caption's
// place, otherwise as far as keeps the name clear of it, and never so far that
// the caption leaves the page (only a name longer than a pattern holds goes
// that far, and it is cut before the caption).
constexpr int formulaShift(int nameWidth) {
    const int nameEnd = kPatternName.left() + nameWidth + kNameGap;
    const int furthest = kPageSize.width() - kFormulaCaption.width() - kFormulaCaption.left();
    return std::clamp(nameEnd - kFormulaCaption.left(), 0, furthest);
}

} // namespace printlayout

class PrintPage {
  public:
    explicit PrintPage(const PrintPageContent& content = {});

    QSize size() const { return printlayout::kPageSize; }
    QRect rect() const { return {QPoint(0, 0), size()}; }

    // What the page was made from.
    const PrintPageContent& content() const { return m_content; }

    // One piece of the line of text, where the page has it.
    struct Text {
        PageText piece;
        QRect rect;
        QFont font;
        QString text;
    };
    // The page's texts in the order they are drawn.
    const QList<Text>& texts() const { return m_texts; }
    // The piece of the line of text.
    Text text(PageText piece) const;

    // Where cell 1..177 shows its picture: at the cell's top-left, as large as
    // the picture the main window shows; empty when it shows none.
    QRect cellRect(int cell) const;

  private:
    PrintPageContent m_content;
    QList<Text> m_texts;
};

} // namespace fretloom
