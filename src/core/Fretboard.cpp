#include "core/Fretboard.h"

#include "core/Intervals.h"

#include <array>
#include <cassert>

namespace fretloom::fretboard {

namespace {

constexpr std::array<int, kStrings> kOpenNotes{4, 11, 7, 2, 9, 4};

constexpr int kGridTop = 8;
constexpr int kRowPitch = 16;
constexpr int kOpenColumnLeft = 8;
constexpr int kFirstFretLeft = 40;
constexpr int kFretPitch = 24;
constexpr int kMarkerRowTop = 104;
constexpr int kCellWidth = 25;
constexpr int kCellHeight = 17;

int columnLeft(int fret) {
    return fret == 0 ? kOpenColumnLeft : kFirstFretLeft + kFretPitch * (fret - 1);
}

} // namespace

int noteCell(int stringRow, int fret) {
    assert(stringRow >= 1 && stringRow <= kStrings && fret >= 0 && fret <= kFrets);
    return kFretColumns * (stringRow - 1) + fret + 1;
}

std::optional<StringFret> stringFretOf(int cell) {
    if (!isNoteCell(cell))
        return std::nullopt;
    return StringFret{(cell - 1) / kFretColumns + 1, (cell - 1) % kFretColumns};
}

bool isNoteCell(int cell) {
    return cell >= 1 && cell <= kNoteCells;
}

int markerCell(int fret) {
    assert(fret >= 1 && fret <= kFrets);
    return kNutCell + fret;
}

int openNote(int stringRow) {
    assert(stringRow >= 1 && stringRow <= kStrings);
    return kOpenNotes[static_cast<std::size_t>(stringRow - 1)];
}

int pitchClass(int stringRow, int fret) {
    return (openNote(stringRow) + fret) % 12;
}

Rect cellRect(int cell) {
    assert(cell >= 1 && cell <= kCells);
    if (const auto pos = stringFretOf(cell))
        return {columnLeft(pos->fret), kGridTop + kRowPitch * (pos->stringRow - 1), kCellWidth,
                kCellHeight};
    if (cell == kNutCell)
        return {32, kGridTop, 9, 97};
    if (cell == kOpenMarkerCell)
        return {kOpenColumnLeft, kMarkerRowTop, kCellWidth, kCellHeight};
    if (cell == kNutMarkerCell)
        return {32, kMarkerRowTop, 9, kCellHeight};
    return {columnLeft(cell - kNutCell), kMarkerRowTop, kCellWidth, kCellHeight};
}

std::string_view startupPicture(int cell) {
    assert(cell >= 1 && cell <= kCells);
    if (isNoteCell(cell))
        return kSpacePicture;
    if (cell == kNutCell)
        return "nut.bmp";
    if (cell == kNutMarkerCell)
        return "blank1.bmp";
    if (cell == kOpenMarkerCell)
        return "blank.bmp";
    switch (cell - kNutCell) {
    case 3:
    case 5:
    case 7:
    case 9:
    case 15:
    case 17:
    case 19:
    case 21:
        return "mark1.bmp";
    case 12:
    case 24:
        return "mark2.bmp";
    default:
        return "blank.bmp";
    }
}

} // namespace fretloom::fretboard
