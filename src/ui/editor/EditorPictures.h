// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The editor's built-in cell pictures, drawn in memory by the same artwork
// as the picture files: the editor reads no file. Each cell draws its
// picture at the ratio of the editor's screen, 2 on a high-density one, and
// keeps its logical size.

#include "core/Intervals.h"
#include "ui/pictures/Picture.h"

#include <QString>

#include <array>

namespace fretloom {

struct EditorPicture {
    QString name; // the picture file whose role it plays
    Picture picture;
};

class EditorPictures {
  public:
    EditorPictures();

    const EditorPicture& blank() const { return m_blank; }
    const EditorPicture& dot() const { return m_dot; }
    const EditorPicture& ring() const { return m_ring; }
    // The number picture of slot 1..12.
    const EditorPicture& number(int slot) const;

  private:
    EditorPicture m_blank;
    EditorPicture m_dot;
    EditorPicture m_ring;
    std::array<EditorPicture, kSlotCount> m_numbers;
};

} // namespace fretloom
