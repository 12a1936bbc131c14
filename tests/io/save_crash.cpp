// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Saves a pattern and is stopped halfway through writing it: the file size
// limit lets the first bytes through and the next write ends the process, as
// a crash or kill -9 would. With --hold the process instead says "held" and
// waits there, a save still running, until it is killed.
// Usage: save_crash [--hold] FILE

#include "io/AtomicSave.h"

#include <QString>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void holdStill(int /*signal*/) {
    static constexpr char kHeld[] = "held\n";
    if (::write(STDOUT_FILENO, kHeld, sizeof kHeld - 1) < 0)
        _exit(3);
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool hold = argc == 3 && std::strcmp(argv[1], "--hold") == 0;
    if (argc != (hold ? 3 : 2))
        return 2;
    std::signal(SIGXFSZ, hold ? holdStill : SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 5;
    setrlimit(RLIMIT_FSIZE, &limit);
    fretloom::atomicsave::replace(QString::fromLocal8Bit(argv[argc - 1]), "101011010101Ionian\r\n");
    return 0; // not reached: the write past the limit ends or holds the process
}
