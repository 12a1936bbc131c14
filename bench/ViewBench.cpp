// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Presses View a number of times on the main window with the chromatic
// pattern in Numbers mode (the most distinct pictures a View can need) and
// reports how many picture files each View read. Run under callgrind for the
// instructions per View.

#include "BenchMainWindow.h"
#include "app/ApplicationLook.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int views = argc > 1 ? std::atoi(argv[1]) : 100;
    fretloom::setApplicationLook();
    fretloom::bench::BenchMainWindow bench;
    fretloom::MainWindow& window = bench.window;
    if (!window.start())
        return EXIT_FAILURE;
    window.setPattern({QStringLiteral("111111111111"), QString()});
    window.findChild<QComboBox*>(QStringLiteral("cboKey"))->setEditText(QStringLiteral("G"));
    window.findChild<QRadioButton*>(QStringLiteral("optNumbers"))->setChecked(true);
    auto* view = window.findChild<QPushButton*>(QStringLiteral("cmdView"));

    const int before = bench.pictures.readCount();
    for (int i = 0; i < views; ++i)
        view->click();
    std::printf("views: %d, picture files read per View: %.1f\n", views,
                double(bench.pictures.readCount() - before) / views);
    return EXIT_SUCCESS;
}
