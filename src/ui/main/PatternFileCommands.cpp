// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/main/PatternFileCommands.h"

#include "io/AtomicSave.h"
#include "io/PatternFile.h"
#include "ui/services/Dialogs.h"

#include <QFile>
#include <QFileInfo>

namespace fretloom {

namespace {

const QString kFilter = QStringLiteral("Fretloom File (*.pat)");
const QString kSuffix = QStringLiteral("pat");

// Pattern files are regular files. Anything else (a folder, a device, a pipe)
// could block a read forever.
bool isRegularOrAbsent(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

// Only the first bytes matter, so a huge file costs no more than a small one.
// Unbuffered, so no more than those bytes are taken from the file.
std::optional<QByteArray> readExaminedBytes(const QString& path) {
    if (!isRegularOrAbsent(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray bytes = file.read(static_cast<qint64>(patternfile::kExaminedBytes));
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The target is replaced only once the new content is completely written; a
// failure leaves it as it was.
bool saveToFile(const QString& path, const std::string& bytes) {
    return atomicsave::replace(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

} // namespace

PatternFileCommands::PatternFileCommands(QWidget* window, Dialogs& dialogs)
    : m_window(window), m_dialogs(dialogs) {}

FileDialogSettings PatternFileCommands::openDialog() {
    return {QStringLiteral("Open Pattern"), kFilter, kSuffix};
}

FileDialogSettings PatternFileCommands::saveDialog() {
    return {QStringLiteral("Save As"), kFilter, kSuffix};
}

std::optional<PatternFileCommands::Fields> PatternFileCommands::open() {
    const QString path = m_dialogs.openFileName(m_window, openDialog());
    if (path.isEmpty())
        return std::nullopt;

    const std::optional<QByteArray> bytes = readExaminedBytes(path);
    if (!bytes) {
        reportFailure(QStringLiteral("Error opening file"));
        return std::nullopt;
    }
    const patternfile::Pattern pattern = patternfile::read(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    return Fields{QString::fromStdU32String(pattern.mask), QString::fromStdU32String(pattern.name)};
}

void PatternFileCommands::save(const Fields& pattern) {
    const QString path = m_dialogs.saveFileName(m_window, saveDialog());
    if (path.isEmpty())
        return;

    const std::optional<std::string> bytes =
        patternfile::write({pattern.mask.toStdU32String(), pattern.name.toStdU32String()});
    if (!bytes || !saveToFile(path, *bytes))
        reportFailure(QStringLiteral("Error saving file"));
}

void PatternFileCommands::reportFailure(const QString& text) {
    m_dialogs.message(m_window, QStringLiteral("Text editor"), text, MessageButtons::OkCancel);
}

} // namespace fretloom
