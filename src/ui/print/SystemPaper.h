// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The paper the system names as its default, read as libpaper reads it: the
// environment variable PAPERSIZE holds its name; else the file that PAPERCONF
// names, or /etc/papersize, holds it as its first word outside "#" comments.
// Names are taken in any letter case ("a4", "Letter"). A4 where none is
// named, or the name is none Fretloom knows.

#include <QPageSize>
#include <QString>

namespace fretloom::systempaper {

inline const QString kSystemFile = QStringLiteral("/etc/papersize");

// The paper called `name`; A4 for a name that is empty or unknown.
QPageSize paperNamed(const QString& name);

// The name from the values of PAPERSIZE and PAPERCONF (empty when unset) and
// the system's file; empty when none names a paper.
QString paperName(const QString& papersize, const QString& paperconf,
                  const QString& systemFile = kSystemFile);

// The system's default paper, from this process's environment.
QPageSize defaultPaper();

} // namespace fretloom::systempaper
