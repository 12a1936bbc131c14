// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// What a screen reader reads of a text control: its text as plain text, and
// the pieces of it around an offset, found by rules that end for every
// offset. The kinds of control say where their text, caret and selection
// are; the rest is shared here.

#include <QAccessibleWidget>
#include <QString>

namespace fretloom {

class PlainTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    PlainTextAccessible(QWidget* widget, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text a screen reader reads, one character for each of the control's.
    virtual QString plainText() const = 0;

    QString text(QAccessible::Text kind) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;
    // The text carries no attributes of its own: one run over all of it.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
};

} // namespace fretloom
