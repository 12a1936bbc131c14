// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The core's plain values as the windows need them in Qt's types.

#include "core/Fretboard.h"

#include <QRect>
#include <QString>

#include <string_view>

namespace fretloom {

// The core's names and texts are plain ASCII.
inline QString toQString(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// A cell's place from the core's geometry.
inline QRect toQRect(fretboard::Rect r) {
    return QRect(r.left, r.top, r.width, r.height);
}

} // namespace fretloom
