// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The custom pattern editor: a row of interval cells with add and remove
// buttons, a view mode of its own and a name field. Done hands the pattern
// over as one value and closes the editor. The window wires its controls to
// its handlers; the working state lives in CustomPattern.

#include "core/CustomPattern.h"
#include "ui/editor/EditorPictures.h"
#include "ui/editor/PatternEditorLayout.h"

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

class PatternEditor : public QWidget {
    Q_OBJECT
  public:
    PatternEditor();
    ~PatternEditor() override;

    const CustomPattern& pattern() const { return m_pattern; }

  signals:
    // Done: the pattern is ready, and the editor closes right after.
    void patternChosen(const fretloom::CustomPatternChoice& pattern);
    // The help window belongs to the main window, which shows it.
    void helpRequested();

  private slots:
    void addSlot(int slot);
    void removeSlot(int slot);
    void announceColumn(int slot);
    void switchTo(fretloom::ViewMode mode);
    void done();

  private:
    // Open: an empty pattern in dots, every time the editor is loaded.
    void startEmpty();
    void createControls();
    void createSlotButtons();
    void createCells();
    // The built-in picture each cell shows.
    const EditorPicture& pictureOfCell(int number) const;
    void showPictures();
    void setTabOrder();
    void connectHandlers();
    ViewMode viewMode() const;
    // Shows the one cell of each column that the working state names.
    void showColumns();
    PictureCell* columnCell(int slot, EditorCell cell) const;
    PictureCell* cell(int number) const;

    CustomPattern m_pattern;
    EditorPictures m_pictures;

    QRadioButton* m_dotsOption = nullptr;
    QRadioButton* m_numbersOption = nullptr;
    QLineEdit* m_nameField = nullptr;
    QPushButton* m_doneButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    // The add and the remove button of slots 2..12.
    std::array<QPushButton*, kSlotCount - 1> m_addButtons{};
    std::array<QPushButton*, kSlotCount - 1> m_removeButtons{};
    // Cells Image1.. by number; the root's dot cell does not exist.
    std::array<PictureCell*, editorlayout::kCellNumbers> m_cells{};
};

} // namespace fretloom
