#include "ui/print/PrintCommand.h"

#include "core/Fretboard.h"
#include "ui/main/Form1.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/Printer.h"
#include "ui/print/frmPrint.h"
#include "ui/services/Dialogs.h"
#include "ui/widgets/PictureCell.h"

#include <QSet>

namespace fretloom {

namespace {

// Paper has far more dots than a screen: a picture shown at screen scale is
// printed from its @2x variant where the folder that holds it has one.
QHash<QString, QPixmap> sharperPictures(const Form1& mainWindow, PictureLoader& pictures) {
    QHash<QString, QPixmap> sharper;
    QSet<QString> asked;
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const PictureCell* source = mainWindow.fretboardCell(cell);
        const QString name = source->pictureName();
        if (name.isEmpty() || source->pixmap().devicePixelRatio() >= 2 || asked.contains(name))
            continue;
        asked.insert(name);
        if (std::optional<QPixmap> doubled = pictures.loadDoubleSize(name))
            sharper.insert(name, *doubled);
    }
    return sharper;
}

} // namespace

void printFromMainWindow(Form1& mainWindow, Printer& printer, Dialogs& dialogs,
                         PictureLoader& pictures) {
    PrintResult result;
    {
        frmPrint page;
        page.Form_Load(mainWindow, sharperPictures(mainWindow, pictures));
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
