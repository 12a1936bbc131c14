// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Why a file could not be opened or written, in words a guitarist
// understands: the boxes of the pattern files and of a page saved as a PDF
// say it alike.

#include "io/FileFailure.h"

#include <QString>

namespace fretloom {

enum class FileCommand { Open, Save };

// One sentence naming the file, its folder and the reason.
QString fileFailureExplanation(FileCommand command, const QString& path,
                               const FileFailure& failure);

// The same sentence with a reason the caller puts in words: "the pattern's
// name is longer than 24 characters".
QString fileFailureExplanation(FileCommand command, const QString& path, const QString& reason);

} // namespace fretloom
