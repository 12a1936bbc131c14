// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "io/Windows1252.h"

#include <array>

namespace fretloom::windows1252 {

namespace {

// Code points of the bytes 0x80-0x9F.
constexpr std::array<char32_t, 32> kHighControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

} // namespace

// The table is indexed from its first byte: 0x80 gives entry 0, U+20AC, and 0x9F gives entry 31,
// U+0178.
char32_t decode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControlRange[byte - 0x80u];
    // The parameter is unsigned, so 0xE9 widens to U+00E9 even where char is signed.
    return byte;
}

std::u32string decode(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (char byte : bytes)
        text.push_back(decode(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<unsigned char> encode(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    // Reverse search of the same table, where the index gives the byte: U+201A sits at index 2 and
    // becomes 0x82. U+0080 passes the test above and is not in the table, so it has no byte.
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == character)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::optional<std::string> encode(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t character : text) {
        const std::optional<unsigned char> byte = encode(character);
        // One character without a byte discards the whole result; a caller never gets partly
        // encoded text.
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

} // namespace fretloom::windows1252
