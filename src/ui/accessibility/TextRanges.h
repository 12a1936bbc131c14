// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The pieces of a text a screen reader asks for around an offset: the
// character, word, sentence or line at it, before it or after it. Every
// question ends with an answer, whatever the offset: one that lies outside
// the text gets none.

#include <QAccessible>
#include <QString>

namespace fretloom {

struct TextRange {
    int start = -1;
    int end = -1;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The offset a screen reader may name by a mark of its own: -1 is the text's
// end, -2 the caret.
int textOffset(int offset, int length, int caret);

TextRange textRangeAt(const QString& text, QAccessible::TextBoundaryType boundary, int offset);
TextRange textRangeBefore(const QString& text, QAccessible::TextBoundaryType boundary, int offset);
TextRange textRangeAfter(const QString& text, QAccessible::TextBoundaryType boundary, int offset);

} // namespace fretloom
