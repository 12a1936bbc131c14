// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/accessibility/LineEditAccessible.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace fretloom {

LineEditAccessible::LineEditAccessible(QLineEdit* field)
    : PlainTextAccessible(field, QAccessible::EditableText) {}

// Valid because the constructor takes only a QLineEdit.
QLineEdit* LineEditAccessible::field() const {
    return static_cast<QLineEdit*>(widget());
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The result travels as a void pointer, so it must first be cast to the exact interface asked
    // for; with two interface bases their addresses can differ. Other types go to the base, which
    // answers for the text interface.
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return PlainTextAccessible::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = PlainTextAccessible::state();
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    // Every echo mode but Normal counts as a password field, in line with what plainText() hides.
    if (field()->echoMode() != QLineEdit::Normal)
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
    const QString said = PlainTextAccessible::text(kind);
    // A field without a description is described by the hint it shows when empty.
    if (kind == QAccessible::Description && said.isEmpty())
        return field()->placeholderText();
    return said;
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    // A new value takes the same path as the editing calls, so the read-only, validator and length
    // checks in putText() apply to it too.
    if (kind == QAccessible::Value)
        putText(text);
    else
        PlainTextAccessible::setText(kind, text);
}

QString LineEditAccessible::plainText() const {
    // A field that hides what is typed is read as hidden.
    switch (field()->echoMode()) {
    case QLineEdit::Normal:
        return field()->text();
    case QLineEdit::NoEcho:
        // Nothing is shown in this mode, so not even the length is given away.
        return {};
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit:
        break;
    }
    // One star for each character keeps the length and offsets equal to the field's own: a
    // six-character password reads as six stars.
    return QString(field()->text().size(), QLatin1Char('*'));
}

int LineEditAccessible::cursorPosition() const {
    return field()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    // This also clears any selection, which the base class's removeSelection() depends on.
    field()->setCursorPosition(position);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    // QLineEdit takes a start and a length: offsets 2 and 5 become start 2, length 3. A reversed
    // pair gives a negative length, which selects backwards from the start.
    field()->setSelection(startOffset, endOffset - startOffset);
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QString whole = plainText();
    if (offset < 0 || offset >= whole.size())
        return {};
    // Where the style lays the text out, from the field's left edge. The
    // program's fields are wide enough for their whole text; a longer one is
    // still placed from its start.
    QStyleOptionFrame option;
    option.initFrom(field());
    const QRect contents =
        field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, field());
    const QFontMetrics metrics = field()->fontMetrics();
    // The left edge is the width of all the text before the character: for offset 3, the first
    // three characters. At offset 0 that width is zero.
    const int left = contents.left() + field()->textMargins().left() +
                     metrics.horizontalAdvance(whole.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(whole.at(offset)),
                      contents.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    // The point arrives in screen coordinates; one outside the field has no offset and gives -1.
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local))
        return -1;
    return field()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The second move decides where the caret ends up: at startIndex, with nothing selected.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    // Edits start from the field's real text, not from plainText(), whose stars would otherwise be
    // written back into a password field.
    QString whole = field()->text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(whole.size()));
    // The end is clamped against the start already clamped, so a reversed range becomes empty and
    // removes nothing. In "abcdef", 2 to 4 leaves "abef".
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(whole.size()));
    putText(whole.remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    QString whole = field()->text();
    // An offset past the end appends, and a negative one inserts at the front.
    putText(whole.insert(std::clamp(offset, 0, static_cast<int>(whole.size())), text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QString whole = field()->text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(whole.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(whole.size()));
    // An empty range makes this a plain insertion at startOffset.
    putText(whole.replace(startOffset, endOffset - startOffset, text));
}

// Takes the complete new text, not just the edited piece, because the validator must judge the
// field as a whole. It is a copy since validate() may alter the string it is given, and the
// altered text is what goes in.
void LineEditAccessible::putText(QString text) {
    if (field()->isReadOnly())
        return;
    if (const QValidator* validator = field()->validator()) {
        int position = 0;
        // Only Invalid is turned away; an Intermediate text is let in, as a half-typed value would
        // be. A refusal leaves the field unchanged and is not reported to the caller.
        if (validator->validate(text, position) == QValidator::Invalid)
            return;
    }
    // Text beyond the maximum length is cut from the end, so an insertion into a full field pushes
    // out its last characters.
    field()->setText(text.left(field()->maxLength()));
}

} // namespace fretloom
