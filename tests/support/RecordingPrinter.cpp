// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/RecordingPrinter.h"

#include "core/Fretboard.h"
#include "ui/print/PrintPage.h"

#include <QApplication>

namespace fretloom::test {

// Takes the place of a real printer: print() returns the answer given here, counts its calls, and
// replaces the key and pictures of the call before with those of the new page.
RecordingPrinter::RecordingPrinter(PrintResult answer) : m_answer(std::move(answer)) {}

PrintResult RecordingPrinter::print(const PrintPage& printed, PaperPictures&) {
    ++printCount;
    windowsWhilePrinting = int(QApplication::topLevelWidgets().size());
    key = printed.content().key;
    pictures.clear();
    for (const CellPicture& cell : printed.content().board)
        pictures << cell.pixmap;
    return m_answer;
}

} // namespace fretloom::test
