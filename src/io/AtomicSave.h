// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Replaces a file as a whole: the new content goes to a temporary file beside
// it, which is renamed over it once every byte is on disk. A program killed
// before the rename leaves at most that temporary file, under a name only
// Fretloom uses; a later save in the same folder removes it once it is a day
// old, long after any save still running could need it.

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <chrono>

namespace fretloom::atomicsave {

// Older leftovers than this belong to no save still running.
inline constexpr std::chrono::hours kLeftoverAge{24};

// Writes the bytes to the file at path, through a temporary file, keeping an
// existing file's permissions and following a symbolic link to its target.
// Anything but a writable regular file (a folder, a device, a pipe) is left
// alone rather than replaced by a plain file. A save that succeeds then
// removes the folder's leftovers. False when anything fails; the file is then
// as it was and no temporary file is left.
bool replace(const QString& path, QByteArrayView bytes);

// Whether a file name is one that replace() gives its temporary files:
// ".<file name, cut to 50 characters>.fretloom-save-" and six letters or digits.
bool isTemporaryName(const QString& fileName);

// Removes from a folder the temporary files of interrupted saves: regular
// files of this user, with a temporary file's name, last written before
// now - kLeftoverAge. Touches nothing else. Returns how many it removed.
int removeLeftovers(const QString& folder, const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace fretloom::atomicsave
