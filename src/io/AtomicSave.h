// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Replaces a file as a whole: the new content goes to a temporary file beside
// it, which is renamed over it once every byte is on disk. A program killed
// before the rename leaves at most that temporary file, under a name only
// Fretloom uses; a later save in the same folder removes it once it is a day
// old, long after any save still running could need it.

#include "io/FileFailure.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace fretloom::atomicsave {

// Older leftovers than this belong to no save still running.
inline constexpr std::chrono::hours kLeftoverAge{24};

// What a save came to: true when the file was saved, else why not.
struct Result {
    std::optional<FileFailure> failure;
    explicit operator bool() const { return !failure; }
};

// Writes the bytes to the file at path, through a temporary file, keeping an
// existing file's permissions and following a symbolic link to its target.
// Anything but a writable regular file (a folder, a device, a pipe) is left
// alone rather than replaced by a plain file, and so is a link that cannot be
// followed to its end (a loop). A save that succeeds then removes the
// folder's leftovers. When anything fails, the result says which step and
// the system's error number for it; the file is then as it was and no
// temporary file is left.
Result replace(const QString& path, QByteArrayView bytes);

// Makes every later save fail at `step` (LookUp, Change, Create, Write or
// Replace) with `error`, as if the system had refused that step; an error of
// 0 ends this. For tests of failures they cannot bring about for real, such
// as a full disk where no small disk can be mounted.
void failStepForTesting(FileFailure::Reason step, int error);

// Whether a file name is one that replace() gives its temporary files:
// ".<file name, cut to 50 characters>.fretloom-save-" and six letters or digits.
bool isTemporaryName(const QString& fileName);

// Removes from a folder the temporary files of interrupted saves: regular
// files of this user, with a temporary file's name, last written before
// now - kLeftoverAge. Touches nothing else. Returns how many it removed.
int removeLeftovers(const QString& folder, const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace fretloom::atomicsave
