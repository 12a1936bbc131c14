// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// libFuzzer target for the pattern file reader. Any byte string must read
// without a crash or a read past its end, give fields the format can hold,
// write back, and read back the same.

#include "io/PatternFile.h"
#include "io/Windows1252.h"

#include <cstdint>
#include <cstdlib>

using namespace fretloom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const patternfile::Pattern pattern = patternfile::read(bytes);

    if (pattern.mask.size() > patternfile::kMaskLength ||
        pattern.name.size() > patternfile::kNameLength)
        std::abort();
    if (patternfile::read(bytes.substr(0, patternfile::kExaminedBytes)) != pattern)
        std::abort();

    const std::optional<std::string> written = patternfile::write(pattern);
    if (!written || patternfile::read(*written) != pattern)
        std::abort();
    if (written->size() > patternfile::kExaminedBytes + 2 || !written->ends_with("\r\n"))
        std::abort();

    const std::optional<std::string> encoded = windows1252::encode(windows1252::decode(bytes));
    if (!encoded || *encoded != bytes)
        std::abort();
    return 0;
}
