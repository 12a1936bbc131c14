// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Makes a folder the working folder for as long as it lives, and goes back to
// the previous one after.

#include <QDir>
#include <QString>

namespace fretloom::test {

class CurrentFolder {
  public:
    explicit CurrentFolder(const QString& path) : m_previous(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    QString m_previous;
};

} // namespace fretloom::test
