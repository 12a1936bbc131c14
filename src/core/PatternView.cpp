// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/PatternView.h"

namespace fretloom {

// Resolves the key first, then decides membership once per slot and applies it to the formula row
// and to every note cell. Pictures, roles and spoken texts are filled from the same slot and
// membership, so they cannot disagree. An unknown key returns before any of this work.
std::optional<PatternView> viewPattern(std::string_view mask, std::string_view keyName,
                                       ViewMode mode) {
    const std::optional<int> offset = keyOffset(keyName);
    if (!offset)
        return std::nullopt;

    PatternView view;
    // Filled by the first loop and read by the second, so the loops must keep this order.
    std::array<bool, kSlotCount> members{};
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        members[i] = isMember(mask, slot);
        view.formulaRow[i] = slotPicture(slot, mode, members[i]);
        view.formulaRowTexts[i] = accessible::formulaCellText(slot, members[i]);
    }

    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell) {
        const auto i = static_cast<std::size_t>(cell - 1);
        const fretboard::StringFret pos = fretboard::noteCellPlace(cell);
        // Cell 4 is string 1, fret 3, pitch class 7; in the key of D (2) it falls in slot 6.
        const int slot = slotOfPitchClass(fretboard::pitchClass(pos.stringRow, pos.fret), *offset);
        const accessible::NoteRole role{slot, members[static_cast<std::size_t>(slot - 1)]};
        view.noteCells[i] = slotPicture(role.slot, mode, role.member);
        view.noteRoles[i] = role;
        view.noteCellTexts[i] = accessible::noteCellText(cell, role);
    }
    view.formulaText = formulaText(mask);
    return view;
}

} // namespace fretloom
