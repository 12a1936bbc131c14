// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/services/FileFailureText.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace fretloom {

namespace {

// What failed, in words a guitarist understands; the system's error numbers
// that mean one thing whatever the step.
QString systemReason(int error) {
    // Each phrase is a clause without a capital or full stop, because fileFailureExplanation sets
    // it after a colon and adds the stop itself.
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("you have used up the disk space you are allowed");
    case EROFS:
        return QStringLiteral("the disk can only be read, not written");
    case EIO:
        return QStringLiteral("the disk reported a read or write error");
    case ELOOP:
        return QStringLiteral("its symbolic links lead round in a circle");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long");
    case ENOTDIR:
        return QStringLiteral("a part of its folder path is not a folder");
    case EISDIR:
        return QStringLiteral("it is a folder");
    case EFBIG:
        return QStringLiteral("the file would be larger than this computer allows");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("too many files are open");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("it is in use");
    // Empty means the number is not known here; reason() tests for that and falls back on the
    // system's own text, so no case may return an empty phrase.
    default:
        return {};
    }
}

// Permission and absence mean different things at different steps.
QString stepReason(FileFailure::Reason step, int error) {
    using Reason = FileFailure::Reason;
    // At any other step ENOENT matches nothing below either, as systemReason has no case for it,
    // so the user reads the system's wording.
    if (error == ENOENT) {
        if (step == Reason::LookUp || step == Reason::OpenToRead)
            return QStringLiteral("there is no such file");
        if (step == Reason::Create)
            return QStringLiteral("its folder does not exist");
    }
    // Both numbers are worded by the step that met them: EACCES gives "permission to read it" at
    // Read but "permission to write in this folder" at Replace.
    if (error == EACCES || error == EPERM) {
        switch (step) {
        case Reason::LookUp:
            return QStringLiteral("you do not have permission to open a folder on its path");
        case Reason::OpenToRead:
        case Reason::Read:
            return QStringLiteral("you do not have permission to read it");
        case Reason::Change:
            return QStringLiteral("you do not have permission to change it");
        case Reason::Create:
        case Reason::Replace:
            return QStringLiteral("you do not have permission to write in this folder");
        // A step without wording of its own leaves the switch and goes on to systemReason, which
        // knows neither number and returns empty.
        default:
            break;
        }
    }
    return systemReason(error);
}

QString reason(FileCommand command, const FileFailure& failure) {
    using Reason = FileFailure::Reason;
    // These two reasons explain themselves, so failure.error is not looked at; every other reason
    // is worded from the step and the error number together.
    switch (failure.reason) {
    case Reason::Folder:
        return command == FileCommand::Open ? QStringLiteral("it is a folder, not a pattern file")
                                            : QStringLiteral("it is a folder");
    case Reason::NotAFile:
        return command == FileCommand::Open
                   ? QStringLiteral("it is a device, a pipe or a socket, not a pattern file")
                   : QStringLiteral("it is a device, a pipe or a socket, not an ordinary file");
    default:
        break;
    }
    QString known = stepReason(failure.reason, failure.error);
    if (!known.isEmpty())
        return known;
    // strerror gives bytes in the locale's encoding, so they are decoded as such; reading them as
    // UTF-8 could garble a translated message.
    return QStringLiteral("the cause is not one Fretloom knows; the system says \u201C%1\u201D")
        .arg(QString::fromLocal8Bit(std::strerror(failure.error)));
}

} // namespace

QString fileFailureExplanation(FileCommand command, const QString& path,
                               const FileFailure& failure) {
    // The QString from reason() selects the overload below, so both ways of giving a reason share
    // one sentence.
    return fileFailureExplanation(command, path, reason(command, failure));
}

// "Fretloom could not write “Scale.pat” in /home/ana/Patterns: the disk is full."
QString fileFailureExplanation(FileCommand command, const QString& path, const QString& reason) {
    // A relative path is resolved against the working folder by absolutePath, so the sentence
    // names a full folder even for a bare "Scale.pat".
    const QFileInfo file(path);
    // All four texts go in with one arg call, which does not search the inserted texts again: a
    // file named "100%3.pat" keeps its "%3", where chained calls would replace it with the folder.
    return QStringLiteral("Fretloom could not %1 \u201C%2\u201D in %3: %4.")
        .arg(command == FileCommand::Open ? QStringLiteral("open") : QStringLiteral("write"),
             file.fileName(), QDir::toNativeSeparators(file.absolutePath()), reason);
}

} // namespace fretloom
