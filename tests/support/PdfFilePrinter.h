// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Prints pages into a PDF file instead of on paper: the very PDF the system
// printer hands to the print server, made by pagePdf for a default printer's
// sheet (A4, 595 x 842 points, or another size, upright, with half-inch
// margins), written to the file instead of spooled.

#include "ui/print/Printer.h"

#include <QPageSize>
#include <QString>

namespace fretloom::test {

class PdfFilePrinter final : public Printer {
  public:
    explicit PdfFilePrinter(QString fileName, QPageSize::PageSizeId paper = QPageSize::A4);

    PrintResult print(const PrintPage& page, PaperPictures& pictures) override;

    int printCount() const { return m_printCount; }

  private:
    QString m_fileName;
    QPageSize::PageSizeId m_paper;
    int m_printCount = 0;
};

} // namespace fretloom::test
