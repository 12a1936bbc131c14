// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/main/MainWindow.h"

#include "BuildInfo.h"
#include "core/AccessibleText.h"
#include "core/Fretboard.h"
#include "core/PatternView.h"
#include "ui/accessibility/Announcement.h"
#include "ui/editor/PatternEditor.h"
#include "ui/help/HelpWindow.h"
#include "ui/look/WindowLook.h"
#include "ui/main/MainWindowLayout.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/PrintCommand.h"
#include "ui/services/Dialogs.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/GreyControls.h"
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

// What View's result is called out as: the name the window shows and its
// formula, as "Ionian, Formula: 1234567".
QString viewedWords(const QString& name, const QString& formula) {
    const QString words = QStringLiteral("Formula: %1").arg(formula);
    return name.isEmpty() ? words : name + QStringLiteral(", ") + words;
}

} // namespace

MainWindow::MainWindow(const AppServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_services(services), m_patternFiles(this, services.dialogs), m_board(this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Fretloom %1").arg(QLatin1String(build::kShortVersion)));
    setWindowIcon(programIcon());
    setFont(dialogFont());
    resize(mainlayout::kWindowSize);

    // The grey comes with the window's class.
    setAutoFillBackground(true);

    createFormulaRow();
    createControls();
    orderTabStops();
    m_viewButton->setFocus();
}

// The windows opened from here are top-level windows of their own; they go with this one.
MainWindow::~MainWindow() {
    delete m_editor.data();
    delete m_help.data();
}

void MainWindow::createFormulaRow() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        PictureCell* cell = makePictureCell(this, QStringLiteral("Imagep%1").arg(slot),
                                            mainlayout::formulaCellRect(slot));
        cell->setAccessibleName(QString::fromStdString(accessible::formulaCellStartupText(slot)));
        m_formulaRow[static_cast<std::size_t>(slot - 1)] = cell;
    }
}

void MainWindow::createControls() {
    m_patternName = makeLabel(this, mainlayout::kPatternName.objectName, QString(),
                              mainlayout::kPatternName.rect);
    m_patternName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_patternName->setFont(boldFont(12));

    createKeyLine();
    createViewLine();
    createButtons();
}

// "Key:" and the key box on the left, "Pattern:" before the formula row.
void MainWindow::createKeyLine() {
    using namespace mainlayout;
    QLabel* keyCaption =
        makeLabel(this, kKeyCaption.objectName, QStringLiteral("Key:"), kKeyCaption.rect);
    m_keyBox = new ComboBoxOnGrey(this);
    // A screen reader names the box by its caption; the caption has no access key.
    keyCaption->setBuddy(m_keyBox);
    m_keyBox->setObjectName(QLatin1String(kKeyBox.objectName));
    m_keyBox->setGeometry(kKeyBox.rect);
    // Editable through a text field of the light kind: the theme's colours
    // for text fields would otherwise reach it inside the box.
    m_keyBox->setLineEdit(new LineEditOnGrey(m_keyBox));
    m_keyBox->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view name : keyNames())
        m_keyBox->addItem(toQString(name));
    // The open list shows every key at once, with no scroll bar.
    m_keyBox->setMaxVisibleItems(m_keyBox->count());
    m_keyBox->setCurrentIndex(-1);
    m_keyBox->setEditText(QString());
    m_keyBox->setToolTip(QStringLiteral("Select the key."));

    makeLabel(this, kPatternCaption.objectName, QStringLiteral("Pattern:"), kPatternCaption.rect);
}

// "View Using:" with Dots and Numbers on the left, "Formula:" and the formula text on the right.
void MainWindow::createViewLine() {
    using namespace mainlayout;
    makeLabel(this, kViewCaption.objectName, QStringLiteral("View Using:"), kViewCaption.rect);
    m_dotsOption =
        makeOption(this, kDotsOption.objectName, QStringLiteral("Dots"), kDotsOption.rect);
    m_numbersOption =
        makeOption(this, kNumbersOption.objectName, QStringLiteral("Numbers"), kNumbersOption.rect);

    QLabel* formulaCaption = makeLabel(this, kFormulaCaption.objectName, QStringLiteral("Formula:"),
                                       kFormulaCaption.rect);
    m_formulaText = new QLineEdit(this);
    formulaCaption->setBuddy(m_formulaText);
    m_formulaText->setObjectName(QLatin1String(kFormulaText.objectName));
    m_formulaText->setGeometry(kFormulaText.rect);
    m_formulaText->setReadOnly(true);
    useGreyField(m_formulaText);
}

// The command buttons, left to right: object name, caption, tooltip, member and command.
void MainWindow::createButtons() {
    const QString viewTip = QStringLiteral("View the selected pattern.");
    const struct {
        const char* objectName;
        QString caption;
        QString toolTip;
        QPushButton* MainWindow::*member;
        void (MainWindow::*command)();
    } buttons[] = {
        {"cmdOpen", QStringLiteral("&Open"), viewTip, &MainWindow::m_openButton, &MainWindow::open},
        {"cmdView", QStringLiteral("&View"), viewTip, &MainWindow::m_viewButton, &MainWindow::view},
        {"cmdSave", QStringLiteral("&Save"), viewTip, &MainWindow::m_saveButton, &MainWindow::save},
        {"cmdPrint", QStringLiteral("&Print"), QStringLiteral("Print the selected pattern."),
         &MainWindow::m_printButton, &MainWindow::print},
        {"Custom", QStringLiteral("&Custom"), QStringLiteral("Input your own custom pattern."),
         &MainWindow::m_customButton, &MainWindow::editCustomPattern},
        {"cmdHelp", QStringLiteral("&Help"), QStringLiteral("View the help file."),
         &MainWindow::m_helpButton, &MainWindow::showHelp},
        {"cmdExit", QStringLiteral("E&xit"), QStringLiteral("End the application."),
         &MainWindow::m_exitButton, nullptr},
    };
    int index = 0;
    for (const auto& button : buttons) {
        QPushButton* made = makeButton(this, QLatin1String(button.objectName), button.caption,
                                       mainlayout::buttonRect(index++), button.toolTip);
        this->*button.member = made;
        if (button.command)
            connect(made, &QPushButton::clicked, this, button.command);
    }
    // Closing this window closes the others too (see closeEvent).
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::orderTabStops() {
    const QWidget* order[] = {m_viewButton, m_exitButton,    m_printButton, m_customButton,
                              m_dotsOption, m_numbersOption, m_formulaText, m_helpButton,
                              m_keyBox,     m_openButton,    m_saveButton};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

void MainWindow::setPattern(const CurrentPattern& pattern) {
    m_pattern = {pattern.mask, pattern.name.left(kPatternNameLength)};
    emit patternChanged();
}

PrintPageContent MainWindow::printPageContent() const {
    return {m_keyBox->currentText(), m_patternName->text(), m_formulaText->text(),
            m_board.pictures()};
}

ViewMode MainWindow::viewMode() const {
    return m_numbersOption->isChecked() ? ViewMode::Numbers : ViewMode::Dots;
}

bool MainWindow::start() {
    m_dotsOption->setChecked(true);
    m_patternName->clear();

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
        picture->showPicture(name, batch.pictures.value(name));
        picture->setAccessibleName(QString::fromStdString(accessible::startupCellText(cell)));
    }
    centreOnScreen(this);
    return true;
}

// The key box completes typed text to a key name only when it loses the
// focus, and View pressed by its access key takes the key before that. So
// View settles it first: text naming a key by its name or either of its notes
// ("eb", " D# ") becomes that key, as the box lists it.
void MainWindow::settleTypedKey() {
    if (const std::optional<int> key = typedKeyOffset(m_keyBox->currentText().toStdString()))
        m_keyBox->setCurrentIndex(*key); // the box lists the keys in key-list order
}

void MainWindow::view() {
    settleTypedKey();
    const std::string mask = maskCharacters(m_pattern.mask);
    const std::optional<PatternView> view =
        viewPattern(mask, m_keyBox->currentText().toStdString(), viewMode());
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
        m_formulaRow[i]->showPicture(name, batch.pictures.value(name));
        m_formulaRow[i]->setAccessibleName(QString::fromStdString(view->formulaRowTexts[i]));
    }
    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell) {
        const auto i = static_cast<std::size_t>(cell - 1);
        const QString& name = names[kSlotCount + cell - 1];
        PictureCell* picture = fretboardCell(cell);
        picture->showPicture(name, batch.pictures.value(name));
        picture->setAccessibleName(QString::fromStdString(view->noteCellTexts[i]));
    }
    m_formulaText->setText(QString::fromStdString(view->formulaText));
    announce(this, viewedWords(m_patternName->text(), m_formulaText->text()));
}

void MainWindow::open() {
    const std::optional<CurrentPattern> pattern = m_patternFiles.open();
    if (!pattern)
        return;
    // The fretboard keeps the previous pattern until the next View.
    setPattern(*pattern);
    m_patternName->setText(pattern->name);
    announce(this, pattern->name);
}

void MainWindow::save() {
    m_patternFiles.save(m_pattern);
}

void MainWindow::print() {
    printPattern(printPageContent(), this, m_services);
}

void MainWindow::editCustomPattern() {
    if (!m_editor) {
        m_editor = new PatternEditor;
        connect(m_editor, &PatternEditor::patternChosen, this, &MainWindow::applyCustomPattern);
        connect(m_editor, &PatternEditor::helpRequested, this, &MainWindow::showHelp);
        // With more than one screen, the user works on the one this window
        // stands on, which need not be the one a new window would take by itself.
        centreOnScreen(m_editor, screen());
    }
    bringForward(m_editor);
}

void MainWindow::applyCustomPattern(const CustomPatternChoice& pattern) {
    m_dotsOption->setChecked(pattern.viewMode == ViewMode::Dots);
    m_numbersOption->setChecked(pattern.viewMode == ViewMode::Numbers);
    setPattern({pattern.mask, pattern.name});
    m_patternName->setText(pattern.name);
    m_formulaText->setText(pattern.formulaText);
}

void MainWindow::showHelp() {
    // The help window is a top-level window of its own; while it is open,
    // Help only brings it forward, where it is and scrolled where it was.
    if (!m_help) {
        m_help = new HelpWindow;
        centreOnScreen(m_help, screen());
    }
    bringForward(m_help);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    closeCompanionWindows();
    event->accept();
}

void MainWindow::reportMissingPicture(const QString& what) {
    m_services.dialogs.message(this, QStringLiteral("Fretloom"),
                               what + QStringLiteral("\n\nLooked in:\n") +
                                   m_services.pictures.searchedFolders().join(QLatin1Char('\n')),
                               MessageButtons::Ok);
}

void MainWindow::bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::closeCompanionWindows() {
    for (QWidget* window : {static_cast<QWidget*>(m_editor), static_cast<QWidget*>(m_help)})
        if (window)
            window->close();
}

} // namespace fretloom
