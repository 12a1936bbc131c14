// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// What screen readers are given for the program's text controls in place of
// Qt's own interfaces, which on some releases never answer a question about
// the words at a text's end, and which read the help's tables with the
// document's own marks between the cells. Installed once, at start.

namespace fretloom {

void installAccessibleInterfaces();

} // namespace fretloom
