// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// View: a pattern in a key, mapped onto the formula row and the fretboard.

#include "core/AccessibleText.h"
#include "core/Fretboard.h"
#include "core/Intervals.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fretloom {

// Every cell's picture comes with the words a screen reader says for it; both
// follow from the same slot and membership.
struct PatternView {
    // Picture of formula row cell k (Imagep1..Imagep12).
    std::array<std::string_view, kSlotCount> formulaRow;
    std::array<std::string, kSlotCount> formulaRowTexts;
    // Picture of note cell n (Image1..Image150), index n - 1.
    std::array<std::string_view, fretboard::kNoteCells> noteCells;
    std::array<accessible::NoteRole, fretboard::kNoteCells> noteRoles;
    std::array<std::string, fretboard::kNoteCells> noteCellTexts;
    std::string formulaText;
};

// Empty result when the key name is not one of the twelve key names (an empty
// key included): the caller reports the missing key and changes nothing.
std::optional<PatternView> viewPattern(std::string_view mask, std::string_view keyName,
                                       ViewMode mode);

} // namespace fretloom
