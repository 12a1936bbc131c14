// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/RecordingPrinter.h"

#include "core/Fretboard.h"
#include "ui/print/PrintPage.h"
#include "ui/widgets/PictureCell.h"

#include <QLabel>

namespace fretloom::test {

RecordingPrinter::RecordingPrinter(PrintResult answer) : m_answer(std::move(answer)) {}

PrintResult RecordingPrinter::print(const PrintPage& printed, PaperPictures&) {
    page = &printed;
    pageWasVisible = printed.isVisible();
    key = printed.keyLabel()->text();
    pictures.clear();
    for (int cell = 1; cell <= fretboard::kCells; ++cell)
        pictures << printed.fretboardCell(cell)->pixmap();
    return m_answer;
}

} // namespace fretloom::test
