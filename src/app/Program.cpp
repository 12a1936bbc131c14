// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "app/Program.h"

#include "BuildInfo.h"
#include "app/ApplicationLook.h"
#include "app/UserPatternFolder.h"
#include "ui/accessibility/AccessibleInterfaces.h"

#include <QApplication>
#include <QDir>

namespace fretloom {

namespace {

// Installed, the program works in the user's own pattern folder, whatever
// folder it was started from. When that folder cannot be made, it stays where
// it was started and says why.
void enterUserPatternFolder(const ProgramData& data) {
    const QString presets = UserPatternFolder::installedPresetFolder(data);
    if (presets.isEmpty())
        return;
    UserPatternFolder folder(presets, UserPatternFolder::defaultFolder());
    folder.prepare();
    for (const QString& error : folder.errors())
        qWarning("Fretloom: %s", qUtf8Printable(error));
    if (QDir(folder.path()).exists())
        QDir::setCurrent(folder.path());
}

} // namespace

Program::Program(const ProgramData& data) : m_pictures({data.pictureFolder()}) {
    QApplication::setApplicationName(QStringLiteral("Fretloom"));
    QApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(QString::fromLatin1(build::kAppId));
    setApplicationLook();
    installAccessibleInterfaces();
    enterUserPatternFolder(data);
    m_window = std::make_unique<MainWindow>(AppServices{m_dialogs, m_pictures, m_printer});
}

Program::~Program() = default;

bool Program::start() {
    if (!m_window->start())
        return false;
    m_window->show();
    return true;
}

} // namespace fretloom
