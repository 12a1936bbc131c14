// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/services/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace fretloom {

namespace {

// Characters a line of a message box's informative text holds at most.
constexpr int kInformativeWidth = 80;

QString runFileDialog(QWidget* parent, const FileDialogSettings& settings,
                      QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, settings.title, QDir::currentPath(), settings.filter);
    dialog.setAcceptMode(mode);
    // The open dialog takes any name: opening a file that is not there is
    // reported by the command. Saving over a file asks nothing.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtDialogs::openFileName(QWidget* parent, const FileDialogSettings& settings) {
    return runFileDialog(parent, settings, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(QWidget* parent, const FileDialogSettings& settings) {
    return runFileDialog(parent, settings, QFileDialog::AcceptSave);
}

void QtDialogs::showMessage(QWidget* parent, const Message& message) {
    QMessageBox box(QMessageBox::NoIcon, message.title, message.text,
                    message.buttons == MessageButtons::Ok ? QMessageBox::Ok
                                                          : QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    if (!message.informativeText.isEmpty()) {
        box.setInformativeText(message.informativeText);
        // The box guesses the informative text's format by itself; a file
        // name that looks like markup must still show as it is.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            label->setTextFormat(Qt::PlainText);
            // The box takes the width of its short text and buttons, which
            // would break the sentence below after every few words, paths
            // included: it gets one line of up to 80 characters instead, and
            // room for the label's own margins.
            const QFontMetrics metrics = label->fontMetrics();
            label->setMinimumWidth(std::min(metrics.horizontalAdvance(message.informativeText),
                                            metrics.averageCharWidth() * kInformativeWidth) +
                                   metrics.averageCharWidth() * 2);
        }
    }
    box.exec();
}

} // namespace fretloom
