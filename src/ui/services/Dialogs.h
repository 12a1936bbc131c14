// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Every modal dialog and message box of the program goes through this
// interface, so tests can answer them without a person at the keyboard.

#include <QString>

class QFont;
class QWidget;

namespace fretloom {

struct FileDialogSettings {
    QString title;
    QString filter;        // one entry, e.g. "Fretloom File (*.pat)"
    QString defaultSuffix; // added to a name typed without an extension
    QString folder = {};   // where the dialog starts; the working folder when empty
    QString fileName = {}; // the name it suggests; none when empty
    // Whether choosing an existing file asks before it is replaced.
    bool confirmOverwrite = false;
};

enum class MessageButtons { Ok, OkCancel };

// The button that closed a message box. Escape and the close box answer as
// Cancel where the box has one, else as OK.
enum class MessageAnswer { Ok, Cancel, Action };

struct Message {
    QString title;
    QString text;
    QString informativeText; // says more below the text; none when empty
    MessageButtons buttons = MessageButtons::Ok;
    QString actionButton = {}; // a button of its own beside the others; none when empty
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The chosen file's path, or an empty string when the user cancelled.
    virtual QString openFileName(QWidget* parent, const FileDialogSettings& settings) = 0;
    virtual QString saveFileName(QWidget* parent, const FileDialogSettings& settings) = 0;

    // A message box without an icon; its texts are shown as plain text.
    virtual MessageAnswer showMessage(QWidget* parent, const Message& message) = 0;

    // A message box with no informative text.
    void message(QWidget* parent, const QString& title, const QString& text,
                 MessageButtons buttons) {
        showMessage(parent, {title, text, {}, buttons});
    }
};

// The real dialogs: the platform's file dialogs and Qt's message box.
class QtDialogs final : public Dialogs {
  public:
    // The font a message box's title is drawn in by the window frame, given
    // the box.
    using TitleFont = QFont (*)(const QWidget& box);

    // Boxes as wide as their titles in the desktop's title font.
    QtDialogs();
    // Boxes as wide as their titles in the font given.
    explicit QtDialogs(TitleFont titleFont);

    QString openFileName(QWidget* parent, const FileDialogSettings& settings) override;
    QString saveFileName(QWidget* parent, const FileDialogSettings& settings) override;
    MessageAnswer showMessage(QWidget* parent, const Message& message) override;

  private:
    TitleFont m_titleFont;
};

} // namespace fretloom
