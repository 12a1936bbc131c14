// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The print page: a copy of the main window's fretboard with one line of text
// under it (key, pattern name, "Formula:" and the formula text, and the
// program's name). A value made for one Print from what the main window hands
// over; the page painter draws it onto the sheet.

#include "ui/print/PrintPageContent.h"
#include "ui/print/PrintPageLayout.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace fretloom {

class PrintPage {
  public:
    static constexpr int kWidth = printlayout::kPageSize.width();
    static constexpr int kHeight = printlayout::kPageSize.height();

    explicit PrintPage(const PrintPageContent& content = {});

    QSize size() const { return printlayout::kPageSize; }
    QRect rect() const { return {QPoint(0, 0), size()}; }

    // What the page was made from.
    const PrintPageContent& content() const { return m_content; }

    // One piece of the line of text, where the page has it; `objectName` is
    // its name in the page's layout table.
    struct Text {
        QString objectName;
        QRect rect;
        QFont font;
        QString text;
    };
    // The page's texts in the order they are drawn.
    const QList<Text>& texts() const { return m_texts; }
    // The text with this layout name; an empty one when there is none.
    Text text(const QString& objectName) const;

    // Where cell 1..177 shows its picture: at the cell's top-left, as large as
    // the picture the main window shows; empty when it shows none.
    QRect cellRect(int cell) const;

  private:
    PrintPageContent m_content;
    QList<Text> m_texts;
};

} // namespace fretloom
