// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Where the print page's line of text stands under the fretboard, in pixels
// of the page, and the object name each label is found by. The labels that
// grow with their text give their top-left corner and a height of one line;
// a long pattern name moves "Formula:" and the formula along to the right.
// The fretboard's cells follow the core's grid, as on the main window.

#include "ui/widgets/ControlPlace.h"

#include <QSize>

#include <algorithm>

namespace fretloom::printlayout {

using Place = ControlPlace;

inline constexpr QSize kPageSize{629, 214};
// A label that grows is one text line high, also while it is empty.
inline constexpr int kLineHeight = 20;
inline constexpr int kTextLineTop = 136;

inline constexpr Place kKey{"Label1", {24, kTextLineTop, 0, kLineHeight}};
inline constexpr Place kPatternName{"Label2", {88, kTextLineTop, 0, kLineHeight}};
inline constexpr Place kFormulaCaption{"Label3", {328, kTextLineTop, 79, 15}};
inline constexpr Place kFormula{"lblFormula", {416, kTextLineTop, 0, kLineHeight}};
// The program's name, as large as its text.
inline constexpr Place kTagline{"Label4", {504, 160, 0, 0}};

// The white left between a pattern name that pushes "Formula:" along and the
// caption: as much as between the caption's box and the formula.
inline constexpr int kNameGap =
    kFormula.rect.left() - (kFormulaCaption.rect.left() + kFormulaCaption.rect.width());

// How far "Formula:" and the formula move right, together, for a pattern name
// this many pixels wide: not at all while the name ends before the caption's
// place, otherwise as far as keeps the name clear of it, and never so far that
// the caption leaves the page (only a name longer than a pattern holds goes
// that far, and it is cut before the caption).
constexpr int formulaShift(int nameWidth) {
    const int nameEnd = kPatternName.rect.left() + nameWidth + kNameGap;
    const int furthest =
        kPageSize.width() - kFormulaCaption.rect.width() - kFormulaCaption.rect.left();
    return std::clamp(nameEnd - kFormulaCaption.rect.left(), 0, furthest);
}

} // namespace fretloom::printlayout
