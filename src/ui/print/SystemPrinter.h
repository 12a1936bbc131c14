// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Prints on the system's default printer through the CUPS print server.

#include "ui/print/Printer.h"

namespace fretloom {

class SystemPrinter final : public Printer {
  public:
    PrintResult print(const PrintPage& page, PaperPictures& pictures) override;
};

} // namespace fretloom
