// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/services/Dialogs.h"

#include "ui/look/WindowLook.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace fretloom {

namespace {

// Characters a line of a message box's informative text holds at most.
constexpr int kInformativeWidth = 80;

QString runFileDialog(QWidget* parent, const FileDialogSettings& settings,
                      QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, settings.title,
                       settings.folder.isEmpty() ? QDir::currentPath() : settings.folder,
                       settings.filter);
    dialog.setAcceptMode(mode);
    // The open dialog takes any name: opening a file that is not there is
    // reported by the command.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmOverwrite);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The box makes itself as wide as its texts and buttons, and as its title in
// the application's font with a little to spare; the frame draws the title in
// the desktop's title font with its icon and buttons beside it, and cuts it
// short where the box is narrower. A row of no height across the box's grid
// holds the width: the box sets its own size when it is shown, from its
// layout's least width, so a least width set on the box itself would not last.
// Added last, as the box lays out its grid afresh when its texts change.
void keepRoomForTitle(QMessageBox& box, const QFont& titleFont) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = QFontMetrics(titleFont, &box).horizontalAdvance(box.windowTitle()) +
                      kTitleBarFrameRoom - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QtDialogs::QtDialogs() : m_titleFont(titleBarFont) {}

QtDialogs::QtDialogs(TitleFont titleFont) : m_titleFont(titleFont) {}

QString QtDialogs::openFileName(QWidget* parent, const FileDialogSettings& settings) {
    return runFileDialog(parent, settings, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(QWidget* parent, const FileDialogSettings& settings) {
    return runFileDialog(parent, settings, QFileDialog::AcceptSave);
}

MessageAnswer QtDialogs::showMessage(QWidget* parent, const Message& message) {
    QMessageBox box(QMessageBox::NoIcon, message.title, message.text,
                    message.buttons == MessageButtons::Ok ? QMessageBox::Ok
                                                          : QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* action = nullptr;
    if (!message.actionButton.isEmpty()) {
        action = box.addButton(message.actionButton, QMessageBox::ActionRole);
        // Enter still means OK, and Escape or the close box mean OK, or
        // Cancel where there is one: never the action.
        box.setDefaultButton(QMessageBox::Ok);
        if (message.buttons == MessageButtons::Ok)
            box.setEscapeButton(QMessageBox::Ok);
    }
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
    box.ensurePolished();
    keepRoomForTitle(box, m_titleFont(box));
    box.exec();
    if (action && box.clickedButton() == action)
        return MessageAnswer::Action;
    if (box.clickedButton() == box.button(QMessageBox::Cancel))
        return MessageAnswer::Cancel;
    return MessageAnswer::Ok;
}

} // namespace fretloom
