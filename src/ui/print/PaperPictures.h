// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#pragma once

// The cell pictures of a printed sheet, at the whole number of device pixels
// that one page pixel takes there. The program's own pictures are drawn
// afresh by the artwork code at that scale, so every line is a whole number of
// device pixels wide; a picture of the user's own (a file in the working folder
// in place of a program picture) is enlarged by a whole factor, each of its
// pixels a square block, without smoothing.

#include <QHash>
#include <QPixmap>
#include <QString>

#include <utility>

namespace fretloom {

class PictureLoader;

class PaperPictures {
  public:
    explicit PaperPictures(PictureLoader& loader);

    // The picture `fileName` for `scale` device pixels a page pixel, with that
    // device pixel ratio, so it keeps the logical size of the picture shown.
    // `shown` is what the screen shows: it is printed as it is when the
    // picture's file is gone. Each picture is made once.
    QPixmap picture(const QString& fileName, const QPixmap& shown, int scale);

  private:
    QPixmap drawnOrEnlarged(const QString& fileName, const QPixmap& shown, int scale);

    PictureLoader& m_loader;
    QHash<std::pair<QString, int>, QPixmap> m_made;
};

} // namespace fretloom
