// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/PrintCommand.h"

#include "ui/print/PaperPictures.h"
#include "ui/print/PrintPage.h"
#include "ui/print/Printer.h"
#include "ui/print/SaveAsPdf.h"
#include "ui/services/AppServices.h"
#include "ui/services/Dialogs.h"

namespace fretloom {

namespace {

// What went wrong, in the failure box's words; empty when the page was printed.
QString failureText(const PrintResult& result) {
    switch (result.status) {
    case PrintResult::Status::Printed:
        break;
    case PrintResult::Status::NoPrinter:
        return QStringLiteral("No printer is available, so the page was not printed.\n\n"
                              "Set up a printer as the default printer, then press "
                              "Print again.");
    case PrintResult::Status::NotPrinted: {
        QString text = QStringLiteral("The page was not printed on the printer \"%1\".")
                           .arg(result.printerName);
        if (!result.reason.isEmpty())
            text += QStringLiteral("\n\n%1").arg(result.reason);
        return text;
    }
    }
    return {};
}

} // namespace

void printPattern(const PrintPageContent& content, QWidget* window, const AppServices& services) {
    PaperPictures paperPictures(services.pictures);
    const PrintPage page(content);
    const QString failure = failureText(services.printer.print(page, paperPictures));
    if (failure.isEmpty())
        return;
    // The page exists all the same: the user may keep it as a PDF instead.
    const MessageAnswer answer =
        services.dialogs.showMessage(window, {QStringLiteral("Fretloom"),
                                              failure,
                                              {},
                                              MessageButtons::Ok,
                                              QStringLiteral("&Save as PDF\u2026")});
    if (answer == MessageAnswer::Action)
        savePageAsPdf(page, paperPictures, window, services.dialogs);
}

} // namespace fretloom
