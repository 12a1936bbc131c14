// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/CustomPattern.h"

#include <cassert>

namespace fretloom {

namespace {

// Tracks a pattern being edited in three parallel stores, the mask, the text pieces and the shown
// cells, all indexed by slot - 1. add and remove change all three for one slot, so they stay in
// step. open and switchTo both reset everything through startOver. The root is shown from the
// start but enters the mask and the text only in done(), so that call must come before either is
// handed over.
std::size_t index(int slot) {
    assert(slot >= 1 && slot <= kSlotCount);
    return static_cast<std::size_t>(slot - 1);
}

// The root has no add or remove button.
void assertChoosable([[maybe_unused]] int slot) {
    assert(slot >= 2 && slot <= kSlotCount);
}

} // namespace

CustomPattern::CustomPattern() {
    open();
}

void CustomPattern::open() {
    startOver(ViewMode::Dots);
}

void CustomPattern::add(int slot, ViewMode mode) {
    assertChoosable(slot);
    m_mask[index(slot)] = '1';
    // The mode affects only the shown cell; the mask and the text piece are the same in both
    // views.
    m_cells[index(slot)] = mode == ViewMode::Dots ? EditorCell::Dot : EditorCell::Number;
    m_pieces[index(slot)] = spacedSlotLabel(slot);
}

void CustomPattern::remove(int slot) {
    assertChoosable(slot);
    m_mask[index(slot)] = '0';
    m_cells[index(slot)] = EditorCell::Blank;
    m_pieces[index(slot)].clear();
}

void CustomPattern::switchTo(ViewMode mode) {
    startOver(mode);
}

void CustomPattern::done() {
    m_mask[index(1)] = '1';
    m_pieces[index(1)] = spacedSlotLabel(1);
}

const std::string& CustomPattern::piece(int slot) const {
    return m_pieces[index(slot)];
}

std::string CustomPattern::formulaText() const {
    std::string text;
    for (const std::string& piece : m_pieces)
        text += piece;
    return text;
}

EditorCell CustomPattern::cell(int slot) const {
    return m_cells[index(slot)];
}

void CustomPattern::startOver(ViewMode mode) {
    m_mask.assign(kSlotCount, '0');
    for (std::string& piece : m_pieces)
        piece.clear();
    m_cells.fill(EditorCell::Blank);
    // The root's cell is filled while its mask character is still '0' and its piece empty.
    m_cells[index(1)] = mode == ViewMode::Dots ? EditorCell::Ring : EditorCell::Number;
}

} // namespace fretloom
