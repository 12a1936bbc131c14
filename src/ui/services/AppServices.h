// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The outside world as the windows see it: dialogs, pictures and the printer. The program
// passes the real ones; tests pass their own. Each must outlive the windows.

namespace fretloom {

class Dialogs;
class PictureLoader;
class Printer;

struct AppServices {
    Dialogs& dialogs;
    PictureLoader& pictures;
    Printer& printer;
};

} // namespace fretloom
