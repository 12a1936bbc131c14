// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#pragma once

// Reaching and pressing the custom pattern editor's controls by their object
// names, and reading which cell each of its columns shows.

#include "support/WindowControls.h"
#include "ui/editor/PatternEditor.h"
#include "ui/widgets/PictureCell.h"

#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

namespace fretloom::test {

// The editor's Add button of a slot (2-12).
inline QPushButton* addButton(const PatternEditor& editor, int slot) {
    return control<QPushButton>(editor, QString("Command%1").arg(slot - 1));
}

// The editor's Remove button of a slot (2-12).
inline QPushButton* removeButton(const PatternEditor& editor, int slot) {
    return control<QPushButton>(editor, QString("Command%1").arg(slot + 10));
}

// Plays one step of a table row: "dots" or "numbers" picks the view mode,
// "+N" presses slot N's Add button, "-N" its Remove button.
inline void pressStep(const PatternEditor& editor, const QString& step) {
    if (step == "dots" || step == "numbers")
        click(control(editor, step == "dots" ? "optDots" : "optNumbers"));
    else if (step.startsWith('+'))
        click(addButton(editor, step.mid(1).toInt()));
    else
        click(removeButton(editor, step.mid(1).toInt()));
}

// Leaves the editor without Done: by its close box, as a window manager closes
// it, or by Cancel.
inline void leaveEditor(PatternEditor& editor, bool closeBox) {
    if (closeBox)
        QVERIFY(editor.close());
    else
        click(control(editor, "CustomCancel"));
}

// The cell each column shows, one letter a column: 'o' ring, 'n' number, 'd'
// dot, '.' blank; '?' when a column shows no cell or more than one.
inline QString visibleColumns(const PatternEditor& editor) {
    QString letters;
    for (int slot = 1; slot <= 12; ++slot) {
        QString shown;
        auto visible = [&](int image) {
            auto* cell = control<PictureCell>(editor, QString("Image%1").arg(image));
            return cell && cell->isVisible();
        };
        if (slot == 1) {
            if (visible(1))
                shown += 'o';
        } else {
            if (visible(slot))
                shown += '.';
            if (visible(slot + 12))
                shown += 'd';
        }
        if (visible(slot + 24))
            shown += 'n';
        letters += shown.size() == 1 ? shown : QString("?");
    }
    return letters;
}

} // namespace fretloom::test
