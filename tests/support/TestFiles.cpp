// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/TestFiles.h"

#include <QFile>

namespace fretloom::test {

// Moves whole files between disk and memory as raw bytes, without translating line ends. Writing
// replaces what an existing file held, and a short write counts as failure.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fretloom::test
