// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "io/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fretloom::atomicsave {

namespace {

const QString kMarker = QStringLiteral(".fretloom-save-");
constexpr int kRandomLength = 6;
// A long file name is cut in the temporary name, which must stay within the
// file system's 255 bytes however the name is encoded.
constexpr int kNameLength = 50;

QString randomSuffix() {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < kRandomLength; ++i)
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
    return suffix;
}

// The file a save ends in: a symbolic link is followed, so the link stays.
// A loop never gets here: the look-up before has refused it.
QString finalPath(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

using Reason = FileFailure::Reason;

struct InjectedFailure {
    Reason step = Reason::LookUp;
    int error = 0;
};

InjectedFailure& injectedFailure() {
    static InjectedFailure failure;
    return failure;
}

// Whether a test has made this step fail; sets errno as the system would.
bool failsForTesting(Reason step) {
    const InjectedFailure& failure = injectedFailure();
    if (failure.error == 0 || failure.step != step)
        return false;
    errno = failure.error;
    return true;
}

Result failed(Reason reason, int error = 0) {
    return {FileFailure{reason, error}};
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char* next = bytes.data();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Whether the descriptor's file is still the one under `name`: another
// save's clean-up may have removed it before it was locked.
bool stillNamed(int fd, const QByteArray& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Creates a new temporary file beside the target, locked for as long as the
// descriptor (or a copy of it) stays open, so that no other save removes it
// as a leftover; the umask narrows its mode as it would a new file's. Returns
// the descriptor and sets temporary. Where the file system has no locks, the
// clean-up cannot take any either, and the save goes on without.
int createTemporary(const QFileInfo& target, QByteArray& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = QFile::encodeName(target.dir().filePath(
            QLatin1Char('.') + target.fileName().left(kNameLength) + kMarker + randomSuffix()));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (stillNamed(fd, temporary))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Makes the folder's entries last through a power cut. A folder the user may
// write in but not read cannot be opened to be synced: its whole file system
// is synced through the file instead. Some file systems cannot sync a folder
// at all (EINVAL), and keep their entries without.
bool syncFolder(const QString& folder, int fileInIt) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES && ::syncfs(fileInIt) == 0;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// Removes a temporary file that is a leftover: a regular file of this user
// that no running save holds locked. Only a file already known to be one is
// opened, so that no device or pipe is ever opened here.
bool removeIfLeftover(const QByteArray& path) {
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid())
        return false;
    // A save gives its file the mode of the file it replaces, which may be
    // write-only; the lock needs a descriptor of either kind.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.constData(), O_RDONLY | kFlags);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.constData(), O_WRONLY | kFlags);
    if (fd < 0)
        return false;
    struct stat opened {};
    const bool removed = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                         opened.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         stillNamed(fd, path) && ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

Result replace(const QString& path, QByteArrayView bytes) {
    // Looked up through its links, so a loop stops the save here instead of
    // the link being replaced by a file. A name not there yet is a new file.
    const QByteArray chosen = QFile::encodeName(path);
    struct stat existing {};
    bool exists = true;
    if (failsForTesting(Reason::LookUp) || ::stat(chosen.constData(), &existing) != 0) {
        if (errno != ENOENT)
            return failed(Reason::LookUp, errno);
        exists = false;
    }
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            return failed(Reason::Folder);
        if (!S_ISREG(existing.st_mode))
            return failed(Reason::NotAFile);
        // The rename would replace even a file the user may not change.
        if (failsForTesting(Reason::Change) ||
            ::faccessat(AT_FDCWD, chosen.constData(), W_OK, AT_EACCESS) != 0)
            return failed(Reason::Change, errno);
    }

    const QFileInfo target(finalPath(path));
    QByteArray temporary;
    const int fd = failsForTesting(Reason::Create) ? -1 : createTemporary(target, temporary);
    if (fd < 0)
        return failed(Reason::Create, errno);
    std::optional<FileFailure> failure;
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        failure = FileFailure{Reason::Create, errno};
    if (!failure &&
        (failsForTesting(Reason::Write) || !writeAll(fd, bytes) || ::fdatasync(fd) != 0))
        failure = FileFailure{Reason::Write, errno};
    // Closing reports a late write error; a copy of the descriptor keeps the
    // lock, which goes with the last one, until the file has its name.
    const int held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (held < 0 && !failure)
        failure = FileFailure{Reason::Create, errno};
    if (::close(fd) != 0 && !failure)
        failure = FileFailure{Reason::Write, errno};
    if (!failure &&
        (failsForTesting(Reason::Replace) ||
         std::rename(temporary.constData(), QFile::encodeName(target.filePath()).constData()) != 0))
        failure = FileFailure{Reason::Replace, errno};
    if (failure) {
        ::unlink(temporary.constData());
        if (held >= 0)
            ::close(held);
        return {failure};
    }
    // The rename is only safe on disk once the folder holding the name is.
    if (failsForTesting(Reason::SyncFolder) || !syncFolder(target.absolutePath(), held))
        failure = FileFailure{Reason::SyncFolder, errno};
    ::close(held);
    if (failure)
        return {failure};
    removeLeftovers(target.absolutePath());
    return {};
}

void failStepForTesting(FileFailure::Reason step, int error) {
    injectedFailure() = {step, error};
}

bool isTemporaryName(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+%1[A-Za-z0-9]{%2}$")
                                                .arg(QRegularExpression::escape(kMarker))
                                                .arg(kRandomLength));
    return pattern.match(fileName).hasMatch();
}

int removeLeftovers(const QString& folder) {
    const QDir dir(folder);
    int removed = 0;
    const QStringList candidates =
        dir.entryList({QStringLiteral(".*") + kMarker + QStringLiteral("*")},
                      QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : candidates) {
        if (isTemporaryName(name) && removeIfLeftover(QFile::encodeName(dir.filePath(name))))
            ++removed;
    }
    return removed;
}

} // namespace fretloom::atomicsave
