// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The running program: it names itself to the desktop, sets its look, works
// in the user's pattern folder, and shows its main window with the services
// the windows use. main() makes one; so does the start-up benchmark, which
// times exactly this.

#include "app/ProgramData.h"
#include "ui/main/MainWindow.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/SystemPrinter.h"
#include "ui/services/Dialogs.h"

#include <memory>

namespace fretloom {

class Program {
  public:
    // Everything before the main window is made, then the window itself.
    explicit Program(const ProgramData& data);
    ~Program();

    // Shows the main window with its start-up pictures; false, having said
    // why, when it cannot start.
    bool start();

    MainWindow& mainWindow() { return *m_window; }

  private:
    QtDialogs m_dialogs;
    PictureLoader m_pictures;
    SystemPrinter m_printer;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace fretloom
