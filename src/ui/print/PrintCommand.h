#pragma once

// The main window's Print: builds the print page, fills it from the main
// window with the sharpest pictures there are, prints it as one sheet, tells
// the user when nothing was printed, and drops the page.

namespace fretloom {

class Dialogs;
class Form1;
class PictureLoader;
class Printer;

void printFromMainWindow(Form1& mainWindow, Printer& printer, Dialogs& dialogs,
                         PictureLoader& pictures);

} // namespace fretloom
