// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/main/PatternFileCommands.h"

#include "io/AtomicSave.h"
#include "io/PatternFile.h"
#include "io/ReadPatternFile.h"
#include "ui/services/Dialogs.h"
#include "ui/services/FileFailureText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <variant>

namespace fretloom {

namespace {

const QString kFilter = QStringLiteral("Fretloom File (*.pat)");
const QString kSuffix = QStringLiteral("pat");

} // namespace

PatternFileCommands::PatternFileCommands(QWidget* window, Dialogs& dialogs)
    : m_window(window), m_dialogs(dialogs) {}

namespace {

FileDialogSettings openDialog() {
    return {QStringLiteral("Open Pattern"), kFilter, kSuffix};
}

FileDialogSettings saveDialog() {
    return {QStringLiteral("Save As"), kFilter, kSuffix};
}

} // namespace

std::optional<PatternFileCommands::Fields> PatternFileCommands::open() {
    const QString path = m_dialogs.openFileName(m_window, openDialog());
    if (path.isEmpty())
        return std::nullopt;

    const std::variant<patternfile::Pattern, FileFailure> read =
        patternfile::readFile(QFile::encodeName(path).toStdString());
    if (const auto* failure = std::get_if<FileFailure>(&read)) {
        reportFailure(QStringLiteral("Error opening file"),
                      fileFailureExplanation(FileCommand::Open, path, *failure));
        return std::nullopt;
    }
    const auto& pattern = std::get<patternfile::Pattern>(read);
    return Fields{QString::fromStdU32String(pattern.mask), QString::fromStdU32String(pattern.name)};
}

void PatternFileCommands::save(const Fields& fields) {
    const QString path = m_dialogs.saveFileName(m_window, saveDialog());
    if (path.isEmpty())
        return;

    const patternfile::Pattern pattern{fields.mask.toStdU32String(), fields.name.toStdU32String()};
    std::optional<FileFailure> failure = patternfile::unwritable(pattern);
    if (!failure) {
        // The target is replaced only once the new content is completely
        // written; a failure leaves it as it was.
        const std::string bytes = *patternfile::write(pattern);
        failure = atomicsave::replace(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())))
                      .failure;
    }
    if (failure)
        reportFailure(QStringLiteral("Error saving file"),
                      fileFailureExplanation(FileCommand::Save, path, *failure));
}

void PatternFileCommands::reportFailure(const QString& text, const QString& why) {
    m_dialogs.showMessage(m_window,
                          {QStringLiteral("Text editor"), text, why, MessageButtons::OkCancel});
}

} // namespace fretloom
