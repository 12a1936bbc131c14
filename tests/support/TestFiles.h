#pragma once

// Whole-file reads and writes for tests that set up and check files.

#include <QByteArray>
#include <QString>

namespace fretloom::test {

bool writeFile(const QString& path, const QByteArray& content);

// The file's bytes, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace fretloom::test
