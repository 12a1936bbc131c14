#pragma once

// The outside world as the windows see it: dialogs and pictures. The program
// passes the real ones; tests pass their own.

namespace fretloom {

class Dialogs;
class PictureLoader;

struct AppServices {
    Dialogs* dialogs = nullptr;
    PictureLoader* pictures = nullptr;
};

} // namespace fretloom
