// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The pattern file: one line of 8-bit text, the 12-character formula mask,
// the pattern name (0 to 24 characters) and a carriage return and line feed.
// Reading is by fixed position: characters 1-12 are the mask and 13-36 the
// name, each field ending at its first carriage return; nothing after
// character 36 plays a part, so a reader never needs more than 36 bytes.

#include "core/Intervals.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fretloom::patternfile {

// The formula mask: one character a slot.
inline constexpr std::size_t kMaskLength = kSlotCount;
inline constexpr std::size_t kNameLength = kPatternNameLength;
// The only bytes a reader looks at.
inline constexpr std::size_t kExaminedBytes = kMaskLength + kNameLength;

struct Pattern {
    std::u32string mask;
    std::u32string name;
    friend bool operator==(const Pattern&, const Pattern&) = default;
};

// Never fails: a short, empty or odd file gives shorter or empty fields.
Pattern read(std::string_view bytes);

// The file's bytes, or nothing when the pattern cannot be stored so that it
// reads back the same: a mask longer than 12 or a name longer than 24
// characters, a carriage return in either, or a character Windows-1252
// cannot hold.
std::optional<std::string> write(const Pattern& pattern);

// Why a pattern cannot be stored so that it reads back the same.
enum class Problem : std::uint8_t {
    MaskTooLong,   // the formula mask is longer than 12 characters
    NameTooLong,   // the name is longer than 24 characters
    MaskCharacter, // the mask holds a character the file cannot store
    NameCharacter, // the name holds a character the file cannot store
};

// Why write() gives nothing for this pattern; nothing when it can be stored.
std::optional<Problem> unwritable(const Pattern& pattern);

} // namespace fretloom::patternfile
