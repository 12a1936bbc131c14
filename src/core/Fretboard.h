// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The fretboard's 177 picture cells: which cell stands where, which note each
// string position sounds, and what every cell shows before the first View.
// Cells are numbered 1..177 as Image1..Image177.

#include <optional>
#include <string_view>

namespace fretloom::fretboard {

inline constexpr int kStrings = 6;
inline constexpr int kFrets = 24;
inline constexpr int kFretColumns = kFrets + 1;            // the open string and frets 1..24
inline constexpr int kNoteCells = kStrings * kFretColumns; // 150
// After the note cells: the nut, the markers under frets 1..24, then the
// markers under the open string and under the nut.
inline constexpr int kNutCell = kNoteCells + 1;               // 151
inline constexpr int kOpenMarkerCell = kNutCell + kFrets + 1; // 176
inline constexpr int kNutMarkerCell = kOpenMarkerCell + 1;    // 177
inline constexpr int kCells = kNutMarkerCell;

// A cell picture's size; a cell's box is one pixel wider and taller, so that
// neighbouring pictures meet without a gap.
inline constexpr int kPictureWidth = 24;
inline constexpr int kPictureHeight = 16;
// The nut runs down all six string rows, one picture row apart.
inline constexpr int kNutWidth = 9;
inline constexpr int kNutHeight = kStrings * kPictureHeight + 1;

// The fixed pictures of the fretboard, apart from the note cells.
inline constexpr std::string_view kNutPicture = "nut.bmp";
inline constexpr std::string_view kBlankPicture = "blank.bmp";
inline constexpr std::string_view kNutBlankPicture = "blank1.bmp";
inline constexpr std::string_view kMarkerPicture = "mark1.bmp";
inline constexpr std::string_view kOctaveMarkerPicture = "mark2.bmp";

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A note cell's place: string row 1..6 from the top, fret column 0..24 (0 = open string).
struct StringFret {
    int stringRow = 0;
    int fret = 0;
    friend bool operator==(const StringFret&, const StringFret&) = default;
};

std::optional<StringFret> stringFretOf(int cell);
// The place of a cell known to be a note cell, 1..150.
StringFret noteCellPlace(int cell);
bool isNoteCell(int cell);

// Pitch class (0 = C) of a string row's open string: E B G D A E from the top.
int openNote(int stringRow);
int pitchClass(int stringRow, int fret);

// Position and size of a cell as laid out, in pixels of the window's client area.
Rect cellRect(int cell);

// The picture a cell shows at start-up.
std::string_view startupPicture(int cell);

} // namespace fretloom::fretboard
