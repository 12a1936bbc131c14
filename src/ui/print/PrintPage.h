// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The print page: a borderless copy of the main window's fretboard with one
// line of text under it (key, pattern name, "Formula:" and the formula text).
// It is built for one Print, filled from what the main window hands over,
// printed and dropped; it is never shown.

#include "ui/print/PrintPageContent.h"
#include "ui/print/PrintPageLayout.h"
#include "ui/widgets/FretboardCells.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QWidget>

class QLabel;

namespace fretloom {

class PictureCell;

class PrintPage : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = printlayout::kPageSize.width();
    static constexpr int kHeight = printlayout::kPageSize.height();

    explicit PrintPage(QWidget* parent = nullptr);

    // Shows the key, the pattern name, the formula text and the 177 cell
    // pictures with their accessible names. The pictures are shared, not read again.
    void fill(const PrintPageContent& content);

    // What the page was filled with.
    const PrintPageContent& content() const { return m_content; }

    // One piece of the line of text, where the page shows it.
    struct Text {
        QRect rect;
        QFont font;
        Qt::Alignment alignment;
        QString text;
    };
    // The page's texts in stacking order.
    QList<Text> texts() const;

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
    PrintPageContent m_content;
};

} // namespace fretloom
