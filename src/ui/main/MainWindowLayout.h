// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Where the main window's controls stand, in pixels of the client area, and
// the object name each is found by (accessibility tools and tests look for
// these names). The fretboard's cells follow the core's grid.

#include "core/Fretboard.h"
#include "ui/widgets/ControlPlace.h"

#include <QRect>
#include <QSize>

namespace fretloom::mainlayout {

using Place = ControlPlace;

inline constexpr QSize kWindowSize{626, 288};

// The formula row steps one picture width a slot from its left edge; the
// formula text and its caption line up with it.
inline constexpr int kFormulaRowLeft = 328;
inline constexpr int kKeyLineTop = 176;
inline constexpr int kViewLineTop = 208;
inline constexpr int kButtonRowTop = 248;

// The name label spans the window and centres its text on the window's middle.
inline constexpr Place kPatternName{"lblPatName", {8, 136, 612, 20}};
inline constexpr Place kKeyCaption{"txtKey", {24, kKeyLineTop, 33, 17}};
inline constexpr Place kKeyBox{"cboKey", {64, kKeyLineTop, 73, 21}};
inline constexpr Place kPatternCaption{"lblPattern", {256, kKeyLineTop, 73, 17}};
inline constexpr Place kViewCaption{"lblView", {24, kViewLineTop, 65, 17}};
inline constexpr Place kDotsOption{"optDots", {96, kViewLineTop, 49, 17}};
inline constexpr Place kNumbersOption{"optNumbers", {152, kViewLineTop, 65, 17}};
inline constexpr Place kFormulaCaption{"lblFormula", {256, kViewLineTop, 73, 17}};
inline constexpr Place kFormulaText{"txtFormula", {kFormulaRowLeft, kViewLineTop, 225, 19}};

// The seven buttons stand in one row, left to right in this order.
inline constexpr int kButtonPitch = 88;
inline constexpr QRect buttonRect(int index) {
    return {8 + kButtonPitch * index, kButtonRowTop, 81, 33};
}

// The formula row cell of slot 1..12, Imagep1..Imagep12.
inline constexpr QRect formulaCellRect(int slot) {
    return {kFormulaRowLeft + fretboard::kPictureWidth * (slot - 1), kKeyLineTop,
            fretboard::kPictureWidth + 1, fretboard::kPictureHeight + 1};
}

} // namespace fretloom::mainlayout
