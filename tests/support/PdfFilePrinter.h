#pragma once

// Prints pages into a PDF file instead of on paper, laid out like a sheet of
// A4 (595 x 842 points) with half-inch margins, through the same painting as the real printer.

#include "ui/print/Printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

namespace fretloom::test {

class PdfFilePrinter final : public Printer {
  public:
    explicit PdfFilePrinter(QString fileName);

    static QPageLayout sheetLayout();

    PrintResult print(QWidget& page) override;

    int printCount() const { return m_printCount; }

  private:
    QString m_fileName;
    int m_printCount = 0;
};

} // namespace fretloom::test
