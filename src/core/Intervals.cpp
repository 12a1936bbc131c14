// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/Intervals.h"

#include <cassert>

namespace fretloom {

namespace {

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
        if (kKeyNames[static_cast<std::size_t>(i)] == keyName)
            return i;
    }
    return std::nullopt;
}

int slotOfPitchClass(int pitchClass, int keyOffset) {
    return ((pitchClass - keyOffset) % kPitchClassCount + kPitchClassCount) % kPitchClassCount + 1;
}

bool isMember(std::string_view mask, int slot) {
    if (slot == 1)
        return true;
    const auto index = static_cast<std::size_t>(slot - 1);
    return index < mask.size() && mask[index] == '1';
}

std::string formulaText(std::string_view mask) {
    std::string text;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (isMember(mask, slot))
            text += slotLabel(slot);
    }
    return text;
}

} // namespace fretloom
