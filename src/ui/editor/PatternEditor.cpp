// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/editor/PatternEditor.h"

#include "core/AccessibleText.h"
#include "ui/accessibility/Announcement.h"
#include "ui/editor/PatternNameValidator.h"
#include "ui/look/WindowLook.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/GreyControls.h"
#include "ui/widgets/PictureCell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace fretloom {

namespace {

// The buttons have no caption; a screen reader and a tooltip say what they do.
void nameButton(QPushButton* button, const QString& words) {
    button->setAccessibleName(words);
    button->setToolTip(words);
}

} // namespace

PatternEditor::PatternEditor()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmCustom"));
    setWindowTitle(QStringLiteral("Enter a custom pattern"));
    setWindowIcon(programIcon());
    setFont(dialogFont());
    // The layout gives fixed pixel rectangles, so the window cannot be resized.
    setFixedSize(editorlayout::kWindowSize);
    // Closing unloads the editor: the next Custom starts a new pattern.
    setAttribute(Qt::WA_DeleteOnClose);

    // The grey comes with the window's class.
    setAutoFillBackground(true);

    // The order matters: the tab order and startEmpty need the controls and cells to exist, and
    // the handlers come last, so that checking Dots in startEmpty does not yet run switchTo.
    createControls();
    createCells();
    setTabOrder();
    startEmpty();
    connectHandlers();
    m_nameField->setFocus();
}

PatternEditor::~PatternEditor() = default;

void PatternEditor::createControls() {
    using namespace editorlayout;
    QLabel* viewCaption =
        makeLabel(this, kViewCaption.objectName, QStringLiteral("View Using:"), kViewCaption.rect);
    m_dotsOption =
        makeOption(this, kDotsOption.objectName, QStringLiteral("Dots"), kDotsOption.rect);
    m_numbersOption =
        makeOption(this, kNumbersOption.objectName, QStringLiteral("Numbers"), kNumbersOption.rect);

    QLabel* patternCaption =
        makeLabel(this, kPatternCaption.objectName, QStringLiteral("Enter your pattern here:"),
                  kPatternCaption.rect);
    createSlotButtons();
    makeLabel(this, kAddCaption.objectName, QStringLiteral("Add"), kAddCaption.rect);
    makeLabel(this, kRemoveCaption.objectName, QStringLiteral("Remove"), kRemoveCaption.rect);

    QLabel* nameCaption = makeLabel(this, kNameCaption.objectName,
                                    QStringLiteral("Give your pattern a name:"), kNameCaption.rect);
    m_nameField = new LineEditOnGrey(this);
    m_nameField->setObjectName(QLatin1String(kNameField.objectName));
    m_nameField->setGeometry(kNameField.rect);
    m_nameField->setMaxLength(kPatternNameLength);
    // The validator is a child of the field and is deleted with it. It swaps the sharp and flat
    // signs one unit for one, so its rewriting never makes a name longer than the maximum.
    m_nameField->setValidator(new PatternNameValidator(m_nameField));
    // The caption has no shortcut key; the buddy link lets a screen reader name the field by it.
    nameCaption->setBuddy(m_nameField);
    QLabel* lengthCaption =
        makeLabel(this, kLengthCaption.objectName,
                  QStringLiteral("%1 characters max").arg(kPatternNameLength), kLengthCaption.rect);

    // The Add and Remove captions are left out and keep the font they were made with.
    for (QLabel* label : {viewCaption, patternCaption, nameCaption, lengthCaption})
        label->setFont(boldFont(9.75));

    m_doneButton =
        makeButton(this, kDoneButton.objectName, QStringLiteral("&Done"), kDoneButton.rect);
    m_cancelButton =
        makeButton(this, kCancelButton.objectName, QStringLiteral("&Cancel"), kCancelButton.rect);
    m_helpButton =
        makeButton(this, kHelpButton.objectName, QStringLiteral("&Help"), kHelpButton.rect);
}

void PatternEditor::createSlotButtons() {
    using namespace editorlayout;
    // The root has no buttons, so slot 2 takes entry 0, with Command1 to add and Command12 to
    // remove; slot 12 takes entry 10, with Command11 and Command22.
    for (int slot = 2; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 2);
        m_addButtons[i] = makeButton(this, QStringLiteral("Command%1").arg(addButtonNumber(slot)),
                                     QString(), addButtonRect(slot));
        m_removeButtons[i] =
            makeButton(this, QStringLiteral("Command%1").arg(removeButtonNumber(slot)), QString(),
                       removeButtonRect(slot));
        nameButton(m_addButtons[i], QString::fromStdString(accessible::addButtonText(slot)));
        nameButton(m_removeButtons[i], QString::fromStdString(accessible::removeButtonText(slot)));
    }
}

void PatternEditor::createCells() {
    using namespace editorlayout;
    const QString rootTip = QStringLiteral("This is the root note, and cannot be removed.");
    for (int number = 1; number <= kCellNumbers; ++number) {
        // Number 13 would be the root's dot cell; its entry in m_cells stays null.
        if (!hasCell(number))
            continue;
        const int slot = slotOfCell(number);
        // Cells 2, 14 and 26 all get the rectangle of slot 2, so they overlap until showColumns
        // leaves one of them visible.
        auto* picture =
            makePictureCell(this, QStringLiteral("Image%1").arg(number), cellRect(slot));
        // This holds for cells 1 and 25, the root's ring and its number.
        if (slot == 1)
            picture->setToolTip(rootTip);
        m_cells[static_cast<std::size_t>(number - 1)] = picture;
    }
    showPictures();
}

// The number alone gives row and column: 1 is the ring, 14 is row Dot in slot 2, and 27 is the
// number picture of slot 3. The reference points into m_pictures and lasts as long as the editor.
const EditorPicture& PatternEditor::pictureOfCell(int number) const {
    using namespace editorlayout;
    const int slot = slotOfCell(number);
    switch (rowOfCell(number)) {
    case CellRow::Blank:
        return slot == 1 ? m_pictures.ring() : m_pictures.blank();
    case CellRow::Dot:
        return m_pictures.dot();
    case CellRow::Number:
        break;
    }
    return m_pictures.number(slot);
}

void PatternEditor::showPictures() {
    for (int number = 1; number <= editorlayout::kCellNumbers; ++number) {
        if (!editorlayout::hasCell(number))
            continue;
        const EditorPicture& shown = pictureOfCell(number);
        cell(number)->showPicture(shown.name, shown.picture);
    }
}

void PatternEditor::setTabOrder() {
    std::vector<QWidget*> order{m_nameField,  m_doneButton,    m_cancelButton,
                                m_dotsOption, m_numbersOption, m_helpButton};
    // Tab runs along the whole row of add buttons first, then along the remove buttons.
    order.insert(order.end(), m_addButtons.begin(), m_addButtons.end());
    order.insert(order.end(), m_removeButtons.begin(), m_removeButtons.end());
    // Each call links one neighbouring pair. The QWidget:: prefix is needed because this class's
    // own setTabOrder hides the static one.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void PatternEditor::connectHandlers() {
    // The lambdas capture slot by value, so each button keeps its own number after the loop has
    // moved on.
    for (int slot = 2; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 2);
        connect(m_addButtons[i], &QPushButton::clicked, this, [this, slot] { addSlot(slot); });
        connect(m_removeButtons[i], &QPushButton::clicked, this,
                [this, slot] { removeSlot(slot); });
    }
    // Clicking the option that is already selected keeps the pattern; only a
    // change of mode starts it over.
    connect(m_dotsOption, &QRadioButton::toggled, this, [this](bool on) {
        // A change of mode toggles both options, one off and one on; acting only on the one that
        // goes on makes it a single switch.
        if (on)
            switchTo(ViewMode::Dots);
    });
    connect(m_numbersOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            switchTo(ViewMode::Numbers);
    });
    connect(m_doneButton, &QPushButton::clicked, this, &PatternEditor::done);
    // Cancel closes without emitting patternChosen, so the pattern is dropped with the editor.
    connect(m_cancelButton, &QPushButton::clicked, this, &PatternEditor::close);
    connect(m_helpButton, &QPushButton::clicked, this, &PatternEditor::helpRequested);
}

void PatternEditor::startEmpty() {
    m_pattern.open();
    // No handler is connected yet when the constructor gets here, so the columns are drawn by the
    // explicit showColumns below.
    m_dotsOption->setChecked(true);
    m_nameField->clear();
    showColumns();
}

void PatternEditor::addSlot(int slot) {
    // The pattern changes first, because the redraw and the announcement both read the new state
    // from it.
    m_pattern.add(slot, viewMode());
    showColumns();
    announceColumn(slot);
}

void PatternEditor::removeSlot(int slot) {
    m_pattern.remove(slot);
    showColumns();
    announceColumn(slot);
}

// Add and Remove keep the focus on their button: the column's new state is
// called out in the words its cell is named by.
void PatternEditor::announceColumn(int slot) {
    // Anything but Blank counts as present, so a dot and a number are called out in the same
    // words.
    announce(this, QString::fromStdString(accessible::editorCellText(slot, m_pattern.cell(slot) !=
                                                                               EditorCell::Blank)));
}

void PatternEditor::done() {
    // This comes before the mask and the formula text are read for the signal.
    m_pattern.done();
    // The name goes out as it stands in the field and may be empty, since the validator accepts an
    // empty text.
    emit patternChosen({viewMode(), toQString(m_pattern.mask()), m_nameField->text(),
                        toQString(m_pattern.formulaText())});
    // With WA_DeleteOnClose the deletion waits for the event loop, so the button whose click led
    // here still exists when this returns.
    close();
}

void PatternEditor::switchTo(ViewMode mode) {
    // Only the pattern and its columns change; a name already typed stays.
    m_pattern.switchTo(mode);
    showColumns();
}

ViewMode PatternEditor::viewMode() const {
    // The mode is not stored apart from the options. With neither checked, the answer is Dots.
    return m_numbersOption->isChecked() ? ViewMode::Numbers : ViewMode::Dots;
}

void PatternEditor::showColumns() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const EditorCell shown = m_pattern.cell(slot);
        // The root's list leaves out Dot, since columnCell would then ask for cell 13, which does
        // not exist. A state missing from its column's list would leave that column with nothing
        // shown.
        const auto cells =
            slot == 1 ? std::vector{EditorCell::Ring, EditorCell::Number}
                      : std::vector{EditorCell::Blank, EditorCell::Dot, EditorCell::Number};
        // Each cell names what it stands for, so the one shown says the column's state.
        for (EditorCell cell : cells) {
            PictureCell* picture = columnCell(slot, cell);
            picture->setAccessibleName(QString::fromStdString(
                accessible::editorCellText(slot, cell != EditorCell::Blank)));
            // For slot 5 in state Dot, cell 17 is shown while 5 and 29 are hidden.
            picture->setVisible(cell == shown);
        }
    }
}

PictureCell* PatternEditor::columnCell(int slot, EditorCell kind) const {
    using editorlayout::CellRow;
    switch (kind) {
    // Ring and Blank share a row: its cell is the ring at the root and the blank in the other
    // columns.
    case EditorCell::Ring:
    case EditorCell::Blank:
        return cell(editorlayout::cellNumber(slot, CellRow::Blank));
    case EditorCell::Dot:
        return cell(editorlayout::cellNumber(slot, CellRow::Dot));
    case EditorCell::Number:
        return cell(editorlayout::cellNumber(slot, CellRow::Number));
    }
    return nullptr;
}

PictureCell* PatternEditor::cell(int number) const {
    // Numbers start at 1. The cells must have been created before this is called; showPictures
    // skips the missing number itself, and showColumns never asks for it.
    Q_ASSERT(editorlayout::hasCell(number));
    return m_cells[static_cast<std::size_t>(number - 1)];
}

} // namespace fretloom
