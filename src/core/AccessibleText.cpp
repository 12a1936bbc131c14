// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/AccessibleText.h"

#include "core/Fretboard.h"
#include "core/Intervals.h"

#include <array>
#include <cassert>

namespace fretloom::accessible {

namespace {

// Composes spoken descriptions from the cell numbering in Fretboard and the labels and key names
// in Intervals. The functions share no state, and each returns a new string. noteCellText serves
// both a finished View, which passes a role, and startup, where startupCellText passes none.
// startupCellText asks startupPicture which marker a cell shows, so words and pictures follow one
// decision.
std::string interval(int slot) {
    return "Interval " + std::string(slotLabel(slot));
}

} // namespace

std::string stringName(int stringRow) {
    // The two E strings are told apart by their height.
    constexpr std::array<std::string_view, fretboard::kStrings> kNotes{"high E", "B", "G",
                                                                       "D",      "A", "low E"};
    assert(stringRow >= 1 && stringRow <= fretboard::kStrings);
    std::string name = "String ";
    // One character is enough for the row number, because rows run only from 1 to 6.
    name += static_cast<char>('0' + stringRow);
    name += " (";
    name += kNotes[static_cast<std::size_t>(stringRow - 1)];
    name += ')';
    return name;
}

// Built in one buffer: View names all 150 note cells each time.
std::string noteCellText(int cell, std::optional<NoteRole> role) {
    const fretboard::StringFret pos = fretboard::noteCellPlace(cell);
    std::string text = stringName(pos.stringRow);
    // The longest text, such as "String 1 (high E), fret 11: D#(Eb), in the pattern, interval b7",
    // has 63 characters, so later appends need no further allocation.
    text.reserve(64);
    if (pos.fret == 0) {
        text += ", open: ";
    } else {
        text += ", fret ";
        text += std::to_string(pos.fret);
        text += ": ";
    }
    text += keyNames()[static_cast<std::size_t>(fretboard::pitchClass(pos.stringRow, pos.fret))];
    // Slot 1 is tested before membership, so the root is announced as root even if the role's
    // member flag is false.
    if (role && role->slot == 1) {
        text += ", root";
    } else if (role && role->member) {
        text += ", in the pattern, interval ";
        text += slotLabel(role->slot);
    } else {
        text += ", not in the pattern";
    }
    return text;
}

std::string formulaCellText(int slot, bool member) {
    return interval(slot) + (member ? ": in the pattern" : ": not in the pattern");
}

std::string formulaCellStartupText(int slot) {
    return interval(slot);
}

std::string startupCellText(int cell) {
    if (fretboard::isNoteCell(cell))
        return noteCellText(cell, std::nullopt);
    if (cell == fretboard::kNutCell)
        return "Nut";
    const std::string_view picture = fretboard::startupPicture(cell);
    // This is a fret number only for cells 152 to 175. The open and nut marker cells, 176 and 177,
    // would give 25 and 26, so both must return before the final line uses it.
    const int fret = cell - fretboard::kNutCell;
    if (picture == fretboard::kOctaveMarkerPicture)
        return "Fret " + std::to_string(fret) + " octave marker";
    if (picture == fretboard::kMarkerPicture)
        return "Fret " + std::to_string(fret) + " position marker";
    if (cell == fretboard::kOpenMarkerCell)
        return "Open strings, no marker";
    if (cell == fretboard::kNutMarkerCell)
        return "Nut, no marker";
    return "Fret " + std::to_string(fret) + ", no marker";
}

std::string editorCellText(int slot, bool chosen) {
    if (slot == 1)
        return "Root, always in the pattern";
    return interval(slot) + (chosen ? ": chosen" : ": not chosen");
}

std::string addButtonText(int slot) {
    return "Add " + std::string(slotLabel(slot));
}

std::string removeButtonText(int slot) {
    return "Remove " + std::string(slotLabel(slot));
}

} // namespace fretloom::accessible
