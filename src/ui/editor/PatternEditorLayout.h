// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Where the custom pattern editor's controls stand, in pixels of the client
// area, and the object name each is found by; and how its cells and its add
// and remove buttons are numbered from the slot count.

#include "core/Fretboard.h"
#include "core/Intervals.h"
#include "ui/widgets/ControlPlace.h"

#include <QRect>
#include <QSize>

namespace fretloom::editorlayout {

using Place = ControlPlace;

inline constexpr QSize kWindowSize{394, 280};

inline constexpr Place kViewCaption{"lblViewUsing", {16, 16, 89, 17}};
inline constexpr Place kDotsOption{"optDots", {120, 20, 49, 13}};
inline constexpr Place kNumbersOption{"optNumbers", {184, 20, 65, 17}};
inline constexpr Place kPatternCaption{"Label8", {16, 56, 193, 17}};
inline constexpr Place kNameCaption{"Label9", {16, 120, 209, 17}};
inline constexpr Place kNameField{"CustomName", {16, 152, 225, 19}};
inline constexpr Place kLengthCaption{"Label10", {16, 192, 145, 25}};
inline constexpr Place kDoneButton{"CustomView", {8, 232, 121, 33}};
inline constexpr Place kCancelButton{"CustomCancel", {144, 232, 113, 33}};
inline constexpr Place kHelpButton{"cmdHelp", {272, 232, 113, 33}};

// The cell row: one column a slot, one picture width apart; the add buttons
// stand above it and the remove buttons below, their captions to the right.
inline constexpr int kColumnLeft = 16;
inline constexpr int kAddTop = 80;
inline constexpr int kCellTop = 88;
inline constexpr int kRemoveTop = 104;
inline constexpr int kButtonHeight = 9;
inline constexpr int kCaptionLeft = 312;
inline constexpr Place kAddCaption{"lblAdd", {kCaptionLeft, kAddTop - 3, 25, 17}};
inline constexpr Place kRemoveCaption{"lblRemove", {kCaptionLeft, kRemoveTop - 3, 49, 17}};

inline constexpr int columnLeft(int slot) {
    return kColumnLeft + fretboard::kPictureWidth * (slot - 1);
}

// A column's cells lie on top of each other.
inline constexpr QRect cellRect(int slot) {
    return {columnLeft(slot), kCellTop, fretboard::kPictureWidth, fretboard::kPictureHeight};
}

// Slots 2..12; the root has no buttons. The ninth add button is one pixel
// narrower than the others.
inline constexpr QRect addButtonRect(int slot) {
    return {columnLeft(slot), kAddTop,
            slot == 10 ? fretboard::kPictureWidth - 1 : fretboard::kPictureWidth, kButtonHeight};
}
inline constexpr QRect removeButtonRect(int slot) {
    return {columnLeft(slot), kRemoveTop, fretboard::kPictureWidth, kButtonHeight};
}

// Buttons Command1.. add slots 2..12, the next ones remove them.
inline constexpr int addButtonNumber(int slot) {
    return slot - 1;
}
inline constexpr int removeButtonNumber(int slot) {
    return slot - 1 + (kSlotCount - 1);
}

// Cells Image1.. are numbered a row of kSlotCount at a time: the blank cells
// (the ring at the root), the dots, then the numbers. The root has no dot cell.
enum class CellRow { Blank = 0, Dot = 1, Number = 2 };
inline constexpr int kCellRows = 3;
inline constexpr int kCellNumbers = kCellRows * kSlotCount;
inline constexpr int cellNumber(int slot, CellRow row) {
    return static_cast<int>(row) * kSlotCount + slot;
}
inline constexpr bool hasCell(int number) {
    return number >= 1 && number <= kCellNumbers && number != cellNumber(1, CellRow::Dot);
}
inline constexpr int slotOfCell(int number) {
    return (number - 1) % kSlotCount + 1;
}
inline constexpr CellRow rowOfCell(int number) {
    return static_cast<CellRow>((number - 1) / kSlotCount);
}

} // namespace fretloom::editorlayout
