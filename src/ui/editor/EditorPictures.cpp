// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/editor/EditorPictures.h"

#include "ui/widgets/Controls.h"

#include <cassert>

namespace fretloom {

namespace {

// The file name goes into both fields: it picks the drawing and stays with the picture as its
// name.
EditorPicture draw(std::string_view fileName) {
    const QString name = toQString(fileName);
    return {name, Picture::drawing(name)};
}

} // namespace

EditorPictures::EditorPictures()
    : m_blank(draw(kSpacePicture)), m_dot(draw(memberPicture(2, ViewMode::Dots))),
      m_ring(draw(memberPicture(1, ViewMode::Dots))) {
    // Slots count from 1 and the array from 0, so slot 12 lands in entry 11.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        m_numbers[static_cast<std::size_t>(slot - 1)] =
            draw(memberPicture(slot, ViewMode::Numbers));
}

const EditorPicture& EditorPictures::number(int slot) const {
    // Asserts compile out under NDEBUG, so callers must keep to the range themselves.
    assert(slot >= 1 && slot <= kSlotCount);
    return m_numbers[static_cast<std::size_t>(slot - 1)];
}

} // namespace fretloom
