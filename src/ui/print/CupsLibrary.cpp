// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/CupsLibrary.h"

#include <QLibrary>

#include <optional>

namespace fretloom {

namespace {

// Binds the print library's functions at run time. CupsLibrary::load runs loadCups on its first
// call and keeps the outcome, a failure included, so a later call does not try again. Each resolve
// fills one pointer and the chain stops at the first name not found, so callers get a full table
// or null.
template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<CupsLibrary> loadCups() {
    // Stays loaded until the program ends: QLibrary never unloads on its own.
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load())
        return std::nullopt;
    CupsLibrary cups;
    if (resolve(library, "cupsGetNamedDest", cups.getNamedDest) &&
        resolve(library, "cupsGetOption", cups.getOption) &&
        resolve(library, "cupsFreeDests", cups.freeDests) &&
        resolve(library, "cupsPrintFile", cups.printFile) &&
        resolve(library, "cupsLastErrorString", cups.lastErrorString))
        return cups;
    return std::nullopt;
}

} // namespace

const CupsLibrary* CupsLibrary::load() {
    static const std::optional<CupsLibrary> cups = loadCups();
    return cups ? &*cups : nullptr;
}

} // namespace fretloom
