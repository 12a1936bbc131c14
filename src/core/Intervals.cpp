// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/Intervals.h"

#include <cassert>

namespace fretloom {

namespace {

// Holds the constant tables of slots and key names and answers lookups on them. Slots count from 1
// and are checked by entry(), while key offsets count from 0. Exact key names go through
// keyOffset; typed ones are trimmed and folded first, then compared with equally folded table
// names. The string views returned for labels, pictures and key names point into constant data, so
// callers may keep them.
struct SlotEntry {
    std::string_view label;
    std::string_view spacedLabel;
    std::string_view dotsPicture;
    std::string_view numbersPicture;
};

constexpr std::array<SlotEntry, kSlotCount> kSlots{{
    {"1", "1 ", kRootRingPicture, "1.bmp"},
    {"b2", "b2 ", kDotPicture, "b2.bmp"},
    {"2", "2 ", kDotPicture, "2.bmp"},
    {"b3", "b3 ", kDotPicture, "b3.bmp"},
    {"3", "3 ", kDotPicture, "3.bmp"},
    {"4", "4 ", kDotPicture, "4.bmp"},
    {"b5", "b5 ", kDotPicture, "b5.bmp"},
    {"5", "5 ", kDotPicture, "5.bmp"},
    {"b6", "b6 ", kDotPicture, "b6.bmp"},
    {"6", "6 ", kDotPicture, "6.bmp"},
    {"b7", "b7 ", kDotPicture, "b7.bmp"},
    // The last slot's spaced label has no trailing blank.
    {"7", "7", kDotPicture, "7.bmp"},
}};

constexpr std::array<std::string_view, kPitchClassCount> kKeyNames{
    "C", "C#(Db)", "D", "D#(Eb)", "E", "F", "F#(Gb)", "G", "G#(Ab)", "A", "A#(Bb)", "B"};

// Folds what may differ between two ways of writing one name: letter case,
// and the sharp and flat signs (UTF-8) against "#" and "b".
std::string foldedName(std::string_view name) {
    constexpr std::string_view kSharpSign = "\u266f";
    constexpr std::string_view kFlatSign = "\u266d";
    std::string folded;
    while (!name.empty()) {
        // Each sign takes several bytes in UTF-8, so it must be matched whole before the branch
        // that consumes a single byte.
        if (name.substr(0, kSharpSign.size()) == kSharpSign) {
            folded += '#';
            name.remove_prefix(kSharpSign.size());
        } else if (name.substr(0, kFlatSign.size()) == kFlatSign) {
            folded += 'b';
            name.remove_prefix(kFlatSign.size());
        } else {
            const char c = name.front();
            // Only A to Z are lowered, whatever the locale; other bytes pass unchanged. Both "E♭"
            // and "EB" become "eb".
            folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            name.remove_prefix(1);
        }
    }
    return folded;
}

std::string_view withoutSurroundingSpaces(std::string_view text) {
    constexpr std::string_view kSpaces = " \t";
    const std::size_t first = text.find_first_not_of(kSpaces);
    // Text that is empty or all blanks has no first character to keep, and substr would throw on
    // npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// A key of two notes is listed as "C#(Db)": its whole name, then each note's.
bool namesKey(std::string_view folded, std::string_view keyName) {
    if (folded == foldedName(keyName))
        return true;
    const std::size_t open = keyName.find('(');
    // Natural keys such as "C" have no second spelling, so the whole-name comparison has already
    // settled them.
    if (open == std::string_view::npos || keyName.back() != ')')
        return false;
    // For "C#(Db)" the bracket is at 2, so the parts are the first 2 characters, "C#", and 6 - 2 -
    // 2 = 2 characters from index 3, "Db".
    return folded == foldedName(keyName.substr(0, open)) ||
           folded == foldedName(keyName.substr(open + 1, keyName.size() - open - 2));
}

const SlotEntry& entry(int slot) {
    assert(slot >= 1 && slot <= kSlotCount);
    return kSlots[static_cast<std::size_t>(slot - 1)];
}

} // namespace

std::string_view slotLabel(int slot) {
    return entry(slot).label;
}

std::string_view spacedSlotLabel(int slot) {
    return entry(slot).spacedLabel;
}

std::string_view memberPicture(int slot, ViewMode mode) {
    const SlotEntry& e = entry(slot);
    // The root needs no special case, since its table row already names the ring as its dots
    // picture.
    return mode == ViewMode::Dots ? e.dotsPicture : e.numbersPicture;
}

std::string_view slotPicture(int slot, ViewMode mode, bool member) {
    return member ? memberPicture(slot, mode) : kSpacePicture;
}

const std::array<std::string_view, kPitchClassCount>& keyNames() {
    return kKeyNames;
}

std::optional<int> keyOffset(std::string_view keyName) {
    for (int i = 0; i < kPitchClassCount; ++i) {
        // The spelling must match the list exactly: "C#(Db)" gives 1, but "C#" alone gives
        // nothing.
        if (kKeyNames[static_cast<std::size_t>(i)] == keyName)
            return i;
    }
    return std::nullopt;
}

std::optional<int> typedKeyOffset(std::string_view typed) {
    // Blank input folds to an empty string, which equals no key name or part of one, so it yields
    // no key.
    const std::string folded = foldedName(withoutSurroundingSpaces(typed));
    for (int i = 0; i < kPitchClassCount; ++i) {
        if (namesKey(folded, kKeyNames[static_cast<std::size_t>(i)]))
            return i;
    }
    return std::nullopt;
}

int slotOfPitchClass(int pitchClass, int keyOffset) {
    // The remainder of a negative number is negative in C++, hence the added 12 and second
    // remainder. D (2) in the key of A (9) gives -7, then 5, so slot 6, labelled "4".
    return ((pitchClass - keyOffset) % kPitchClassCount + kPitchClassCount) % kPitchClassCount + 1;
}

bool isMember(std::string_view mask, int slot) {
    // The root is answered before the mask is read, so an empty mask or a '0' in first place still
    // includes it.
    if (slot == 1)
        return true;
    const auto index = static_cast<std::size_t>(slot - 1);
    // The length test must come first, as it keeps a short mask from being read past its end.
    return index < mask.size() && mask[index] == '1';
}

std::string formulaText(std::string_view mask) {
    std::string text;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // The mask "100100010000" selects slots 1, 4 and 8 and gives "1b35".
        if (isMember(mask, slot))
            text += slotLabel(slot);
    }
    return text;
}

} // namespace fretloom
