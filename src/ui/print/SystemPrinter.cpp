// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/SystemPrinter.h"

#include "ui/print/CupsLibrary.h"
#include "ui/print/PagePainting.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cstring>
#include <optional>

namespace fretloom {

namespace {

// A stopped printer still takes jobs and only holds them, so the page would
// come out some unknown time later, or never. The reason the server gives
// for a stopped printer, or nothing while it prints.
std::optional<QString> whyStopped(const CupsLibrary& cups, const QString& printerName) {
    cups_dest_t* dest =
        cups.getNamedDest(CUPS_HTTP_DEFAULT, printerName.toLocal8Bit().constData(), nullptr);
    if (!dest)
        return std::nullopt;
    const char* state = cups.getOption("printer-state", dest->num_options, dest->options);
    const char* message = cups.getOption("printer-state-message", dest->num_options, dest->options);
    std::optional<QString> reason;
    if (state && std::strcmp(state, "5") == 0) { // IPP_PSTATE_STOPPED
        reason = QStringLiteral("The printer is stopped.");
        if (message && *message)
            *reason += QStringLiteral(" The print server says: \u201C%1\u201D.")
                           .arg(QString::fromUtf8(message));
    }
    cups.freeDests(1, dest);
    return reason;
}

} // namespace

// Qt's own print path hands the job to CUPS but ignores the answer, so a
// refused job would look printed. The page is therefore laid out for the
// default printer, written to a spool PDF, and handed over here, where the
// server's answer is checked.
PrintResult SystemPrinter::print(const PrintPage& page, PaperPictures& pictures) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {PrintResult::Status::NoPrinter, {}, {}};
    const QString name = info.printerName();
    const CupsLibrary* cups = CupsLibrary::load();
    if (!cups)
        return {PrintResult::Status::NotPrinted, name,
                QStringLiteral("The print server's library (libcups.so.2) cannot be loaded.")};
    if (const std::optional<QString> stopped = whyStopped(*cups, name))
        return {PrintResult::Status::NotPrinted, name, *stopped};

    // A printer starts on Qt's default paper, whatever the printer holds; its
    // own paper, with its margins, has to be asked for.
    QPrinter native(info, QPrinter::HighResolution);
    native.setPageSize(info.defaultPageSize());
    const std::optional<QByteArray> pdf = pagePdf(page, pictures, native.pageLayout());
    if (!pdf)
        return {PrintResult::Status::NotPrinted, name, {}};

    QTemporaryDir spool;
    if (!spool.isValid())
        return {PrintResult::Status::NotPrinted, name, spool.errorString()};
    const QString spoolFile = spool.filePath(QStringLiteral("Fretloom.pdf"));
    QFile spooled(spoolFile);
    const bool written =
        spooled.open(QIODevice::WriteOnly) && spooled.write(*pdf) == pdf->size() && spooled.flush();
    spooled.close();
    if (!written)
        return {PrintResult::Status::NotPrinted, name, spooled.errorString()};

    const int job = cups->printFile(name.toLocal8Bit().constData(),
                                    spoolFile.toLocal8Bit().constData(), "Fretloom", 0, nullptr);
    if (job == 0)
        return {PrintResult::Status::NotPrinted, name, QString::fromUtf8(cups->lastErrorString())};
    return {PrintResult::Status::Printed, name, {}};
}

} // namespace fretloom
