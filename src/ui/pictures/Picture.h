// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// One cell picture as its files were read: the picture itself and its @2x
// file where there is one, or the program's own drawing. A cell keeps it and
// takes, each time it is painted, what suits the device pixel ratio it is
// painted at, so a window moved to a screen of another scale, or whose screen
// changes scale, shows the right picture as soon as Qt repaints it, and no
// file is read then.

#include <QPixmap>
#include <QString>

namespace fretloom {

class Picture {
  public:
    // No picture: a cell that shows nothing.
    Picture() = default;

    // Files of the user's: the picture and its @2x file, or a null pixmap when it has none.
    static Picture files(QPixmap single, QPixmap doubled);
    // The program's own files, which stand for the drawing `fileName`: between
    // whole ratios (a screen at 125 % or 150 %) it is drawn afresh at exactly
    // that ratio, so its lines stay on whole device pixels instead of being resampled.
    static Picture programFiles(const QString& fileName, QPixmap single, QPixmap doubled);
    // The program's drawing `fileName` at every ratio, with no file read.
    static Picture drawing(const QString& fileName);

    bool isNull() const { return m_single.isNull() && m_drawing.isEmpty(); }

    // What a screen of `ratio` device pixels a logical pixel shows: the
    // drawing at that ratio where that is the rule, else the @2x file above 1
    // when there is one, else the picture itself. Either keeps the picture's
    // logical size; Qt fits a file to a ratio it was not made for.
    QPixmap at(double ratio) const;

  private:
    enum class Drawn { Never, BetweenWholeRatios, Always };

    QPixmap m_single;
    QPixmap m_doubled;
    QString m_drawing; // the artwork's name, empty for the user's files
    Drawn m_drawn = Drawn::Never;
};

} // namespace fretloom
