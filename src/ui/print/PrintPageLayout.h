// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Where the print page's line of text stands under the fretboard, in pixels
// of the page, and the object name each label is found by. The labels that
// grow with their text give their top-left corner and a height of one line;
// the fretboard's cells follow the core's grid, as on the main window.

#include "ui/widgets/ControlPlace.h"

#include <QSize>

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

} // namespace fretloom::printlayout
