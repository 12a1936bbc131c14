// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "BuildInfo.h"
#include "app/ApplicationLook.h"
#include "app/ProgramData.h"
#include "app/UserPatternFolder.h"
#include "ui/main/MainWindow.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/SystemPrinter.h"
#include "ui/services/Dialogs.h"

#include <QApplication>
#include <QDir>

namespace {

// Installed, the program works in the user's own pattern folder, whatever
// folder it was started from. When that folder cannot be made, it stays where
// it was started and says why.
void enterUserPatternFolder(const fretloom::ProgramData& data) {
    const QString presets = fretloom::UserPatternFolder::installedPresetFolder(data);
    if (presets.isEmpty())
        return;
    fretloom::UserPatternFolder folder(presets, fretloom::UserPatternFolder::defaultFolder());
    folder.prepare();
    for (const QString& error : folder.errors())
        qWarning("Fretloom: %s", qUtf8Printable(error));
    if (QDir(folder.path()).exists())
        QDir::setCurrent(folder.path());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fretloom"));
    QApplication::setApplicationVersion(QString::fromLatin1(fretloom::build::kVersion));
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(QString::fromLatin1(fretloom::build::kAppId));
    fretloom::setApplicationLook();
    const fretloom::ProgramData data = fretloom::ProgramData::ofThisProgram();
    enterUserPatternFolder(data);

    fretloom::QtDialogs dialogs;
    fretloom::PictureLoader pictures({data.pictureFolder()});
    fretloom::SystemPrinter printer;
    fretloom::MainWindow window({dialogs, pictures, printer});
    if (!window.start())
        return EXIT_FAILURE;
    window.show();
    return QApplication::exec();
}
