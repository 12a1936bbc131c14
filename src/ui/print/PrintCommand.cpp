#include "PrintCommand.h"

#include "Dialogs.h"
#include "Printer.h"
#include "frmPrint.h"
#include "main/Form1.h"

namespace fretloom {

void printFromMainWindow(Form1& mainWindow, Printer& printer, Dialogs& dialogs) {
    PrintResult result;
    {
        frmPrint page;
        page.Form_Load(mainWindow);
        result = printer.print(page);
    }

    const QString title = QStringLiteral("Fretloom");
    switch (result.status) {
    case PrintResult::Status::Printed:
        return;
    case PrintResult::Status::NoPrinter:
        dialogs.message(&mainWindow, title,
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
        dialogs.message(&mainWindow, title, text, MessageButtons::Ok);
        return;
    }
    }
}

} // namespace fretloom
