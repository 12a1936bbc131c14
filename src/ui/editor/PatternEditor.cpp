// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/editor/PatternEditor.h"

#include "core/AccessibleText.h"
#include "ui/editor/PatternNameValidator.h"
#include "ui/look/WindowLook.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/widgets/Controls.h"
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

frmCustom::frmCustom()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_pictures(PictureLoader::screenScale()) {
    setObjectName(QStringLiteral("frmCustom"));
    setWindowTitle(QStringLiteral("Enter a custom pattern"));
    setWindowIcon(programIcon());
    setFont(dialogFont());
    setFixedSize(394, 280);
    // Closing unloads the editor: the next Custom starts a new pattern.
    setAttribute(Qt::WA_DeleteOnClose);

    useGreyBackground(this);

    createControls();
    createCells();
    setTabOrder();
    Form_Load();
    connectHandlers();
    centreOnScreen(this);
    m_CustomName->setFocus();
}

frmCustom::~frmCustom() = default;

void frmCustom::createControls() {
    m_lblViewUsing =
        makeLabel(this, "lblViewUsing", QStringLiteral("View Using:"), QRect(16, 16, 89, 17));
    m_optDots = makeOption(this, "optDots", QStringLiteral("Dots"), QRect(120, 20, 49, 13));
    m_optNumbers =
        makeOption(this, "optNumbers", QStringLiteral("Numbers"), QRect(184, 20, 65, 17));

    m_Label8 = makeLabel(this, "Label8", QStringLiteral("Enter your pattern here:"),
                         QRect(16, 56, 193, 17));
    for (int slot = 2; slot <= kSlotCount; ++slot) {
        const int add = slot - 1;
        const int remove = slot + 10;
        m_addButtons[static_cast<std::size_t>(slot - 2)] =
            makeButton(this, QStringLiteral("Command%1").arg(add), QString(),
                       toQRect(fretboard::editorAddButtonRect(slot)));
        m_removeButtons[static_cast<std::size_t>(slot - 2)] =
            makeButton(this, QStringLiteral("Command%1").arg(remove), QString(),
                       toQRect(fretboard::editorRemoveButtonRect(slot)));
        nameButton(m_addButtons[static_cast<std::size_t>(slot - 2)],
                   QString::fromStdString(accessible::addButtonText(slot)));
        nameButton(m_removeButtons[static_cast<std::size_t>(slot - 2)],
                   QString::fromStdString(accessible::removeButtonText(slot)));
    }
    m_lblAdd = makeLabel(this, "lblAdd", QStringLiteral("Add"), QRect(312, 77, 25, 17));
    m_lblRemove = makeLabel(this, "lblRemove", QStringLiteral("Remove"), QRect(312, 101, 49, 17));

    m_Label9 = makeLabel(this, "Label9", QStringLiteral("Give your pattern a name:"),
                         QRect(16, 120, 209, 17));
    m_CustomName = new QLineEdit(this);
    m_CustomName->setObjectName(QStringLiteral("CustomName"));
    m_CustomName->setGeometry(16, 152, 225, 19);
    m_CustomName->setMaxLength(kPatternNameLength);
    m_CustomName->setValidator(new PatternNameValidator(m_CustomName));
    m_Label10 =
        makeLabel(this, "Label10", QStringLiteral("%1 characters max").arg(kPatternNameLength),
                  QRect(16, 192, 145, 25));

    for (QLabel* label : {m_lblViewUsing, m_Label8, m_Label9, m_Label10})
        label->setFont(boldFont(9.75));

    m_CustomView = makeButton(this, QStringLiteral("CustomView"), QStringLiteral("&Done"),
                              QRect(8, 232, 121, 33));
    m_CustomCancel = makeButton(this, QStringLiteral("CustomCancel"), QStringLiteral("&Cancel"),
                                QRect(144, 232, 113, 33));
    m_cmdHelp = makeButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"),
                           QRect(272, 232, 113, 33));
}

void frmCustom::createCells() {
    const QString rootTip = QStringLiteral("This is the root note, and cannot be removed.");
    for (int image = 1; image <= 36; ++image) {
        if (image == 13)
            continue;
        // Images 1-12 are the blank cells (the ring at the root), 14-24 the
        // dots and 25-36 the numbers, column by column.
        const int slot = (image - 1) % 12 + 1;
        auto* picture = makePictureCell(this, QStringLiteral("Image%1").arg(image),
                                        fretboard::editorCellRect(slot));
        if (image <= 12) {
            picture->showPicture(image == 1 ? m_pictures.ring().name : m_pictures.blank().name,
                                 image == 1 ? m_pictures.ring().pixmap : m_pictures.blank().pixmap);
        } else if (image <= 24) {
            picture->showPicture(m_pictures.dot().name, m_pictures.dot().pixmap);
        } else {
            const EditorPicture& number = m_pictures.number(slot);
            picture->showPicture(number.name, number.pixmap);
        }
        if (image == 1 || image == 25)
            picture->setToolTip(rootTip);
        m_cells[static_cast<std::size_t>(image - 1)] = picture;
    }
}

void frmCustom::setTabOrder() {
    std::vector<QWidget*> order{m_CustomName, m_CustomView, m_CustomCancel,
                                m_optDots,    m_optNumbers, m_cmdHelp};
    order.insert(order.end(), m_addButtons.begin(), m_addButtons.end());
    order.insert(order.end(), m_removeButtons.begin(), m_removeButtons.end());
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void frmCustom::connectHandlers() {
    for (int slot = 2; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 2);
        connect(m_addButtons[i], &QPushButton::clicked, this, [this, slot] { Add_Click(slot); });
        connect(m_removeButtons[i], &QPushButton::clicked, this,
                [this, slot] { Remove_Click(slot); });
    }
    // Clicking the option that is already selected keeps the pattern; only a
    // change of mode starts it over.
    connect(m_optDots, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optDots_Click();
    });
    connect(m_optNumbers, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optNumbers_Click();
    });
    connect(m_CustomView, &QPushButton::clicked, this, &frmCustom::CustomView_Click);
    connect(m_CustomCancel, &QPushButton::clicked, this, &frmCustom::CustomCancel_Click);
    connect(m_cmdHelp, &QPushButton::clicked, this, &frmCustom::cmdHelp_Click);
}

void frmCustom::Form_Load() {
    m_pattern.open();
    m_optDots->setChecked(true);
    m_CustomName->clear();
    showColumns();
}

void frmCustom::Add_Click(int slot) {
    m_pattern.add(slot, viewMode());
    showColumns();
}

void frmCustom::Remove_Click(int slot) {
    m_pattern.remove(slot);
    showColumns();
}

void frmCustom::optDots_Click() {
    switchTo(ViewMode::Dots);
}

void frmCustom::optNumbers_Click() {
    switchTo(ViewMode::Numbers);
}

void frmCustom::CustomView_Click() {
    m_pattern.done();
    emit patternChosen({viewMode(), toQString(m_pattern.mask()), m_CustomName->text(),
                        toQString(m_pattern.formulaText())});
    close();
}

void frmCustom::CustomCancel_Click() {
    close();
}

void frmCustom::cmdHelp_Click() {
    emit helpRequested();
}

void frmCustom::switchTo(ViewMode mode) {
    m_pattern.switchTo(mode);
    showColumns();
}

ViewMode frmCustom::viewMode() const {
    return m_optNumbers->isChecked() ? ViewMode::Numbers : ViewMode::Dots;
}

void frmCustom::showColumns() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const EditorCell shown = m_pattern.cell(slot);
        const auto cells =
            slot == 1 ? std::vector{EditorCell::Ring, EditorCell::Number}
                      : std::vector{EditorCell::Blank, EditorCell::Dot, EditorCell::Number};
        // Each cell names what it stands for, so the one shown says the column's state.
        for (EditorCell cell : cells) {
            PictureCell* picture = columnCell(slot, cell);
            picture->setAccessibleName(QString::fromStdString(
                accessible::editorCellText(slot, cell != EditorCell::Blank)));
            picture->setVisible(cell == shown);
        }
    }
}

PictureCell* frmCustom::columnCell(int slot, EditorCell kind) const {
    switch (kind) {
    case EditorCell::Ring:
    case EditorCell::Blank:
        return cell(slot);
    case EditorCell::Dot:
        return cell(slot + 12);
    case EditorCell::Number:
        return cell(slot + 24);
    }
    return nullptr;
}

PictureCell* frmCustom::cell(int image) const {
    Q_ASSERT(image >= 1 && image <= 36 && image != 13);
    return m_cells[static_cast<std::size_t>(image - 1)];
}

} // namespace fretloom
