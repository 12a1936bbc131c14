// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/main/PatternFileCommands.h"

#include "io/AtomicSave.h"
#include "io/PatternFile.h"
#include "io/ReadPatternFile.h"
#include "ui/services/Dialogs.h"
#include "ui/services/FileFailureText.h"

#include <QFile>

#include <variant>

namespace fretloom {

namespace {

// Carries a pattern between the main window and a file the user picks. Open runs dialog, read,
// then conversion from the file module's UTF-32 strings to QString; Save runs the same path
// backwards, with a check that the pattern can be stored before any byte is produced. A cancelled
// dialog ends either command silently, while a failure goes through reportFailure with a text that
// names the path. No pattern is kept here between calls.
const QString kFilter = QStringLiteral("Fretloom File (*.pat)");
const QString kSuffix = QStringLiteral("pat");

} // namespace

// Neither the window nor the dialogs are owned: both are kept by address and must outlive this
// object.
PatternFileCommands::PatternFileCommands(QWidget* window, Dialogs& dialogs)
    : m_window(window), m_dialogs(dialogs) {}

namespace {

FileDialogSettings openDialog() {
    return {QStringLiteral("Open Pattern"), kFilter, kSuffix};
}

FileDialogSettings saveDialog() {
    return {QStringLiteral("Save As"), kFilter, kSuffix};
}

// Why the pattern cannot be saved, in the failure box's words.
QString problemText(patternfile::Problem problem) {
    using Problem = patternfile::Problem;
    // There is no default case, so a compiler that checks enum switches can point out a Problem
    // added later without a text. The empty return below the switch is reached only by a value
    // outside the enumerators.
    switch (problem) {
    case Problem::MaskTooLong:
        return QStringLiteral("the pattern's formula is longer than %1 characters")
            .arg(patternfile::kMaskLength);
    case Problem::NameTooLong:
        return QStringLiteral("the pattern's name is longer than %1 characters")
            .arg(patternfile::kNameLength);
    case Problem::MaskCharacter:
        return QStringLiteral(
            "the pattern's formula holds a character that a pattern file cannot store");
    case Problem::NameCharacter:
        return QStringLiteral(
            "the pattern's name holds a character that a pattern file cannot store");
    }
    return {};
}

} // namespace

std::optional<CurrentPattern> PatternFileCommands::open() {
    const QString path = m_dialogs.openFileName(m_window, openDialog());
    if (path.isEmpty())
        return std::nullopt;

    const std::variant<patternfile::Pattern, FileFailure> read =
        patternfile::readFile(QFile::encodeName(path).toStdString());
    // The variant holds either the failure or the pattern, so once this branch has returned, the
    // std::get below cannot throw.
    if (const auto* failure = std::get_if<FileFailure>(&read)) {
        reportFailure(QStringLiteral("Error opening file"),
                      fileFailureExplanation(FileCommand::Open, path, *failure));
        return std::nullopt;
    }
    const auto& pattern = std::get<patternfile::Pattern>(read);
    return CurrentPattern{QString::fromStdU32String(pattern.mask),
                          QString::fromStdU32String(pattern.name)};
}

void PatternFileCommands::save(const CurrentPattern& current) {
    const QString path = m_dialogs.saveFileName(m_window, saveDialog());
    if (path.isEmpty())
        return;

    const patternfile::Pattern pattern{current.mask.toStdU32String(),
                                       current.name.toStdU32String()};
    const QString saveFailed = QStringLiteral("Error saving file");
    // This check must stay ahead of the write: the result of patternfile::write is dereferenced
    // below without a test of its own. It comes after the dialog because the message needs the
    // chosen path.
    if (const std::optional<patternfile::Problem> problem = patternfile::unwritable(pattern)) {
        reportFailure(saveFailed,
                      fileFailureExplanation(FileCommand::Save, path, problemText(*problem)));
        return;
    }
    // The target is replaced only once the new content is completely
    // written; a failure leaves it as it was.
    const std::string bytes = *patternfile::write(pattern);
    // The view does not copy, so `bytes` has to stay alive and unchanged until replace returns.
    const atomicsave::Result saved =
        atomicsave::replace(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!saved)
        reportFailure(saveFailed, fileFailureExplanation(FileCommand::Save, path, *saved.failure));
}

void PatternFileCommands::reportFailure(const QString& text, const QString& why) {
    m_dialogs.showMessage(m_window,
                          {QStringLiteral("Text editor"), text, why, MessageButtons::OkCancel});
}

} // namespace fretloom
