// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Cells by the places tests name them by, found through the fretboard model's
// own numbering (noteCellPlace and the nut cell), which the program reads
// only the other way round.

#include "core/Fretboard.h"

namespace fretloom::test {

// The note cell of string row 1..6 and fret 0..24; 0 when no cell has that place.
inline int noteCell(int stringRow, int fret) {
    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell)
        if (fretboard::noteCellPlace(cell) == fretboard::StringFret{stringRow, fret})
            return cell;
    return 0;
}

// The marker cell under fret 1..24: the marker row follows the nut cell.
inline int markerCell(int fret) {
    return fretboard::kNutCell + fret;
}

} // namespace fretloom::test
