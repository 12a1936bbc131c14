// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "io/PatternFile.h"

#include "io/Windows1252.h"

namespace fretloom::patternfile {

namespace {

constexpr char kCarriageReturn = '\r';

// A fixed-position field: the bytes it covers, up to its first carriage return.
std::string_view field(std::string_view bytes, std::size_t start, std::size_t length) {
    if (start >= bytes.size())
        return {};
    std::string_view part = bytes.substr(start, length);
    return part.substr(0, part.find(kCarriageReturn));
}

} // namespace

Pattern read(std::string_view bytes) {
    return {windows1252::decode(field(bytes, 0, kMaskLength)),
            windows1252::decode(field(bytes, kMaskLength, kNameLength))};
}

std::optional<Problem> unwritable(const Pattern& pattern) {
    const std::optional<std::string> mask = windows1252::encode(pattern.mask);
    const std::optional<std::string> name = windows1252::encode(pattern.name);
    if (!mask || mask->find(kCarriageReturn) != std::string::npos)
        return Problem::MaskCharacter;
    if (!name || name->find(kCarriageReturn) != std::string::npos)
        return Problem::NameCharacter;
    if (mask->size() > kMaskLength)
        return Problem::MaskTooLong;
    if (name->size() > kNameLength)
        return Problem::NameTooLong;
    return std::nullopt;
}

std::optional<std::string> write(const Pattern& pattern) {
    const std::optional<std::string> mask = windows1252::encode(pattern.mask);
    const std::optional<std::string> name = windows1252::encode(pattern.name);
    if (!mask || !name || unwritable(pattern))
        return std::nullopt;

    std::string bytes = *mask;
    // The name starts at character 13 whatever the mask's length, so a short
    // mask is filled up with carriage returns, which end the field for a
    // reader. Without a name the line end alone will do, unless its line feed
    // would land in the name field.
    const bool lineEndFitsInMask = name->empty() && mask->size() + 2 <= kMaskLength;
    if (!lineEndFitsInMask)
        bytes.resize(kMaskLength, kCarriageReturn);
    bytes += *name;
    bytes += "\r\n";
    return bytes;
}

} // namespace fretloom::patternfile
