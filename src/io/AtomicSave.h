// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Replaces a file as a whole: the new content goes to a temporary file beside
// it, which is renamed over it once every byte is on disk, and the folder is
// then synced so that the rename, too, outlasts a power cut. A save holds a
// lock on its temporary file while it runs. A program killed before the
// rename leaves at most that temporary file, under a name only Fretloom uses;
// the next save in the same folder removes it, as no running save holds it.

#include "io/FileFailure.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace fretloom::atomicsave {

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
// the system's error number for it, and no temporary file is left. The file
// is then as it was, except when only the last step, SyncFolder, fails: the
// new content is then in place but may not survive a power cut.
Result replace(const QString& path, QByteArrayView bytes);

// Makes every later save fail at `step` (LookUp, Change, Create, Write,
// Replace or SyncFolder) with `error`, as if the system had refused that step; an error of
// 0 ends this. For tests of failures they cannot bring about for real, such
// as a full disk where no small disk can be mounted.
void failStepForTesting(FileFailure::Reason step, int error);

// Whether a file name is one that replace() gives its temporary files:
// ".<file name, cut to 50 characters>.fretloom-save-" and six letters or digits.
bool isTemporaryName(const QString& fileName);

// Removes from a folder the temporary files of interrupted saves, whatever
// their age: regular files of this user, with a temporary file's name, that no
// running save holds locked. Touches nothing else. Returns how many it removed.
int removeLeftovers(const QString& folder);

} // namespace fretloom::atomicsave
