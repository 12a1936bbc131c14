#include "app/UserPatternFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fretloom {

UserPatternFolder::UserPatternFolder(QString presetFolder, QString folder)
    : m_presetFolder(std::move(presetFolder)), m_folder(std::move(folder)) {}

QString UserPatternFolder::installedPresetFolder() {
    const QDir appDir(QCoreApplication::applicationDirPath());
    // The build folder holds its presets in <program folder>/patterns.
    if (QFileInfo(appDir.filePath(QStringLiteral("patterns"))).isDir())
        return {};
    const QString presets =
        QDir::cleanPath(appDir.filePath(QStringLiteral("../share/fretloom/patterns")));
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
    m_copied.clear();
    m_errors.clear();
    if (!QDir().mkpath(m_folder)) {
        m_errors << QStringLiteral("cannot create the folder %1").arg(m_folder);
        return false;
    }
    const QStringList presets =
        QDir(m_presetFolder).entryList({QStringLiteral("*.pat")}, QDir::Files, QDir::Name);
    for (const QString& name : presets)
        copyPreset(name);
    return m_errors.isEmpty();
}

void UserPatternFolder::copyPreset(const QString& name) {
    const QString target = QDir(m_folder).filePath(name);
    // A dangling link counts as the user's too: copying would write through it.
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink())
        return;
    if (!QFile::copy(QDir(m_presetFolder).filePath(name), target)) {
        m_errors << QStringLiteral("cannot copy %1 into %2").arg(name, m_folder);
        return;
    }
    m_copied << name;
}

} // namespace fretloom
