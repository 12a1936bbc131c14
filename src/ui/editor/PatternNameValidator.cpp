#include "PatternNameValidator.h"

#include <algorithm>
#include <array>

namespace fretloom {

namespace {

// The characters Windows-1252 places at 0x80..0x9F instead of control codes.
constexpr std::array<char32_t, 27> kUpperControlRange{
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

} // namespace

bool PatternNameValidator::isStorable(char32_t ch) {
    if (ch >= 0x20 && ch <= 0x7E)
        return true;
    if (ch >= 0xA0 && ch <= 0xFF)
        return true;
    return std::find(kUpperControlRange.begin(), kUpperControlRange.end(), ch) !=
           kUpperControlRange.end();
}

QValidator::State PatternNameValidator::validate(QString& input, int&) const {
    const QList<uint> characters = input.toUcs4();
    const bool storable = std::all_of(characters.begin(), characters.end(),
                                      [](uint ch) { return isStorable(char32_t(ch)); });
    return storable ? Acceptable : Invalid;
}

} // namespace fretloom
