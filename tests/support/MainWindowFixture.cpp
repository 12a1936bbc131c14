// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/MainWindowFixture.h"

#include "ui/main/MainWindow.h"

namespace fretloom::test {

MainWindowFixture::MainWindowFixture(PictureFolder::Sizes sizes)
    : m_folder(sizes), m_current(m_folder.path()),
      m_loader(std::make_unique<PictureLoader>(QStringList{})) {}

MainWindowFixture::~MainWindowFixture() {
    processDeletes();
}

std::unique_ptr<MainWindow> MainWindowFixture::makeWindow(const WindowOptions& options) {
    m_loader = std::make_unique<PictureLoader>(options.fallbackFolders);
    Printer& printer = options.printer ? *options.printer : m_printer;
    Dialogs& dialogs = options.dialogs ? *options.dialogs : m_dialogs;
    auto window = std::make_unique<MainWindow>(AppServices{dialogs, *m_loader, printer});
    if (options.load && !window->start())
        return nullptr;
    if (options.show)
        window->show();
    return window;
}

void setMask(MainWindow& window, const QString& mask) {
    window.setPattern({mask, window.pattern().name});
}

void setName(MainWindow& window, const QString& name) {
    window.setPattern({window.pattern().mask, name});
}

} // namespace fretloom::test
