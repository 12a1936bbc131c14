// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/Fretboard.h"

#include "core/Intervals.h"

#include <array>
#include <cassert>

namespace fretloom::fretboard {

namespace {

// Maps the flat cell numbers to strings, frets, pixel boxes and startup pictures by arithmetic on
// the header's constants. Note cells run row by row, and noteCellPlace turns a number into a place
// for both the layout and the notes. These pitch classes, listed from the top string down, are the
// base to which pitchClass adds the fret.
constexpr std::array<int, kStrings> kOpenNotes{4, 11, 7, 2, 9, 4};

constexpr int kGridTop = 8;
constexpr int kRowPitch = kPictureHeight;
constexpr int kOpenColumnLeft = 8;
constexpr int kFirstFretLeft = 40;
constexpr int kFretPitch = kPictureWidth;
// Directly below the six string rows: 8 + 6 * 16 = 104.
constexpr int kMarkerRowTop = 104;
constexpr int kCellBoxWidth = kPictureWidth + 1;
constexpr int kCellBoxHeight = kPictureHeight + 1;
constexpr int kNutLeft = 32;

int columnLeft(int fret) {
    // The open column is separate because the nut stands between it and fret 1: it starts at 8,
    // the nut at 32 and fret 1 at 40.
    return fret == 0 ? kOpenColumnLeft : kFirstFretLeft + kFretPitch * (fret - 1);
}

} // namespace

std::optional<StringFret> stringFretOf(int cell) {
    if (!isNoteCell(cell))
        return std::nullopt;
    return noteCellPlace(cell);
}

StringFret noteCellPlace(int cell) {
    assert(isNoteCell(cell));
    // Cells count from 1, so 1 is taken off before dividing. Cell 29 gives 28 / 25 + 1 = string 2
    // and 28 % 25 = fret 3.
    return StringFret{(cell - 1) / kFretColumns + 1, (cell - 1) % kFretColumns};
}

bool isNoteCell(int cell) {
    return cell >= 1 && cell <= kNoteCells;
}

int openNote(int stringRow) {
    assert(stringRow >= 1 && stringRow <= kStrings);
    return kOpenNotes[static_cast<std::size_t>(stringRow - 1)];
}

int pitchClass(int stringRow, int fret) {
    // String 2, fret 3 gives (11 + 3) % 12 = 2, a D.
    return (openNote(stringRow) + fret) % kPitchClassCount;
}

Rect cellRect(int cell) {
    assert(cell >= 1 && cell <= kCells);
    if (const auto pos = stringFretOf(cell))
        return {columnLeft(pos->fret), kGridTop + kRowPitch * (pos->stringRow - 1), kCellBoxWidth,
                kCellBoxHeight};
    if (cell == kNutCell)
        return {kNutLeft, kGridTop, kNutWidth, kNutHeight};
    if (cell == kOpenMarkerCell)
        return {kOpenColumnLeft, kMarkerRowTop, kCellBoxWidth, kCellBoxHeight};
    if (cell == kNutMarkerCell)
        return {kNutLeft, kMarkerRowTop, kNutWidth, kCellBoxHeight};
    // Only the markers under frets 1 to 24 are left here. Cell 163 is fret 12, with its left edge
    // at 40 + 24 * 11 = 304.
    return {columnLeft(cell - kNutCell), kMarkerRowTop, kCellBoxWidth, kCellBoxHeight};
}

std::string_view startupPicture(int cell) {
    assert(cell >= 1 && cell <= kCells);
    if (isNoteCell(cell))
        return kSpacePicture;
    if (cell == kNutCell)
        return kNutPicture;
    if (cell == kNutMarkerCell)
        return kNutBlankPicture;
    if (cell == kOpenMarkerCell)
        return kBlankPicture;
    // The special cells have returned above, so the difference is a fret number from 1 to 24.
    switch (cell - kNutCell) {
    case 3:
    case 5:
    case 7:
    case 9:
    case 15:
    case 17:
    case 19:
    case 21:
        return kMarkerPicture;
    case 12:
    case 24:
        return kOctaveMarkerPicture;
    default:
        return kBlankPicture;
    }
}

} // namespace fretloom::fretboard
