// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "app/UserPatternFolder.h"

#include "app/ProgramData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace fretloom {

UserPatternFolder::UserPatternFolder(QString presetFolder, QString folder)
    : m_presetFolder(std::move(presetFolder)), m_folder(std::move(folder)) {}

QString UserPatternFolder::installedPresetFolder(const ProgramData& data) {
    if (!data.installed())
        return {};
    const QString presets = data.presetFolder();
    return QFileInfo(presets).isDir() ? presets : QString();
}

QString UserPatternFolder::defaultFolder() {
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/fretloom/patterns"));
}

bool UserPatternFolder::prepare() {
    m_errors.clear();
    if (!QDir().mkpath(m_folder)) {
        m_errors << QStringLiteral("cannot create the folder %1").arg(m_folder);
        return false;
    }
    prepareSubfolder(QString());
    return m_errors.isEmpty();
}

namespace {

QString joined(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

bool holdsPresets(const QString& folder) {
    return QDirIterator(folder, {QStringLiteral("*.pat")}, QDir::Files,
                        QDirIterator::Subdirectories)
        .hasNext();
}

} // namespace

// `subfolder` is relative to both the preset folder and the user's folder.
void UserPatternFolder::prepareSubfolder(const QString& subfolder) {
    const QDir presets(joined(m_presetFolder, subfolder));
    for (const QString& name :
         presets.entryList({QStringLiteral("*.pat")}, QDir::Files, QDir::Name))
        copyPreset(joined(subfolder, name));
    // Links among the presets are not followed, so a loop cannot trap the start.
    const QStringList folders =
        presets.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : folders) {
        const QString relative = joined(subfolder, name);
        if (!holdsPresets(presets.filePath(name)))
            continue;
        // A file or a dangling link of the folder's name is the user's: mkpath
        // fails on it and leaves it as it is.
        const QString target = QDir(m_folder).filePath(relative);
        if (!QDir().mkpath(target)) {
            m_errors << QStringLiteral("cannot create the folder %1").arg(target);
            continue;
        }
        prepareSubfolder(relative);
    }
}

void UserPatternFolder::copyPreset(const QString& path) {
    const QString target = QDir(m_folder).filePath(path);
    // A dangling link counts as the user's too: copying would write through it.
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink())
        return;
    if (!QFile::copy(QDir(m_presetFolder).filePath(path), target))
        m_errors << QStringLiteral("cannot copy %1 into %2").arg(path, m_folder);
}

} // namespace fretloom
