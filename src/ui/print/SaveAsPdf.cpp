// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/SaveAsPdf.h"

#include "io/AtomicSave.h"
#include "ui/print/PagePainting.h"
#include "ui/print/PrintPage.h"
#include "ui/print/SystemPaper.h"
#include "ui/services/FileFailureText.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QStandardPaths>

namespace fretloom {

namespace {

// Turns a print page into a PDF file at a place the user picks. The save runs straight through:
// pattern name and key give a suggested name, the dialog gives a path, the page is painted into
// bytes, and those bytes replace the file. A step that yields nothing ends the save; a cancelled
// dialog does so silently, while a failed drawing or write shows a box with the two texts below
// and its own explanation.
const QString kTitle = QStringLiteral("Fretloom");
const QString kNotSaved = QStringLiteral("The page was not saved as a PDF.");

// Characters that no file name holds on one system or another.
bool unfitForFileName(QChar c) {
    // Both slashes count, so a name like "A/B" becomes "A_B" instead of pointing into a folder
    // "A".
    return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c);
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can name a documents folder that was never created, hence the check on disk as well.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

} // namespace

QString suggestedPdfName(const QString& patternName, const QString& key) {
    const QString name = patternName.trimmed();
    const QString inKey = key.trimmed();
    // " Blues " with key "A" gives "Blues in A.pdf"; an empty name with key "C" gives "Pattern in
    // C.pdf".
    QString stem = name.isEmpty() ? QStringLiteral("Pattern") : name;
    if (!inKey.isEmpty())
        stem += QStringLiteral(" in ") + inKey;
    // Runs on the joined stem, so characters from the key are replaced too.
    for (QChar& c : stem)
        if (unfitForFileName(c))
            c = QLatin1Char('_');
    return stem + QStringLiteral(".pdf");
}

FileDialogSettings pdfSaveDialog(const QString& fileName) {
    return {QStringLiteral("Save Page as PDF"),
            QStringLiteral("PDF document (*.pdf)"),
            QStringLiteral("pdf"),
            documentsFolder(),
            fileName,
            true};
}

void savePageAsPdf(const PrintPage& page, PaperPictures& pictures, QWidget* window,
                   Dialogs& dialogs) {
    const QString path = dialogs.saveFileName(
        window, pdfSaveDialog(suggestedPdfName(page.content().patternName, page.content().key)));
    // An empty path means the dialog was cancelled; leaving here also spares the drawing.
    if (path.isEmpty())
        return;

    // Made whole in memory, then put in the chosen file's place in one go.
    const QPageLayout sheet(systempaper::defaultPaper(), QPageLayout::Portrait, QMarginsF());
    const std::optional<QByteArray> pdf = pagePdf(page, pictures, sheet);
    if (!pdf) {
        dialogs.showMessage(window,
                            {kTitle, kNotSaved, QStringLiteral("The page could not be drawn."),
                             MessageButtons::Ok});
        return;
    }
    const atomicsave::Result saved = atomicsave::replace(path, *pdf);
    // The failure is read only in this branch, where the result tests false.
    if (!saved)
        dialogs.showMessage(window,
                            {kTitle, kNotSaved,
                             fileFailureExplanation(FileCommand::Save, path, *saved.failure),
                             MessageButtons::Ok});
}

} // namespace fretloom
