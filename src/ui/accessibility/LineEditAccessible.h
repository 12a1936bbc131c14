// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A single-line text field as a screen reader reads and edits it: every text
// field of the program, the key box's and the file dialogs' included.

#include "ui/accessibility/PlainTextAccessible.h"

class QLineEdit;

namespace fretloom {

class LineEditAccessible : public PlainTextAccessible, public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAccessible(QLineEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    using PlainTextAccessible::text;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    QString plainText() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    QLineEdit* field() const;
    // Puts in a text as typing would: not into a read-only field, and only
    // what the field's validator and length allow.
    void putText(QString text);
};

} // namespace fretloom
