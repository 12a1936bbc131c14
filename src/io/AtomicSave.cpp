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
QString finalPath(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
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

// Creates a new temporary file beside the target; the umask narrows its mode
// as it would a new file's. Returns the descriptor and sets temporary.
int createTemporary(const QFileInfo& target, QByteArray& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = QFile::encodeName(target.dir().filePath(
            QLatin1Char('.') + target.fileName().left(kNameLength) + kMarker + randomSuffix()));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool replace(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(finalPath(path));
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return false;

    QByteArray temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return false;
    bool written = true;
    if (target.exists()) {
        struct stat existing {};
        written = ::stat(QFile::encodeName(target.filePath()).constData(), &existing) == 0 &&
                  ::fchmod(fd, existing.st_mode & 07777) == 0;
    }
    written = written && writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written ||
        std::rename(temporary.constData(), QFile::encodeName(target.filePath()).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    removeLeftovers(target.absolutePath());
    return true;
}

bool isTemporaryName(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+%1[A-Za-z0-9]{%2}$")
                                                .arg(QRegularExpression::escape(kMarker))
                                                .arg(kRandomLength));
    return pattern.match(fileName).hasMatch();
}

int removeLeftovers(const QString& folder, const QDateTime& now) {
    const QDateTime before = now.addSecs(-std::chrono::seconds(kLeftoverAge).count());
    const QDir dir(folder);
    int removed = 0;
    const QStringList candidates =
        dir.entryList({QStringLiteral(".*") + kMarker + QStringLiteral("*")},
                      QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : candidates) {
        const QFileInfo info(dir.filePath(name));
        if (!isTemporaryName(name) || info.isSymLink() || !info.isFile() ||
            info.ownerId() != ::geteuid() || info.lastModified().toUTC() >= before)
            continue;
        if (QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace fretloom::atomicsave
