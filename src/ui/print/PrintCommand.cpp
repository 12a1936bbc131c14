// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/PrintCommand.h"

#include "ui/print/PaperPictures.h"
#include "ui/print/PrintPage.h"
#include "ui/print/Printer.h"
#include "ui/services/AppServices.h"
#include "ui/services/Dialogs.h"

namespace fretloom {

void printPage(const PrintPageContent& content, QWidget* window, const AppServices& services) {
    PrintResult result;
    {
        PaperPictures paperPictures(services.pictures);
        PrintPage page;
        page.fill(content);
        result = services.printer.print(page, paperPictures);
    }
    Dialogs& dialogs = services.dialogs;

    const QString title = QStringLiteral("Fretloom");
    switch (result.status) {
    case PrintResult::Status::Printed:
        return;
    case PrintResult::Status::NoPrinter:
        dialogs.message(window, title,
                        QStringLiteral("No printer is available, so the page was not printed.\n\n"
                                       "Set up a printer as the default printer, then press "
                                       "Print again."),
                        MessageButtons::Ok);
        return;
    case PrintResult::Status::NotPrinted: {
        QString text = QStringLiteral("The page was not printed on the printer \"%1\".")
                           .arg(result.printerName);
        if (!result.reason.isEmpty())
            text += QStringLiteral("\n\n%1").arg(result.reason);
        dialogs.message(window, title, text, MessageButtons::Ok);
        return;
    }
    }
}

} // namespace fretloom
