// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Interval slots, key names and formula masks: the shared vocabulary of the
// fretboard, the editor and the pattern files.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fretloom {

inline constexpr int kSlotCount = 12;
inline constexpr int kPitchClassCount = 12;

// A pattern name holds at most this many characters.
inline constexpr int kPatternNameLength = 24;

enum class ViewMode : std::uint8_t { Dots, Numbers };

// Slot k (1..12) lies k - 1 semitones above the root; slot 1 is the root.
std::string_view slotLabel(int slot);
std::string_view spacedSlotLabel(int slot);

// The picture that shows a member slot in a view mode ("o.bmp", "dot.bmp", "b5.bmp", ...).
std::string_view memberPicture(int slot, ViewMode mode);

// The picture of a position that holds no pattern note, in both view modes.
inline constexpr std::string_view kSpacePicture = "space.bmp";
// The Dots pictures: the root's ring and every other member's dot.
inline constexpr std::string_view kRootRingPicture = "o.bmp";
inline constexpr std::string_view kDotPicture = "dot.bmp";

// The picture that shows slot k: its member picture, or the empty-position picture.
std::string_view slotPicture(int slot, ViewMode mode, bool member);

// Key names in key-list order; a name's position is its key offset (pitch class from C).
const std::array<std::string_view, kPitchClassCount>& keyNames();
std::optional<int> keyOffset(std::string_view keyName);

// The key offset of the key a typed text names: its key name ("D#(Eb)") or
// either note name of it ("D#", "Eb"), in any letter case, with the sharp and
// flat written as "#" and "b" or as "♯" and "♭", spaces around it
// allowed. Nothing for any other text. `typed` is UTF-8.
std::optional<int> typedKeyOffset(std::string_view typed);

// Slot in which a note of pitch class p falls in a key with key offset o.
int slotOfPitchClass(int pitchClass, int keyOffset);

// Whether the mask makes slot k a member. The root always is; any other slot
// only when its mask character is exactly '1' (short masks and stray characters
// count as not chosen, characters past the twelfth are ignored).
bool isMember(std::string_view mask, int slot);

// Slot labels of the member slots in slot order, without separator ("1234567").
std::string formulaText(std::string_view mask);

} // namespace fretloom
