// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/main/MainWindow.h"

#include "BuildInfo.h"
#include "core/AccessibleText.h"
#include "core/Fretboard.h"
#include "core/PatternView.h"
#include "ui/editor/PatternEditor.h"
#include "ui/help/HelpWindow.h"
#include "ui/look/WindowLook.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/PrintCommand.h"
#include "ui/services/Dialogs.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/PictureCell.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fretloom {

namespace {

// Mask characters by position. Anything but plain ASCII becomes '?', which
// counts as an unchosen slot and keeps later characters in place.
std::string maskCharacters(const QString& text) {
    std::string mask;
    mask.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        mask.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
    return mask;
}

} // namespace

Form1::Form1(const AppServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_services(services), m_patternFiles(this, services.dialogs), m_board(this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Fretloom %1").arg(QLatin1String(build::kShortVersion)));
    setWindowIcon(programIcon());
    setFont(dialogFont());
    resize(626, 288);

    useGreyBackground(this);

    createFormulaRow();
    createControls();
    setTabOrder();
    connectHandlers();
    m_cmdView->setFocus();
}

// The windows opened from here are top-level windows of their own; they go with this one.
Form1::~Form1() {
    delete m_editor.data();
    delete m_help.data();
}

void Form1::createFormulaRow() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        m_formulaRow[static_cast<std::size_t>(slot - 1)] = makePictureCell(
            this, QStringLiteral("Imagep%1").arg(slot), fretboard::formulaCellRect(slot));
    }
}

void Form1::createControls() {
    // The name label spans the window and centres its text on the window's middle.
    m_lblPatName = makeLabel(this, "lblPatName", QString(), QRect(8, 136, 612, 20));
    m_lblPatName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblPatName->setFont(boldFont(12));

    m_txtKey = makeLabel(this, "txtKey", QStringLiteral("Key:"), QRect(24, 176, 33, 17));
    m_cboKey = new QComboBox(this);
    m_cboKey->setObjectName(QStringLiteral("cboKey"));
    m_cboKey->setGeometry(64, 176, 73, 21);
    m_cboKey->setEditable(true);
    m_cboKey->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view name : keyNames())
        m_cboKey->addItem(toQString(name));
    // The open list shows every key at once, with no scroll bar.
    m_cboKey->setMaxVisibleItems(m_cboKey->count());
    m_cboKey->setCurrentIndex(-1);
    m_cboKey->setEditText(QString());
    m_cboKey->setToolTip(QStringLiteral("Select the key."));

    m_lblPattern =
        makeLabel(this, "lblPattern", QStringLiteral("Pattern:"), QRect(256, 176, 73, 17));
    m_lblView = makeLabel(this, "lblView", QStringLiteral("View Using:"), QRect(24, 208, 65, 17));

    m_optDots = makeOption(this, "optDots", QStringLiteral("Dots"), QRect(96, 208, 49, 17));
    m_optNumbers =
        makeOption(this, "optNumbers", QStringLiteral("Numbers"), QRect(152, 208, 65, 17));

    m_lblFormula =
        makeLabel(this, "lblFormula", QStringLiteral("Formula:"), QRect(256, 208, 73, 17));
    m_txtFormula = new QLineEdit(this);
    m_txtFormula->setObjectName(QStringLiteral("txtFormula"));
    m_txtFormula->setGeometry(328, 208, 225, 19);
    m_txtFormula->setReadOnly(true);
    QPalette formulaPalette = m_txtFormula->palette();
    formulaPalette.setColor(QPalette::Base, kWindowGrey);
    m_txtFormula->setPalette(formulaPalette);

    m_Text1 = new QLineEdit(this);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    m_Text1->setGeometry(168, 240, 153, 19);
    m_Text1->hide();
    m_Text2 = new QLineEdit(this);
    m_Text2->setObjectName(QStringLiteral("Text2"));
    m_Text2->setGeometry(360, 240, 161, 19);
    m_Text2->setMaxLength(kPatternNameLength);
    m_Text2->hide();

    const QString viewTip = QStringLiteral("View the selected pattern.");
    m_cmdOpen =
        makeButton(this, "cmdOpen", QStringLiteral("&Open"), QRect(8, 248, 81, 33), viewTip);
    m_cmdView =
        makeButton(this, "cmdView", QStringLiteral("&View"), QRect(96, 248, 81, 33), viewTip);
    m_cmdSave =
        makeButton(this, "cmdSave", QStringLiteral("&Save"), QRect(184, 248, 81, 33), viewTip);
    m_cmdPrint = makeButton(this, "cmdPrint", QStringLiteral("&Print"), QRect(272, 248, 81, 33),
                            QStringLiteral("Print the selected pattern."));
    m_Custom = makeButton(this, "Custom", QStringLiteral("&Custom"), QRect(360, 248, 81, 33),
                          QStringLiteral("Input your own custom pattern."));
    m_cmdHelp = makeButton(this, "cmdHelp", QStringLiteral("&Help"), QRect(448, 248, 81, 33),
                           QStringLiteral("View the help file."));
    m_cmdExit = makeButton(this, "cmdExit", QStringLiteral("E&xit"), QRect(536, 248, 81, 33),
                           QStringLiteral("End the application."));
}

void Form1::setTabOrder() {
    const QWidget* order[] = {m_cmdView, m_cmdExit,    m_cmdPrint,   m_Custom,
                              m_optDots, m_optNumbers, m_txtFormula, m_cmdHelp,
                              m_cboKey,  m_cmdOpen,    m_cmdSave};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    for (QLineEdit* hidden : {m_Text1, m_Text2})
        hidden->setFocusPolicy(Qt::NoFocus);
}

void Form1::connectHandlers() {
    connect(m_cmdView, &QPushButton::clicked, this, &Form1::cmdView_Click);
    connect(m_cmdOpen, &QPushButton::clicked, this, &Form1::cmdOpen_Click);
    connect(m_cmdSave, &QPushButton::clicked, this, &Form1::cmdSave_Click);
    connect(m_cmdPrint, &QPushButton::clicked, this, &Form1::cmdPrint_Click);
    connect(m_Custom, &QPushButton::clicked, this, &Form1::Custom_Click);
    connect(m_cmdHelp, &QPushButton::clicked, this, &Form1::cmdHelp_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &Form1::cmdExit_Click);
}

PrintPageContent Form1::printPageContent() const {
    return {m_cboKey->currentText(), m_lblPatName->text(), m_txtFormula->text(),
            m_board.pictures()};
}

ViewMode Form1::viewMode() const {
    return m_optNumbers->isChecked() ? ViewMode::Numbers : ViewMode::Dots;
}

bool Form1::Form_Load() {
    m_optDots->setChecked(true);
    m_lblPatName->clear();

    QStringList names;
    for (int cell = 1; cell <= fretboard::kCells; ++cell)
        names << toQString(fretboard::startupPicture(cell));
    const PictureLoader::Batch batch = m_services.pictures.loadAll(names);
    if (!batch.complete()) {
        reportMissingPicture(QStringLiteral("Fretloom cannot start: the picture file \"%1\" is "
                                            "missing or cannot be read.")
                                 .arg(batch.missing));
        return false;
    }
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const QString& name = names[cell - 1];
        PictureCell* picture = fretboardCell(cell);
        picture->showPicture(name, batch.pixmaps.value(name));
        picture->setAccessibleName(QString::fromStdString(accessible::startupCellText(cell)));
    }
    centreOnScreen(this);
    return true;
}

// The key box completes typed text to a key name only when it loses the
// focus, and View pressed by its access key takes the key before that. So
// View settles it first: text naming a key in any letter case becomes that key.
void Form1::settleTypedKey() {
    const int key = m_cboKey->findText(m_cboKey->currentText(), Qt::MatchFixedString);
    if (key >= 0)
        m_cboKey->setCurrentIndex(key);
}

void Form1::cmdView_Click() {
    settleTypedKey();
    const std::string mask = maskCharacters(m_Text1->text());
    const std::optional<PatternView> view =
        viewPattern(mask, m_cboKey->currentText().toStdString(), viewMode());
    if (!view) {
        m_services.dialogs.message(this, QStringLiteral("No Key Selected"),
                                   QStringLiteral("You must select a key!"), MessageButtons::Ok);
        return;
    }

    // Each distinct picture is read once and shared by its cells; all are
    // read before any cell changes, so a missing file leaves the board as it was.
    QStringList names;
    for (std::string_view name : view->formulaRow)
        names << toQString(name);
    for (std::string_view name : view->noteCells)
        names << toQString(name);
    const PictureLoader::Batch batch = m_services.pictures.loadAll(names);
    if (!batch.complete()) {
        reportMissingPicture(QStringLiteral("The picture file \"%1\" is missing or cannot be read, "
                                            "so the pattern cannot be shown.")
                                 .arg(batch.missing));
        return;
    }

    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        const QString& name = names[slot - 1];
        m_formulaRow[i]->showPicture(name, batch.pixmaps.value(name));
        m_formulaRow[i]->setAccessibleName(QString::fromStdString(view->formulaRowTexts[i]));
    }
    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell) {
        const auto i = static_cast<std::size_t>(cell - 1);
        const QString& name = names[kSlotCount + cell - 1];
        PictureCell* picture = fretboardCell(cell);
        picture->showPicture(name, batch.pixmaps.value(name));
        picture->setAccessibleName(QString::fromStdString(view->noteCellTexts[i]));
    }
    m_txtFormula->setText(QString::fromStdString(view->formulaText));
}

void Form1::cmdOpen_Click() {
    const std::optional<PatternFileCommands::Fields> pattern = m_patternFiles.open();
    if (!pattern)
        return;
    // The fretboard keeps the previous pattern until the next View.
    m_Text2->setText(pattern->name);
    m_Text1->setText(pattern->mask);
    m_lblPatName->setText(pattern->name);
}

void Form1::cmdSave_Click() {
    m_patternFiles.save({m_Text1->text(), m_Text2->text()});
}

void Form1::cmdPrint_Click() {
    printPage(printPageContent(), this, m_services.printer, m_services.dialogs,
              m_services.pictures);
}

void Form1::Custom_Click() {
    if (!m_editor) {
        m_editor = new frmCustom;
        connect(m_editor, &frmCustom::patternChosen, this, &Form1::applyCustomPattern);
        connect(m_editor, &frmCustom::helpRequested, this, &Form1::cmdHelp_Click);
    }
    bringForward(m_editor);
}

void Form1::applyCustomPattern(const CustomPatternChoice& pattern) {
    m_optDots->setChecked(pattern.viewMode == ViewMode::Dots);
    m_optNumbers->setChecked(pattern.viewMode == ViewMode::Numbers);
    // A fretboard that shows nothing at all cannot be printed.
    if (fretboardCell(1)->pixmap().isNull())
        m_cmdPrint->setEnabled(false);
    m_Text2->setText(pattern.name);
    m_Text1->setText(pattern.mask);
    m_lblPatName->setText(pattern.name);
    m_txtFormula->setText(pattern.formulaText);
}

void Form1::cmdHelp_Click() {
    // The help window is a top-level window of its own, placed by the platform;
    // while it is open, Help only brings it forward, scrolled where it was.
    if (!m_help) {
        m_help = new frmHelp;
    }
    bringForward(m_help);
}

// Closing this window closes the others too (see closeEvent).
void Form1::cmdExit_Click() {
    close();
}

void Form1::closeEvent(QCloseEvent* event) {
    closeCompanionWindows();
    event->accept();
}

void Form1::reportMissingPicture(const QString& what) {
    m_services.dialogs.message(this, QStringLiteral("Fretloom"),
                               what + QStringLiteral("\n\nLooked in:\n") +
                                   m_services.pictures.searchedFolders().join(QLatin1Char('\n')),
                               MessageButtons::Ok);
}

void Form1::bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void Form1::closeCompanionWindows() {
    for (QWidget* window : {static_cast<QWidget*>(m_editor), static_cast<QWidget*>(m_help)})
        if (window)
            window->close();
}

} // namespace fretloom
