#pragma once

class QWidget;

namespace fretloom {

// Centres a top-level window on its screen's available area. The program
// places its windows itself: there may be no window manager to do it.
void centreOnScreen(QWidget* window);

} // namespace fretloom
