// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/services/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace fretloom {

namespace {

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

void QtDialogs::message(QWidget* parent, const QString& title, const QString& text,
                        MessageButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, title, text,
                    buttons == MessageButtons::Ok ? QMessageBox::Ok
                                                  : QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace fretloom
