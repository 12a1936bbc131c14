// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The main window: the fretboard, the current pattern, key and view mode, and
// the command buttons. It wires its controls to its handlers; the pattern
// rules live in the core.

#include "core/Intervals.h"
#include "ui/main/CurrentPattern.h"
#include "ui/main/PatternFileCommands.h"
#include "ui/print/PrintPage.h"
#include "ui/services/AppServices.h"
#include "ui/widgets/FretboardCells.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fretloom {

class PictureCell;
class PatternEditor;
class HelpWindow;
struct CustomPatternChoice;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(const AppServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: view mode, name label and the fretboard's first pictures.
    // Returns false, after telling the user which picture is missing, when a
    // picture cannot be read; the window must then not be shown.
    bool start();

    // The current pattern. Setting it changes neither the name label nor any
    // picture: Open and the editor's Done set the label after it, View draws it.
    const CurrentPattern& pattern() const { return m_pattern; }
    void setPattern(const CurrentPattern& pattern);

    // Fretboard cell Image1..Image177.
    PictureCell* fretboardCell(int cell) const { return m_board.cell(cell); }

    // What Print puts on paper: the key, the pattern name, the formula text and the fretboard.
    PrintPageContent printPageContent() const;

    ViewMode viewMode() const;

  signals:
    void patternChanged();

  private slots:
    void view();
    void open();
    void save();
    void print();
    void editCustomPattern();
    // Shows the one help window, without blocking; the editor's Help asks for it too.
    void showHelp();
    // The editor's Done: its view mode and pattern go into this window's
    // controls; the fretboard keeps its pictures until the next View.
    void applyCustomPattern(const CustomPatternChoice& pattern);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createFormulaRow();
    void createControls();
    void createKeyLine();
    void createViewLine();
    void createButtons();
    void orderTabStops();
    void settleTypedKey();
    // Tells which picture is missing and where it was looked for.
    void reportMissingPicture(const QString& what);
    static void bringForward(QWidget* window);
    // The editor and the help window, opened from here, close with the main window.
    void closeCompanionWindows();

    AppServices m_services;
    PatternFileCommands m_patternFiles;
    CurrentPattern m_pattern;

    QLabel* m_patternName = nullptr;
    QComboBox* m_keyBox = nullptr;
    QRadioButton* m_dotsOption = nullptr;
    QRadioButton* m_numbersOption = nullptr;
    QLineEdit* m_formulaText = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_viewButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_customButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    QPushButton* m_exitButton = nullptr;
    FretboardCells m_board;
    std::array<PictureCell*, kSlotCount> m_formulaRow{};

    QPointer<PatternEditor> m_editor;
    QPointer<HelpWindow> m_help;
};

} // namespace fretloom
