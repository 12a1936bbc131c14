// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Pattern files hold one byte per character in Windows-1252, the 8-bit
// Western encoding most pattern files were written in. Bytes 0x00-0x7F and
// 0xA0-0xFF are the code points of the same value; 0x80-0x9F carry
// typographic characters such as the euro sign and curly quotes. The five
// bytes that encoding leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the control characters of the same value, so every byte string decodes
// and encodes back unchanged.

#include <optional>
#include <string>
#include <string_view>

namespace fretloom::windows1252 {

char32_t decode(unsigned char byte);
std::u32string decode(std::string_view bytes);

// Nothing when the character has no byte in this encoding.
std::optional<unsigned char> encode(char32_t character);
std::optional<std::string> encode(std::u32string_view text);

} // namespace fretloom::windows1252
