// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/accessibility/DocumentAccessible.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace fretloom {

DocumentAccessible::DocumentAccessible(QTextEdit* view)
    : PlainTextAccessible(view, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a QTextEdit.
QTextEdit* DocumentAccessible::view() const {
    return static_cast<QTextEdit*>(widget());
}

QAccessible::State DocumentAccessible::state() const {
    QAccessible::State state = PlainTextAccessible::state();
    if (view()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// The document's plain text has one character for each position of the
// document, so offsets are the document's own.
QString DocumentAccessible::plainText() const {
    return view()->document()->toPlainText();
}

int DocumentAccessible::cursorPosition() const {
    return view()->textCursor().position();
}

void DocumentAccessible::setCursorPosition(int position) {
    // textCursor() returns a copy, so a change shows only once it is handed back with
    // setTextCursor().
    QTextCursor cursor = view()->textCursor();
    // The end of the text, one past its last character, is a valid caret position. Moving without
    // KeepAnchor also drops the selection, which removeSelection() in the base class relies on.
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    view()->setTextCursor(cursor);
}

void DocumentAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = view()->textCursor();
    // Without a selection both offsets stay 0, which selectionCount() reads as none.
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

void DocumentAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    QTextCursor cursor = view()->textCursor();
    // The first move sets the anchor and the second drags the caret away from it, so a reversed
    // pair such as 9 and 4 selects the same text with the caret at 4.
    cursor.setPosition(std::clamp(startOffset, 0, length));
    cursor.setPosition(std::clamp(endOffset, 0, length), QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

QRect DocumentAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    // A separate cursor does the measuring, so the user's caret and selection stay put.
    QTextCursor cursor(view()->document());
    cursor.setPosition(offset);
    const QRect caret = view()->cursorRect(cursor);
    cursor.setPosition(offset + 1, QTextCursor::KeepAnchor);
    const QRect next = view()->cursorRect(cursor);
    // A character is as wide as the distance to the next caret place: carets at 40 and 47 give 7.
    // When the next place is on another line that distance means nothing, so the width is 1.
    const int width = next.top() == caret.top() ? std::max(next.left() - caret.left(), 1) : 1;
    const QRect local(caret.topLeft(), QSize(width, caret.height()));
    return QRect(view()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int DocumentAccessible::offsetAtPoint(const QPoint& point) const {
    // Text is laid out in the viewport, not the outer widget, so points are converted through the
    // viewport here and in characterRect().
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return view()->cursorForPosition(local).position();
}

void DocumentAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Selecting the range puts the caret at endIndex, and that is the place then brought into
    // view.
    setSelection(0, startIndex, endIndex);
    view()->ensureCursorVisible();
}

} // namespace fretloom
