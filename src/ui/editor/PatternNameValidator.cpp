// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/editor/PatternNameValidator.h"

#include "io/Windows1252.h"

#include <algorithm>

namespace fretloom {

bool PatternNameValidator::isStorable(char32_t ch) {
    // Control characters have bytes too, but no place in a name.
    const bool control = ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
    return !control && windows1252::encode(ch).has_value();
}

QValidator::State PatternNameValidator::validate(QString& input, int&) const {
    // Each sign is one UTF-16 unit, like its spelling, so the cursor stays put.
    input.replace(QChar(0x266F), QLatin1Char('#'));
    input.replace(QChar(0x266D), QLatin1Char('b'));
    const QList<uint> characters = input.toUcs4();
    const bool storable = std::all_of(characters.begin(), characters.end(),
                                      [](uint ch) { return isStorable(char32_t(ch)); });
    return storable ? Acceptable : Invalid;
}

} // namespace fretloom
