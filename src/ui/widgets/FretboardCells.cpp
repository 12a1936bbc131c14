// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/widgets/FretboardCells.h"

#include "ui/widgets/PictureCell.h"

namespace fretloom {

// Makes one picture cell per fretboard position and copies out what they all show. Cells are
// numbered from 1 but stored from 0, so cell 1 is m_cells[0].
FretboardCells::FretboardCells(QWidget* window) {
    for (int n = 1; n <= fretboard::kCells; ++n)
        m_cells[static_cast<std::size_t>(n - 1)] =
            makePictureCell(window, QStringLiteral("Image%1").arg(n), fretboard::cellRect(n));
}

PictureCell* FretboardCells::cell(int n) const {
    // Builds without assertions skip this check, so callers must keep to the range.
    Q_ASSERT(n >= 1 && n <= fretboard::kCells);
    return m_cells[static_cast<std::size_t>(n - 1)];
}

BoardPictures FretboardCells::pictures() const {
    BoardPictures board;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        board[i] = {m_cells[i]->pictureName(), m_cells[i]->shown()};
    return board;
}

} // namespace fretloom
