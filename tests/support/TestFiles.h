// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Whole-file reads and writes for tests that set up and check files.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace fretloom::test {

// The bytes of a string literal, embedded NULs and all, without its final NUL.
template <std::size_t N> QByteArray bytes(const char (&literal)[N]) {
    return QByteArray(literal, static_cast<qsizetype>(N - 1));
}

bool writeFile(const QString& path, const QByteArray& content);

// The file's bytes, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace fretloom::test
