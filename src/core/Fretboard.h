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
inline constexpr int kNutCell = 151;
inline constexpr int kOpenMarkerCell = 176;
inline constexpr int kNutMarkerCell = 177;
inline constexpr int kCells = 177;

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

int noteCell(int stringRow, int fret);
std::optional<StringFret> stringFretOf(int cell);
bool isNoteCell(int cell);

// The marker cell under fret 1..24.
int markerCell(int fret);

// Pitch class (0 = C) of a string row's open string: E B G D A E from the top.
int openNote(int stringRow);
int pitchClass(int stringRow, int fret);

// Position and size of a cell as laid out, in pixels of the window's client area.
Rect cellRect(int cell);

// The picture a cell shows at start-up.
std::string_view startupPicture(int cell);

} // namespace fretloom::fretboard
