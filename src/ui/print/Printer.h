// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Where a Print sends its page. The program prints on the system's default
// printer; tests print into a PDF file.

#include <QString>

namespace fretloom {

class PaperPictures;
class PrintPage;

struct PrintResult {
    enum class Status {
        Printed,    // the job was handed to the print server
        NoPrinter,  // no default printer, or no print server
        NotPrinted, // the printer or the print server refused or failed
    };
    Status status = Status::NotPrinted;
    QString printerName;
    QString reason; // what the print system said, when it said anything
};

class Printer {
  public:
    virtual ~Printer() = default;

    // Prints the page as one sheet, its pictures made by `pictures` at the sheet's scale.
    virtual PrintResult print(const PrintPage& page, PaperPictures& pictures) = 0;
};

} // namespace fretloom
