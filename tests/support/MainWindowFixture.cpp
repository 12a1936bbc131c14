// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/MainWindowFixture.h"

#include "app/ApplicationLook.h"
#include "ui/accessibility/AccessibleInterfaces.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/PictureCell.h"

#include <QComboBox>
#include <QRadioButton>

namespace fretloom::test {

// Builds main windows over services the fixture owns, with the picture folder as the working
// folder. The folder is made before it is entered, and reverse destruction restores the old
// working folder before the temporary one goes. The first loader, without fallback folders, makes
// loader() valid before makeWindow has run.
MainWindowFixture::MainWindowFixture(PictureFolder::Sizes sizes)
    : m_folder(sizes), m_current(m_folder.path()) {
    // As the program does at start; here again for each fixture, after
    // whatever palette the test has given the application.
    setApplicationLook();
    installAccessibleInterfaces();
    m_loaders.push_back(std::make_unique<PictureLoader>(QStringList{}));
}

// The body runs before the members are destroyed, so windows deleted here still find their
// loaders, dialogs and printer.
MainWindowFixture::~MainWindowFixture() {
    processDeletes();
}

std::unique_ptr<MainWindow> MainWindowFixture::makeWindow(const WindowOptions& options) {
    m_loaders.push_back(std::make_unique<PictureLoader>(options.fallbackFolders));
    // The reference survives later calls: a growing vector moves the unique_ptrs, not the loaders
    // they own.
    PictureLoader& loader = *m_loaders.back();
    Printer& printer = options.printer ? *options.printer : m_printer;
    Dialogs& dialogs = options.dialogs ? *options.dialogs : m_dialogs;
    auto window = std::make_unique<MainWindow>(AppServices{dialogs, loader, printer});
    if (options.load && !window->start())
        return nullptr;
    if (options.show)
        window->show();
    return window;
}

void checkEachPictureReadOncePerView(MainWindow& window, const PictureLoader& loader) {
    QCOMPARE(loader.readCount(), 6);
    setMask(window, "111111111111");
    control<QComboBox>(window, "cboKey")->setEditText("E");
    control<QRadioButton>(window, "optNumbers")->setChecked(true);
    press(window, "cmdView");
    // Twelve more reads for a mask with twelve notes shown as numbers, on top of the six at start.
    QCOMPARE(loader.readCount(), 6 + 12);
    control<QRadioButton>(window, "optDots")->setChecked(true);
    setMask(window, "101011010101");
    press(window, "cmdView");
    QCOMPARE(loader.readCount(), 6 + 12 + 3);
    QCOMPARE(window.fretboardCell(2)->shown().cacheKey(),
             window.fretboardCell(4)->shown().cacheKey());
}

void setMask(MainWindow& window, const QString& mask) {
    window.setPattern({mask, window.pattern().name});
}

void setName(MainWindow& window, const QString& name) {
    window.setPattern({window.pattern().mask, name});
}

} // namespace fretloom::test
