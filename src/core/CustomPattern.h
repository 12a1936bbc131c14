// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The custom pattern editor's working state: the working mask, one text piece
// per slot and the cell each column of the cell row shows. It holds no
// widgets; the editor window drives it and shows the cells it names.

#include "core/Intervals.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fretloom {

// The cell a column shows. The root column shows Ring or Number; the other
// columns show Blank, Dot or Number.
enum class EditorCell : std::uint8_t { Blank, Dot, Number, Ring };

class CustomPattern {
  public:
    // A new pattern is open: nothing chosen, dots view.
    CustomPattern();

    // Starts an empty pattern, the root shown as a ring.
    void open();
    // Chooses slot 2..12 and shows it in the given view mode.
    void add(int slot, ViewMode mode);
    // Drops slot 2..12, whatever the view mode.
    void remove(int slot);
    // Changing the view mode starts the pattern over.
    void switchTo(ViewMode mode);
    // Makes the root a member; the pattern is then ready to hand over.
    void done();

    const std::string& mask() const { return m_mask; }
    const std::string& piece(int slot) const;
    // The pieces joined in slot order, nothing between them.
    std::string formulaText() const;
    EditorCell cell(int slot) const;

  private:
    void startOver(ViewMode mode);

    std::string m_mask;
    std::array<std::string, kSlotCount> m_pieces;
    std::array<EditorCell, kSlotCount> m_cells{};
};

} // namespace fretloom
