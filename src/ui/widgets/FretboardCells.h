// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The fretboard's 177 picture cells Image1..Image177, laid out from the core's
// geometry on a window. What the board shows passes to the print page as a
// plain value.

#include "core/Fretboard.h"

#include <QPixmap>
#include <QString>

#include <array>

class QWidget;

namespace fretloom {

class PictureCell;

// What one cell shows: the picture file it stands for and the picture, as
// painted at its window's ratio.
struct CellPicture {
    QString name;
    QPixmap pixmap;
};

using BoardPictures = std::array<CellPicture, fretboard::kCells>;

class FretboardCells {
  public:
    // Creates the cells as children of `window`, which owns them.
    explicit FretboardCells(QWidget* window);

    // Cell 1..177.
    PictureCell* cell(int cell) const;

    BoardPictures pictures() const;

  private:
    std::array<PictureCell*, fretboard::kCells> m_cells{};
};

} // namespace fretloom
