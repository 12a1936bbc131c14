// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The custom pattern editor: a row of interval cells with add and remove
// buttons, a view mode of its own and a name field. Done hands the pattern
// over as one value and closes the editor. The window wires its controls to
// its handlers; the working state lives in CustomPattern.

#include "core/CustomPattern.h"
#include "ui/editor/EditorPictures.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fretloom {

class PictureCell;

// What Done hands over: the editor's view mode, the formula mask, the name and
// the editor's spaced form of the formula text.
struct CustomPatternChoice {
    ViewMode viewMode = ViewMode::Dots;
    QString mask;
    QString name;
    QString formulaText;
    friend bool operator==(const CustomPatternChoice&, const CustomPatternChoice&) = default;
};

class frmCustom : public QWidget {
    Q_OBJECT
  public:
    frmCustom();
    ~frmCustom() override;

    const CustomPattern& pattern() const { return m_pattern; }

    void Add_Click(int slot);
    void Remove_Click(int slot);
    void optDots_Click();
    void optNumbers_Click();
    void CustomView_Click();
    void CustomCancel_Click();
    void cmdHelp_Click();

  signals:
    // Done: the pattern is ready, and the editor closes right after.
    void patternChosen(const fretloom::CustomPatternChoice& pattern);
    // The help window belongs to the main window, which shows it.
    void helpRequested();

  private:
    // Open: an empty pattern in dots, every time the editor is loaded.
    void Form_Load();
    void createControls();
    void createCells();
    void setTabOrder();
    void connectHandlers();
    void switchTo(ViewMode mode);
    ViewMode viewMode() const;
    // Shows the one cell of each column that the working state names.
    void showColumns();
    PictureCell* columnCell(int slot, EditorCell cell) const;
    PictureCell* cell(int image) const;

    CustomPattern m_pattern;
    EditorPictures m_pictures;

    QLabel* m_lblViewUsing = nullptr;
    QRadioButton* m_optDots = nullptr;
    QRadioButton* m_optNumbers = nullptr;
    QLabel* m_Label8 = nullptr;
    QLabel* m_lblAdd = nullptr;
    QLabel* m_lblRemove = nullptr;
    QLabel* m_Label9 = nullptr;
    QLineEdit* m_CustomName = nullptr;
    QLabel* m_Label10 = nullptr;
    QPushButton* m_CustomView = nullptr;
    QPushButton* m_CustomCancel = nullptr;
    QPushButton* m_cmdHelp = nullptr;
    // Command1..Command11 add slots 2..12, Command12..Command22 remove them.
    std::array<QPushButton*, kSlotCount - 1> m_addButtons{};
    std::array<QPushButton*, kSlotCount - 1> m_removeButtons{};
    // Image1..Image36; there is no Image13.
    std::array<PictureCell*, 36> m_cells{};
};

} // namespace fretloom
