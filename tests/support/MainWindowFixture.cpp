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

std::unique_ptr<Form1> MainWindowFixture::makeWindow(const WindowOptions& options) {
    m_loader = std::make_unique<PictureLoader>(options.fallbackFolders);
    Printer& printer = options.printer ? *options.printer : m_printer;
    Dialogs& dialogs = options.dialogs ? *options.dialogs : m_dialogs;
    auto window = std::make_unique<Form1>(AppServices{dialogs, *m_loader, printer});
    if (options.load && !window->Form_Load())
        return nullptr;
    if (options.show)
        window->show();
    return window;
}

} // namespace fretloom::test
