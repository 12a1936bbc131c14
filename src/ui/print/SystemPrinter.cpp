// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/SystemPrinter.h"

#include "ui/print/PagePainting.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

namespace fretloom {

// Qt's own print path hands the job to CUPS but ignores the answer, so a
// refused job would look printed. The page is therefore laid out for the
// default printer, written to a spool PDF, and handed over here, where the
// server's answer is checked.
PrintResult SystemPrinter::print(const PrintPage& page, PaperPictures& pictures) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {PrintResult::Status::NoPrinter, {}, {}};
    const QString name = info.printerName();

    QTemporaryDir spool;
    if (!spool.isValid())
        return {PrintResult::Status::NotPrinted, name, spool.errorString()};
    const QString spoolFile = spool.filePath(QStringLiteral("Fretloom.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(spoolFile);
    // A printer starts on Qt's default paper, whatever the printer holds; its
    // own paper, with its margins, has to be asked for.
    QPrinter native(info, QPrinter::HighResolution);
    native.setPageSize(info.defaultPageSize());
    printer.setPageLayout(native.pageLayout());
    printer.setDocName(QStringLiteral("Fretloom"));
    if (!paintPageOnPrinter(page, pictures, printer))
        return {PrintResult::Status::NotPrinted, name, {}};

    const int job = cupsPrintFile(name.toLocal8Bit().constData(),
                                  spoolFile.toLocal8Bit().constData(), "Fretloom", 0, nullptr);
    if (job == 0)
        return {PrintResult::Status::NotPrinted, name, QString::fromUtf8(cupsLastErrorString())};
    return {PrintResult::Status::Printed, name, {}};
}

} // namespace fretloom
