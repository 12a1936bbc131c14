// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A printer that answers as told and remembers the page it was given: whether
// it was shown, its key label, and the pictures its fretboard cells held.

#include "ui/print/Printer.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace fretloom::test {

class RecordingPrinter final : public Printer {
  public:
    explicit RecordingPrinter(PrintResult answer = {
                                  PrintResult::Status::Printed, QStringLiteral("Office"), {}});

    PrintResult print(const PrintPage& page, PaperPictures& pictures) override;

    QPointer<const QWidget> page;
    bool pageWasVisible = false;
    QString key;
    QList<QPixmap> pictures; // cells Image1..Image177 of the last page

  private:
    PrintResult m_answer;
};

} // namespace fretloom::test
