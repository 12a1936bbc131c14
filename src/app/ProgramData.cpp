// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "app/ProgramData.h"

#include "BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fretloom {

ProgramData::ProgramData(const QString& programFolder) {
    const QDir program(programFolder);
    // Only the build folder holds the presets beside the program.
    m_installed = !QFileInfo(program.filePath(QStringLiteral("patterns"))).isDir();
    m_folder = m_installed
                   ? QDir::cleanPath(program.filePath(QLatin1String(build::kDataFolderFromProgram)))
                   : QDir::cleanPath(program.path());
}

ProgramData ProgramData::ofThisProgram() {
    return ProgramData(QCoreApplication::applicationDirPath());
}

QString ProgramData::pictureFolder() const {
    return m_folder + QStringLiteral("/pictures");
}

QString ProgramData::presetFolder() const {
    return m_folder + QStringLiteral("/patterns");
}

} // namespace fretloom
