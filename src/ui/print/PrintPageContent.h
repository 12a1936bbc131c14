// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Everything the print page shows, as the main window hands it over: the
// line of text under the fretboard and every fretboard cell's picture.

#include "ui/widgets/FretboardCells.h"

#include <QString>

namespace fretloom {

struct PrintPageContent {
    QString key;
    QString patternName;
    QString formulaText;
    BoardPictures board;
};

} // namespace fretloom
