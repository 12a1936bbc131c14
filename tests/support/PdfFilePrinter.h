// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Prints pages into a PDF file instead of on paper, through the same painting
// as the real printer, on a default printer's sheet: A4 (595 x 842 points) or
// another size, upright, with half-inch margins.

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
