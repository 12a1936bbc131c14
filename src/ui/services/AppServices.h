#pragma once

// The outside world as the windows see it: dialogs, pictures and the printer. The program
// passes the real ones; tests pass their own.

namespace fretloom {

class Dialogs;
class PictureLoader;
class Printer;

struct AppServices {
    Dialogs* dialogs = nullptr;
    PictureLoader* pictures = nullptr;
    Printer* printer = nullptr;
};

} // namespace fretloom
