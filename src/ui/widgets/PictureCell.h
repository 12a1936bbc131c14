// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A cell that shows one picture at its own size, top-left at the cell's
// position, or nothing. It remembers which picture file it shows, which is
// what the print page copies and what tests look at.

#include "core/Fretboard.h"
#include "ui/widgets/CoreValues.h"

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace fretloom {

class PictureCell : public QLabel {
    Q_OBJECT
  public:
    explicit PictureCell(QWidget* parent = nullptr);

    // Shows a picture; the cell takes the picture's size.
    void showPicture(const QString& fileName, const QPixmap& pixmap);

    // The file name of the picture shown, empty while the cell shows nothing.
    QString pictureName() const { return m_pictureName; }

  private:
    QString m_pictureName;
};

// An empty cell of a window, named and placed.
inline PictureCell* makePictureCell(QWidget* parent, const QString& name, QRect place) {
    auto* cell = new PictureCell(parent);
    cell->setObjectName(name);
    cell->setGeometry(place);
    return cell;
}

inline PictureCell* makePictureCell(QWidget* parent, const QString& name, fretboard::Rect place) {
    return makePictureCell(parent, name, toQRect(place));
}

} // namespace fretloom
