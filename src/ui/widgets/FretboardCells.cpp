// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/widgets/FretboardCells.h"

#include "ui/widgets/PictureCell.h"

namespace fretloom {

FretboardCells::FretboardCells(QWidget* window) {
    for (int n = 1; n <= fretboard::kCells; ++n)
        m_cells[static_cast<std::size_t>(n - 1)] =
            makePictureCell(window, QStringLiteral("Image%1").arg(n), fretboard::cellRect(n));
}

PictureCell* FretboardCells::cell(int n) const {
    Q_ASSERT(n >= 1 && n <= fretboard::kCells);
    return m_cells[static_cast<std::size_t>(n - 1)];
}

BoardPictures FretboardCells::pictures() const {
    BoardPictures board;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        board[i] = {m_cells[i]->pictureName(), m_cells[i]->pixmap(), m_cells[i]->accessibleName()};
    return board;
}

void FretboardCells::show(const BoardPictures& pictures) {
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->showPicture(pictures[i].name, pictures[i].pixmap);
        m_cells[i]->setAccessibleName(pictures[i].accessibleName);
    }
}

} // namespace fretloom
