// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Says a command's result to a screen reader, in the words the window shows,
// where the release's Qt can make an announcement (Qt 6.8 and later).
// Elsewhere a screen reader reads the result from the controls themselves.

#include <QString>

class QObject;

namespace fretloom {

void announce(QObject* source, const QString& words);

} // namespace fretloom
