// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The main window's Print: makes the print page from what the main window
// hands over, prints it as one sheet with its pictures made afresh at the
// sheet's scale, and tells the user when nothing was printed, offering the
// same page as a PDF file then.

#include "ui/print/PrintPage.h"

class QWidget;

namespace fretloom {

struct AppServices;

// Messages about a failed print are shown over `window`.
void printPattern(const PrintPageContent& content, QWidget* window, const AppServices& services);

} // namespace fretloom
