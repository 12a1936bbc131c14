// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/accessibility/PlainTextAccessible.h"

#include "ui/accessibility/TextRanges.h"

#include <algorithm>

namespace fretloom {

namespace {

// Hands a range to the caller as text plus offsets. A negative start means no range was found: the
// text is empty and the offsets are passed on as they are.
QString piece(const QString& text, TextRange range, int* startOffset, int* endOffset) {
    *startOffset = range.start;
    *endOffset = range.end;
    return range.start < 0 ? QString() : text.mid(range.start, range.end - range.start);
}

} // namespace

PlainTextAccessible::PlainTextAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

void* PlainTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast to the interface comes before the conversion to void*, since the caller turns the
    // pointer straight back into that interface type.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PlainTextAccessible::text(QAccessible::Text kind) const {
    // The value comes from the virtual plainText(), so whatever a subclass hides stays hidden
    // here.
    if (kind == QAccessible::Value)
        return plainText();
    return QAccessibleWidget::text(kind);
}

QString PlainTextAccessible::text(int startOffset, int endOffset) const {
    const QString whole = plainText();
    const int length = static_cast<int>(whole.size());
    // An end of -1 means the end of the text: in "hello", 1 and -1 give "ello".
    if (endOffset == -1)
        endOffset = length;
    // The start must be clamped first, because it is the lower bound for the end; std::clamp needs
    // its bounds in order. A reversed range comes out empty.
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, startOffset, length);
    return whole.mid(startOffset, endOffset - startOffset);
}

int PlainTextAccessible::characterCount() const {
    // Counted on the same text that the offsets index, so each call builds that text again.
    return static_cast<int>(plainText().size());
}

QString PlainTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                              int* startOffset, int* endOffset) const {
    // The text is fetched once, so the length, the range and the returned piece all refer to the
    // same string. The two methods below work alike and differ only in the range they ask for.
    const QString whole = plainText();
    offset = textOffset(offset, static_cast<int>(whole.size()), cursorPosition());
    return piece(whole, textRangeBefore(whole, boundary, offset), startOffset, endOffset);
}

QString PlainTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                          int* startOffset, int* endOffset) const {
    const QString whole = plainText();
    offset = textOffset(offset, static_cast<int>(whole.size()), cursorPosition());
    return piece(whole, textRangeAt(whole, boundary, offset), startOffset, endOffset);
}

QString PlainTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const {
    const QString whole = plainText();
    offset = textOffset(offset, static_cast<int>(whole.size()), cursorPosition());
    return piece(whole, textRangeAfter(whole, boundary, offset), startOffset, endOffset);
}

QString PlainTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // No formatting is reported: the whole text is one run with empty attributes, whichever offset
    // is asked about.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

int PlainTextAccessible::selectionCount() const {
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    // There is at most one selection, at index 0; equal offsets are how a subclass reports none.
    return start < end ? 1 : 0;
}

void PlainTextAccessible::addSelection(int startOffset, int endOffset) {
    // Replaces the current selection instead of adding a second one.
    setSelection(0, startOffset, endOffset);
}

void PlainTextAccessible::removeSelection(int selectionIndex) {
    // Putting the caret where it already is clears the selection without moving it, so each
    // subclass's setCursorPosition() must drop the selection.
    if (selectionIndex == 0)
        setCursorPosition(cursorPosition());
}

} // namespace fretloom
