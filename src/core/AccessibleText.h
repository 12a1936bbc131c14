// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// What a screen reader says for each picture cell: the words behind the
// pictures, decided by the same rules that choose the pictures.

#include <optional>
#include <string>
#include <string_view>

namespace fretloom::accessible {

// What a View made of a note cell: the slot its note falls in and whether the
// pattern holds that slot. Slot 1 is the root, always held.
struct NoteRole {
    int slot = 1;
    bool member = false;
    friend bool operator==(const NoteRole&, const NoteRole&) = default;
};

// "String 1 (high E)", "String 2 (B)", ... "String 6 (low E)".
std::string stringName(int stringRow);

// Note cell 1..150: string, fret, note name in the key list's spelling and the
// cell's role, e.g. "String 1 (high E), fret 3: G, in the pattern, interval 5".
// Without a role (before any View) the note counts as not in the pattern.
std::string noteCellText(int cell, std::optional<NoteRole> role);

// Formula row cell of slot 1..12: "Interval b3: in the pattern".
std::string formulaCellText(int slot, bool member);

// Formula row cell of slot 1..12 before any View, which shows no picture yet:
// "Interval b3".
std::string formulaCellStartupText(int slot);

// Any fretboard cell 1..177 as it stands at start-up: note cells before any
// View, "Nut", "Fret 12 octave marker", "Fret 5 position marker", and for the
// blank cells of the marker row "Fret 4, no marker", "Open strings, no
// marker" and "Nut, no marker".
std::string startupCellText(int cell);

// An editor column of slot 1..12: "Interval b2: chosen" or "Interval b2: not
// chosen"; the root column "Root, always in the pattern".
std::string editorCellText(int slot, bool chosen);

// The editor's small captionless buttons of slot 2..12: "Add b2", "Remove
// b2". A screen reader says these words and the buttons' tooltips show them.
std::string addButtonText(int slot);
std::string removeButtonText(int slot);

} // namespace fretloom::accessible
