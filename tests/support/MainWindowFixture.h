// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// One set-up for every window test: the program's pictures in a folder of the
// test's own, made the working folder; fake dialogs; a picture loader; a
// printer; and main windows built from them. Deferred deletes are carried out
// when the fixture goes, so no window of one test outlives it.

#include "support/CurrentFolder.h"
#include "support/DeferredDeletes.h"
#include "support/FakeDialogs.h"
#include "support/PictureFolder.h"
#include "support/RecordingPrinter.h"
#include "support/WindowControls.h"
#include "ui/pictures/PictureLoader.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace fretloom {
class Dialogs;
class MainWindow;
class Printer;
} // namespace fretloom

namespace fretloom::test {

class MainWindowFixture {
  public:
    explicit MainWindowFixture(PictureFolder::Sizes sizes = PictureFolder::Sizes::Normal);
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    struct WindowOptions {
        bool load = true;                 // run start(); a failed start gives no window
        bool show = false;                // show the window after loading
        Dialogs* dialogs = nullptr;       // the fixture's fake dialogs when null
        Printer* printer = nullptr;       // the fixture's recording printer when null
        QStringList fallbackFolders = {}; // the program's picture folders; none by default
    };

    // A main window over the fixture's services. Each window gets a new
    // picture loader, which `loader()` then returns; the fixture keeps every
    // loader it made, so a window built earlier never outlives its own.
    std::unique_ptr<MainWindow> makeWindow(const WindowOptions& options);
    std::unique_ptr<MainWindow> makeWindow() { return makeWindow(WindowOptions{}); }

    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    FakeDialogs& dialogs() { return m_dialogs; }
    PictureLoader& loader() { return *m_loaders.back(); }
    RecordingPrinter& printer() { return m_printer; }

  private:
    PictureFolder m_folder;
    CurrentFolder m_current;
    FakeDialogs m_dialogs;
    RecordingPrinter m_printer;
    std::vector<std::unique_ptr<PictureLoader>> m_loaders;
};

// Views two patterns on a freshly started window: each distinct picture is
// read once per View, and cells showing the same picture share one pixmap.
void checkEachPictureReadOncePerView(MainWindow& window, const PictureLoader& loader);

// Sets the main window's pattern mask, or its name, keeping the other.
void setMask(MainWindow& window, const QString& mask);
void setName(MainWindow& window, const QString& name);

} // namespace fretloom::test
