// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The main window: the fretboard, the current pattern, key and view mode, and
// the command buttons. It wires its controls to its handlers; the pattern
// rules live in the core.

#include "core/Intervals.h"
#include "ui/main/PatternFileCommands.h"
#include "ui/print/PrintPageContent.h"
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
class frmCustom;
class frmHelp;
struct CustomPatternChoice;

class Form1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(const AppServices& services, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: view mode, name label and the fretboard's first pictures.
    // Returns false, after telling the user which picture is missing, when a
    // picture cannot be read; the window must then not be shown.
    bool Form_Load();

    // The controls, for tests and benchmarks to work as a user would.
    QComboBox* cboKey() const { return m_cboKey; }
    QRadioButton* optDots() const { return m_optDots; }
    QRadioButton* optNumbers() const { return m_optNumbers; }
    QLineEdit* Text1() const { return m_Text1; }
    QLineEdit* Text2() const { return m_Text2; }
    QLabel* lblPatName() const { return m_lblPatName; }
    QLineEdit* txtFormula() const { return m_txtFormula; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    // Fretboard cell Image1..Image177.
    PictureCell* fretboardCell(int cell) const { return m_board.cell(cell); }

    // What Print puts on paper: the key, the pattern name, the formula text and the fretboard.
    PrintPageContent printPageContent() const;

    ViewMode viewMode() const;

    void cmdView_Click();
    void cmdOpen_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void Custom_Click();
    // Shows the one help window, without blocking; the editor's Help calls it too.
    void cmdHelp_Click();
    void cmdExit_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The editor's Done: its view mode and pattern go into this window's
    // controls; the fretboard keeps its pictures until the next View.
    void applyCustomPattern(const CustomPatternChoice& pattern);
    void createControls();
    void createFormulaRow();
    void setTabOrder();
    void connectHandlers();
    void settleTypedKey();
    // Tells which picture is missing and where it was looked for.
    void reportMissingPicture(const QString& what);
    static void bringForward(QWidget* window);
    // The editor and the help window, opened from here, close with the main window.
    void closeCompanionWindows();

    AppServices m_services;
    PatternFileCommands m_patternFiles;

    QLabel* m_lblPatName = nullptr;
    QLabel* m_txtKey = nullptr;
    QComboBox* m_cboKey = nullptr;
    QLabel* m_lblPattern = nullptr;
    QLabel* m_lblView = nullptr;
    QRadioButton* m_optDots = nullptr;
    QRadioButton* m_optNumbers = nullptr;
    QLabel* m_lblFormula = nullptr;
    QLineEdit* m_txtFormula = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QLineEdit* m_Text2 = nullptr;
    QPushButton* m_cmdOpen = nullptr;
    QPushButton* m_cmdView = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_Custom = nullptr;
    QPushButton* m_cmdHelp = nullptr;
    QPushButton* m_cmdExit = nullptr;
    FretboardCells m_board;
    std::array<PictureCell*, kSlotCount> m_formulaRow{};

    QPointer<frmCustom> m_editor;
    QPointer<frmHelp> m_help;
};

} // namespace fretloom
