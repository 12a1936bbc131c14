// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The print page: a borderless copy of the main window's fretboard with one
// line of text under it (key, pattern name, "Formula:" and the formula text).
// It is built for one Print, filled from what the main window hands over,
// printed and dropped; it is never shown.

#include "ui/print/PrintPageContent.h"
#include "ui/widgets/FretboardCells.h"

#include <QWidget>

class QLabel;

namespace fretloom {

class PaperPictures;
class PictureCell;

class PrintPage : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 629;
    static constexpr int kHeight = 214;

    explicit PrintPage(QWidget* parent = nullptr);

    // Shows the key, the pattern name, the formula text and the 177 cell
    // pictures with their accessible names. The pictures are shared, not read again.
    void fill(const PrintPageContent& content);

    // Where the cells' pictures come from at the scale of the sheet; without
    // it the cells' own pictures are printed, enlarged as the sheet needs.
    void setPaperPictures(PaperPictures* pictures) { m_paperPictures = pictures; }
    QPixmap paperPicture(const PictureCell& cell, int scale) const;

    PictureCell* fretboardCell(int cell) const;
    QLabel* keyLabel() const { return m_keyLabel; }
    QLabel* patternNameLabel() const { return m_patternNameLabel; }
    QLabel* formulaCaption() const { return m_formulaCaption; }

  private:
    void createLabels();
    void setGrowingLabelText(QLabel* label, const QString& text);

    FretboardCells m_board;
    QLabel* m_keyLabel = nullptr;
    QLabel* m_patternNameLabel = nullptr;
    QLabel* m_formulaCaption = nullptr;
    QLabel* m_formulaLabel = nullptr;
    QLabel* m_tagline = nullptr;
    PaperPictures* m_paperPictures = nullptr;
};

} // namespace fretloom
