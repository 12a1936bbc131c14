// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A cell that shows one picture at its own size, top-left at the cell's
// position, or nothing. It remembers which picture file it shows, which is
// what the print page copies and what tests look at. It paints what its
// picture gives for the device pixel ratio it is painted at, so it follows
// its window from screen to screen as Qt repaints the window.

#include "core/Fretboard.h"
#include "ui/pictures/Picture.h"
#include "ui/widgets/CoreValues.h"

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace fretloom {

// A label, so that a screen reader finds each cell a graphic, by its accessible name.
class PictureCell : public QLabel {
    Q_OBJECT
  public:
    explicit PictureCell(QWidget* parent = nullptr);

    // Shows a picture; the cell takes the picture's size.
    void showPicture(const QString& fileName, const Picture& picture);

    // The file name of the picture shown, empty while the cell shows nothing.
    QString pictureName() const { return m_pictureName; }

    // What the cell paints at its window's ratio now; null while it shows nothing.
    QPixmap shown() const { return m_picture.at(devicePixelRatioF()); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_pictureName;
    Picture m_picture;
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
