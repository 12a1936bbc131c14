// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The main window's Print: builds the print page, fills it with what the main
// window hands over, prints it as one sheet with its pictures made afresh at
// the sheet's scale, tells the user when nothing was printed, and drops the page.

#include "ui/print/PrintPageContent.h"

class QWidget;

namespace fretloom {

struct AppServices;

// Messages about a failed print are shown over `window`.
void printPage(const PrintPageContent& content, QWidget* window, const AppServices& services);

} // namespace fretloom
