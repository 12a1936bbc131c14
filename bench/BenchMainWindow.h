// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers
#pragma once

// The program's main window with the services the program gives it, its
// pictures read from the build's picture folder. The printer is the real one;
// no benchmark presses Print.

#include "ui/main/MainWindow.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/SystemPrinter.h"
#include "ui/services/Dialogs.h"

namespace fretloom::bench {

struct BenchMainWindow {
    QtDialogs dialogs;
    PictureLoader pictures{{QStringLiteral(FRETLOOM_PICTURES_DIR)}};
    SystemPrinter printer;
    MainWindow window{{dialogs, pictures, printer}};
};

} // namespace fretloom::bench
