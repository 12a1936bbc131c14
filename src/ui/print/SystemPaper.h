// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The paper the system names as its default, as the system's paper library
// (libpaper) names it to every program: from PAPERSIZE, the locale, or the
// paper files that release of the library reads. A4 where it names none.

#include <QPageSize>
#include <QSizeF>

namespace fretloom::systempaper {

// A sheet of `points` (PostScript points, portrait or across) as the page
// takes it: the standard size it matches, else a size of its own; A4 for a
// size the page cannot go on.
QPageSize paperOfSize(QSizeF points);

// The system's default paper, asked of the paper library afresh each time,
// so it follows this process's environment and the files as they are now.
QPageSize defaultPaper();

} // namespace fretloom::systempaper
