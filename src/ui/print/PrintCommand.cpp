#include "ui/print/PrintCommand.h"

#include "ui/pictures/PictureLoader.h"
#include "ui/print/Printer.h"
#include "ui/print/frmPrint.h"
#include "ui/services/Dialogs.h"

#include <QHash>

#include <optional>

namespace fretloom {

namespace {

// Paper has far more dots than a screen: a picture shown at screen scale is
// printed from its @2x variant where the folder that holds it has one. Each
// picture file is asked for once and shared by its cells.
void takeSharperPictures(BoardPictures& board, PictureLoader& pictures) {
    QHash<QString, std::optional<QPixmap>> sharper;
    for (CellPicture& cell : board) {
        if (cell.name.isEmpty() || cell.pixmap.devicePixelRatio() >= 2)
            continue;
        auto found = sharper.find(cell.name);
        if (found == sharper.end())
            found = sharper.insert(cell.name, pictures.loadDoubleSize(cell.name));
        if (*found && found->value().devicePixelRatio() > cell.pixmap.devicePixelRatio())
            cell.pixmap = found->value();
    }
}

} // namespace

void printPage(PrintPageContent content, QWidget* window, Printer& printer, Dialogs& dialogs,
               PictureLoader& pictures) {
    takeSharperPictures(content.board, pictures);
    PrintResult result;
    {
        frmPrint page;
        page.Form_Load(content);
        result = printer.print(page);
    }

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
