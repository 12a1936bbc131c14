/*
 * Starts the Qt application, builds the main window on its services and runs the event loop.
 */
#include "Dialogs.h"
#include "PictureLoader.h"
#include "main/Form1.h"
#include "print/SystemPrinter.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fretloom"));
    QApplication::setApplicationVersion(QStringLiteral("4.0"));

    // Declared before the window, so destroyed after it: the pointers it is given outlive it.
    fretloom::QtDialogs dialogs;
    fretloom::PictureLoader pictures;
    fretloom::SystemPrinter printer;
    fretloom::Form1 window({&dialogs, &pictures, &printer});
    if (!window.Form_Load())
        return EXIT_FAILURE;
    window.show();
    return QApplication::exec();
}
