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

class frmPrint : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 629;
    static constexpr int kHeight = 214;

    explicit frmPrint(QWidget* parent = nullptr);

    // Shows the key, the pattern name, the formula text and the 177 cell
    // pictures with their accessible names. The pictures are shared, not read again.
    void Form_Load(const PrintPageContent& content);

    // Where the cells' pictures come from at the scale of the sheet; without
    // it the cells' own pictures are printed, enlarged as the sheet needs.
    void setPaperPictures(PaperPictures* pictures) { m_paperPictures = pictures; }
    QPixmap paperPicture(const PictureCell& cell, int scale) const;

    PictureCell* fretboardCell(int cell) const;
    QLabel* Label1() const { return m_Label1; }
    QLabel* Label2() const { return m_Label2; }
    QLabel* Label3() const { return m_Label3; }

  private:
    void createLabels();
    void setGrowingLabelText(QLabel* label, const QString& text);

    FretboardCells m_board;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_lblFormula = nullptr;
    QLabel* m_Label4 = nullptr;
    PaperPictures* m_paperPictures = nullptr;
};

} // namespace fretloom
