// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The print server's client library, loaded when the first page is printed
// rather than when the program starts: with what it brings along (TLS,
// Kerberos, service discovery) it is a score of libraries that would
// otherwise be loaded and bound before the main window could show. Qt's own
// print support needs it too, so it is there wherever the program runs.

#include <cups/cups.h>

namespace fretloom {

struct CupsLibrary {
    // The library, loaded on the first call; null when it cannot be loaded.
    static const CupsLibrary* load();

    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsPrintFile) printFile = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
};

} // namespace fretloom
