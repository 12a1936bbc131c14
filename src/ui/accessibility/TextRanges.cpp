// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/accessibility/TextRanges.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace fretloom {

namespace {

// Where the text's pieces of the given kind begin, in order, and its length
// last. A word's or sentence's piece runs to where the next begins, so the
// spaces after a word are a piece of their own, as a text cursor selects them.
QList<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    QList<int> starts{0};
    const auto add = [&](int position) {
        if (position > starts.constLast() && position < length)
            starts << position;
    };
    switch (boundary) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const auto type = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        // Each step moves forward, and the finder answers -1 past the end.
        for (qsizetype position = finder.toNextBoundary(); position > 0 && position < length;
             position = finder.toNextBoundary()) {
            if (type == QTextBoundaryFinder::Grapheme ||
                (finder.boundaryReasons() &
                 (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
                add(static_cast<int>(position));
        }
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (int i = 0; i < length; ++i)
            if (text.at(i) == QLatin1Char('\n'))
                add(i + 1);
        break;
    case QAccessible::NoBoundary:
        break;
    }
    starts << length;
    return starts;
}

// The piece that holds the offset: an index into the starts. At the end of
// the text that is the last piece, the one a caret standing there closes;
// only a character there is none (the index past the last).
int pieceIndex(const QList<int>& starts, QAccessible::TextBoundaryType boundary, int offset) {
    const int pieces = static_cast<int>(starts.size()) - 1;
    if (offset >= starts.constLast())
        return boundary == QAccessible::CharBoundary ? pieces : pieces - 1;
    int index = 0;
    while (index + 1 < pieces && starts.at(index + 1) <= offset)
        ++index;
    return index;
}

// The piece that stands `step` pieces from the one at the offset, if any.
TextRange pieceFrom(const QString& text, QAccessible::TextBoundaryType boundary, int offset,
                    int step) {
    const int length = static_cast<int>(text.size());
    if (length == 0 || offset < 0 || offset > length)
        return {};
    const QList<int> starts = pieceStarts(text, boundary);
    const int index = pieceIndex(starts, boundary, offset) + step;
    const int pieces = static_cast<int>(starts.size()) - 1;
    if (index < 0 || index >= pieces)
        return {};
    return {starts.at(index), starts.at(index + 1)};
}

} // namespace

int textOffset(int offset, int length, int caret) {
    if (offset == -1)
        return length;
    if (offset == -2)
        return caret;
    return offset;
}

TextRange textRangeAt(const QString& text, QAccessible::TextBoundaryType boundary, int offset) {
    return pieceFrom(text, boundary, offset, 0);
}

TextRange textRangeBefore(const QString& text, QAccessible::TextBoundaryType boundary, int offset) {
    return pieceFrom(text, boundary, offset, -1);
}

TextRange textRangeAfter(const QString& text, QAccessible::TextBoundaryType boundary, int offset) {
    return pieceFrom(text, boundary, offset, 1);
}

} // namespace fretloom
