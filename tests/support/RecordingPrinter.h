// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A printer that answers as told and remembers the page it was given: its
// key, the pictures its fretboard cells held, and how many top-level windows
// the program had while it printed.

#include "ui/print/Printer.h"

#include <QList>
#include <QPixmap>
#include <QString>

namespace fretloom::test {

class RecordingPrinter final : public Printer {
  public:
    explicit RecordingPrinter(PrintResult answer = {
                                  PrintResult::Status::Printed, QStringLiteral("Office"), {}});

    PrintResult print(const PrintPage& page, PaperPictures& pictures) override;

    int printCount = 0;
    int windowsWhilePrinting = -1; // top-level widgets, shown or not
    QString key;
    QList<QPixmap> pictures; // cells Image1..Image177 of the last page

  private:
    PrintResult m_answer;
};

} // namespace fretloom::test
