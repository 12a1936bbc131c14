// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/RecordingPrinter.h"

#include "core/Fretboard.h"
#include "ui/widgets/PictureCell.h"

#include <QLabel>

namespace fretloom::test {

RecordingPrinter::RecordingPrinter(PrintResult answer) : m_answer(std::move(answer)) {}

PrintResult RecordingPrinter::print(QWidget& printed) {
    ++printCount;
    page = &printed;
    pageWasVisible = printed.isVisible();
    const auto* label = printed.findChild<QLabel*>(QStringLiteral("Label1"));
    key = label ? label->text() : QString();
    pictures.clear();
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const auto* picture = printed.findChild<PictureCell*>(QStringLiteral("Image%1").arg(cell));
        pictures << (picture ? picture->pixmap() : QPixmap());
    }
    return m_answer;
}

} // namespace fretloom::test
