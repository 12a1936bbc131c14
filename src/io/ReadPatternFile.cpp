// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "io/ReadPatternFile.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fretloom::patternfile {

namespace {

using Reason = FileFailure::Reason;

std::optional<FileFailure> refusedKind(mode_t mode) {
    if (S_ISDIR(mode))
        return FileFailure{Reason::Folder};
    if (!S_ISREG(mode))
        return FileFailure{Reason::NotAFile};
    return std::nullopt;
}

// Closes the descriptor on every way out, keeping errno as the failure left it.
class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        const int error = errno;
        ::close(m_fd);
        errno = error;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

} // namespace

std::variant<Pattern, FileFailure> readFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return FileFailure{Reason::LookUp, errno};
    if (const std::optional<FileFailure> refused = refusedKind(info.st_mode))
        return *refused;

    // Without blocking: a file swapped for a pipe since the look-up cannot
    // hold the open, and is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FileFailure{Reason::OpenToRead, errno};
    const Descriptor file(fd);
    if (::fstat(file.get(), &info) != 0)
        return FileFailure{Reason::OpenToRead, errno};
    if (const std::optional<FileFailure> refused = refusedKind(info.st_mode))
        return *refused;

    std::array<char, kExaminedBytes> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return FileFailure{Reason::Read, errno};
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    return read(std::string_view(bytes.data(), got));
}

} // namespace fretloom::patternfile
