#pragma once

// The main window's Print: builds the print page, fills it with what the main
// window hands over, with the sharpest pictures there are, prints it as one
// sheet, tells the user when nothing was printed, and drops the page.

#include "ui/print/PrintPageContent.h"

class QWidget;

namespace fretloom {

class Dialogs;
class PictureLoader;
class Printer;

// Messages about a failed print are shown over `window`.
void printPage(PrintPageContent content, QWidget* window, Printer& printer, Dialogs& dialogs,
               PictureLoader& pictures);

} // namespace fretloom
