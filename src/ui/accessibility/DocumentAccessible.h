// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A read-only document view (the help) as a screen reader reads it: its text
// as plain text, where a table's cells and a paragraph's end each read as a
// line break rather than as the document's own marks.

#include "ui/accessibility/PlainTextAccessible.h"

class QTextEdit;

namespace fretloom {

class DocumentAccessible : public PlainTextAccessible {
  public:
    explicit DocumentAccessible(QTextEdit* view);

    QAccessible::State state() const override;

    QString plainText() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

  private:
    QTextEdit* view() const;
};

} // namespace fretloom
