// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The page saved as a PDF file, when Print could not deliver it: exactly the
// sheet a printer would have been handed, on the paper the system names as its
// default. Nothing is remembered from one save to the next.

#include "ui/services/Dialogs.h"

#include <QString>

class QWidget;

namespace fretloom {

class PaperPictures;
class PrintPage;

// The name the save dialog suggests, from the pattern name and the key
// ("Ionian (major) in C.pdf"; "Pattern.pdf" when both are empty), with every
// character a file name cannot hold replaced by "_".
QString suggestedPdfName(const QString& patternName, const QString& key);

// The save dialog's settings: "Save Page as PDF", PDF documents, the
// suggested name in the user's documents folder (home when there is none),
// and a question before an existing file is replaced.
FileDialogSettings pdfSaveDialog(const QString& fileName);

// Asks for a file over `window` and writes the page to it as one replacement
// of the whole file: a failure leaves no half file and any previous file as it
// was, and is reported with its reason. Cancelling writes nothing.
void savePageAsPdf(const PrintPage& page, PaperPictures& pictures, QWidget* window,
                   Dialogs& dialogs);

} // namespace fretloom
