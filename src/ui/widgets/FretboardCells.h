// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The fretboard's 177 picture cells Image1..Image177, laid out from the core's
// geometry on a window. The main window and the print page each hold one; a
// board's pictures pass from one to the other as a plain value.

#include "core/Fretboard.h"

#include <QPixmap>
#include <QString>

#include <array>

class QWidget;

namespace fretloom {

class PictureCell;

// What one cell shows: the picture file it stands for, the picture, and what a
// screen reader says for it.
struct CellPicture {
    QString name;
    QPixmap pixmap;
    QString accessibleName;
};

using BoardPictures = std::array<CellPicture, fretboard::kCells>;

class FretboardCells {
  public:
    // Creates the cells as children of `window`, which owns them.
    explicit FretboardCells(QWidget* window);

    // Cell 1..177.
    PictureCell* cell(int cell) const;

    BoardPictures pictures() const;
    void show(const BoardPictures& pictures);

  private:
    std::array<PictureCell*, fretboard::kCells> m_cells{};
};

} // namespace fretloom
