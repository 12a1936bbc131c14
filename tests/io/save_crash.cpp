// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Saves a pattern and is killed halfway through writing it: the file size
// limit lets the first bytes through and the next write ends the process, as
// a crash or kill -9 would. Usage: save_crash FILE

#include "io/AtomicSave.h"

#include <QString>

#include <csignal>
#include <sys/resource.h>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 5;
    setrlimit(RLIMIT_FSIZE, &limit);
    fretloom::atomicsave::replace(QString::fromLocal8Bit(argv[1]), "101011010101Ionian\r\n");
    return 0; // not reached: the write past the limit ends the process
}
