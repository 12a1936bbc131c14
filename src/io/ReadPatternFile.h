// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Reading a pattern file from disk. Only the first bytes matter, so a huge
// file costs no more than a small one; anything that is not a regular file (a
// folder, a device, a pipe) is refused, since reading it could block forever.

#include "io/FileFailure.h"
#include "io/PatternFile.h"

#include <string>
#include <variant>

namespace fretloom::patternfile {

// The pattern in the file at `path` (in the file system's encoding), or why
// it could not be read.
std::variant<Pattern, FileFailure> readFile(const std::string& path);

} // namespace fretloom::patternfile
