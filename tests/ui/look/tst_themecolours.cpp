// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Under a dark desktop theme every text stays readable: captions on the
// windows' grey are black, the option buttons and fields on it are drawn as
// on a light desktop, the buttons that keep the theme's colours keep a whole
// set of them, and the help document and the printed page are ink on white
// paper. Contrast is measured on the pixels drawn, as WCAG defines it.

#include "support/MainWindowFixture.h"
#include "support/PdfFilePrinter.h"
#include "support/PrintedSheet.h"
#include "support/TestFiles.h"
#include "ui/look/WindowLook.h"
#include "ui/main/MainWindow.h"
#include "ui/print/Printer.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <cmath>
#include <memory>
#include <optional>

using namespace fretloom;

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(QColor c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text's ground is the commonest colour of its area, and its ink the colour
// that stands out from it most.
struct TextColours {
    QColor ground;
    QColor ink;
    double contrast() const { return ::contrast(ground, ink); }
};

TextColours textColours(const QImage& shot, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    TextColours colours;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            colours.ground = QColor(it.key());
        }
    colours.ink = colours.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(QColor(it.key()), colours.ground) > colours.contrast())
            colours.ink = QColor(it.key());
    return colours;
}

// Black, or as near as the edges of small glyphs come to it.
bool isBlack(QColor c) {
    return c.saturation() == 0 && c.value() < 40;
}

// The dark style of a GNOME desktop, as a theme gives it to the application.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor text(238, 238, 238);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(64, 64, 64));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

// The kinds of widget that GTK's theme in Qt 6.8 gives palettes of their own
// among those the windows' captions, options and fields are: the key box's
// text field too, a QLineEdit inside it.
constexpr const char* kThemedKinds[] = {"QLabel", "QRadioButton", "QLineEdit"};

QWidget* shownWindow(const char* objectName) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(objectName) && window->isVisible())
            return window;
    return nullptr;
}

template <typename W> W* control(QWidget* window, const char* objectName) {
    auto* found = window->findChild<W*>(QLatin1String(objectName));
    if (!found)
        qFatal("no control %s", objectName);
    return found;
}

void click(QWidget* window, const char* button) {
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

// Where an option's caption is drawn, beside its circle.
QRect captionArea(QRadioButton* option) {
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    const QRect contents =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    return contents.translated(option->pos());
}

// Where an option's circle is drawn.
QRect indicatorArea(QRadioButton* option) {
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    const QRect circle =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    return circle.translated(option->pos());
}

QImage shotOf(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestThemeColours : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionsAreBlackOnGrey_data();
    void captionsAreBlackOnGrey();
    void themedControlsKeepReadableColours_data();
    void themedControlsKeepReadableColours();
    void fieldsAreBlackOnWhite_data();
    void fieldsAreBlackOnWhite();
    void optionsReadAsChosenOrNot_data();
    void optionsReadAsChosenOrNot();
    void helpDocumentIsBlackAndRedOnWhite();
    void printedPageIsInkOnWhitePaper();

  private:
    QWidget* openMainWindow(Printer* printer = nullptr);
    QWidget* openEditor();

    std::optional<test::MainWindowFixture> m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

// As GTK's theme gives them: the application's palette and, from Qt 6.8 on,
// the same colours to labels and option buttons as palettes of their own,
// which win over the palette of the window they stand in.
void TestThemeColours::initTestCase() {
    const QPalette dark = darkPalette();
    // The application's palette first: setting it drops every class's own.
    QApplication::setPalette(dark);
    for (const char* kind : kThemedKinds)
        QApplication::setPalette(dark, kind);
}

void TestThemeColours::init() {
    m_fixture.emplace();
}

void TestThemeColours::cleanup() {
    m_window.reset();
    m_fixture.reset();
}

// The main window with Ionian opened and viewed in C, so that every caption,
// the pattern's name and the formula show text.
QWidget* TestThemeColours::openMainWindow(Printer* printer) {
    const QString file = m_fixture->filePath("Ionian.pat");
    test::writeFile(file, test::bytes("101011010101Ionian\r\n"));
    m_window = m_fixture->makeWindow({.show = true, .printer = printer});
    QWidget* window = m_window.get();
    m_fixture->dialogs().openAnswers << file;
    click(window, "cmdOpen");
    control<QComboBox>(window, "cboKey")->setEditText("C");
    click(window, "cmdView");
    if (!m_fixture->dialogs().messages.isEmpty())
        qFatal("%s", qPrintable(m_fixture->dialogs().messages.first().text));
    return window;
}

QWidget* TestThemeColours::openEditor() {
    click(openMainWindow(), "Custom");
    QWidget* editor = shownWindow("frmCustom");
    if (!editor)
        qFatal("the editor did not open");
    return editor;
}

void TestThemeColours::captionsAreBlackOnGrey_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    for (const char* name : {"txtKey", "lblPattern", "lblView", "optDots", "optNumbers",
                             "lblFormula", "lblPatName", "txtFormula"})
        QTest::addRow("main window %s", name) << "Form1" << name;
    for (const char* name : {"lblViewUsing", "optDots", "optNumbers", "Label8", "lblAdd",
                             "lblRemove", "Label9", "Label10"})
        QTest::addRow("editor %s", name) << "frmCustom" << name;
}

void TestThemeColours::captionsAreBlackOnGrey() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QWidget* shown = window == "Form1" ? openMainWindow() : openEditor();
    // The theme's palettes of their own are still in force.
    for (const char* kind : kThemedKinds)
        QVERIFY2(!QApplication::palette(kind).isCopyOf(QGuiApplication::palette()), kind);
    auto* widget = shown->findChild<QWidget*>(name);
    QVERIFY(widget);
    QRect area = widget->geometry();
    if (auto* option = qobject_cast<QRadioButton*>(widget))
        area = captionArea(option);
    // A caption's box may reach under the control that follows it on the
    // right ("Pattern:" under the formula row): only its own part counts.
    for (QWidget* other :
         widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != widget && other->isVisible() && other->x() > area.x() &&
            other->geometry().intersects(area))
            area.setRight(other->x() - 1);
    if (name == "txtFormula")
        area = area.adjusted(3, 3, -3, -3); // inside the field's frame
    if (name == "lblPatName")
        QCOMPARE(static_cast<QLabel*>(widget)->text(), QString("Ionian"));

    const TextColours colours = textColours(shotOf(shown), area);
    QCOMPARE(colours.ground, kWindowGrey);
    QVERIFY2(isBlack(colours.ink), qPrintable(colours.ink.name()));
    QVERIFY2(colours.contrast() >= 4.5, qPrintable(QString::number(colours.contrast())));
}

// Buttons keep the theme's colours, which belong together: the theme's text
// on the theme's own ground.
void TestThemeColours::themedControlsKeepReadableColours_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    for (const char* name : {"cmdOpen", "cmdView", "cmdExit"})
        QTest::newRow(name) << "Form1" << name;
    QTest::newRow("CustomView") << "frmCustom"
                                << "CustomView";
}

void TestThemeColours::themedControlsKeepReadableColours() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QWidget* shown = window == "Form1" ? openMainWindow() : openEditor();
    auto* widget = shown->findChild<QWidget*>(name);
    QVERIFY(widget);
    const TextColours colours =
        textColours(shotOf(shown), widget->geometry().adjusted(4, 4, -4, -4));
    QVERIFY2(colours.ground != kWindowGrey, "the control keeps the theme's ground");
    QVERIFY2(colours.contrast() >= 4.5,
             qPrintable(QStringLiteral("%1 on %2: %3")
                            .arg(colours.ink.name(), colours.ground.name())
                            .arg(colours.contrast())));
}

// The key box and the name field belong to the grey they stand on, as on a
// light desktop: black text on white, not the theme's dark field.
void TestThemeColours::fieldsAreBlackOnWhite_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("cboKey") << "Form1"
                            << "cboKey";
    QTest::newRow("CustomName") << "frmCustom"
                                << "CustomName";
}

void TestThemeColours::fieldsAreBlackOnWhite() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QWidget* shown = window == "Form1" ? openMainWindow() : openEditor();
    auto* widget = shown->findChild<QWidget*>(name);
    QVERIFY(widget);
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setText("Ionian");
    QRect text = widget->geometry().adjusted(4, 4, -4, -4);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        text = box->lineEdit()->geometry().translated(box->pos());
    const TextColours colours = textColours(shotOf(shown), text);
    QCOMPARE(colours.ground, QColor(Qt::white));
    QVERIFY2(isBlack(colours.ink), qPrintable(colours.ink.name()));
}

// The chosen option's circle has a black mark in a white disc; the other's
// circle is white throughout, so the two never read the other way round.
void TestThemeColours::optionsReadAsChosenOrNot_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("main window, Dots") << "Form1"
                                       << "optDots";
    QTest::newRow("main window, Numbers") << "Form1"
                                          << "optNumbers";
    QTest::newRow("editor, Dots") << "frmCustom"
                                  << "optDots";
    QTest::newRow("editor, Numbers") << "frmCustom"
                                     << "optNumbers";
}

void TestThemeColours::optionsReadAsChosenOrNot() {
    QFETCH(QString, window);
    QFETCH(QString, chosen);
    QWidget* shown = window == "Form1" ? openMainWindow() : openEditor();
    control<QRadioButton>(shown, qPrintable(chosen))->setChecked(true);
    const QImage shot = shotOf(shown);
    for (const char* name : {"optDots", "optNumbers"}) {
        auto* option = control<QRadioButton>(shown, name);
        QCOMPARE(option->isChecked(), chosen == QLatin1String(name));
        const QRect circle = indicatorArea(option);
        const QColor centre = shot.pixelColor(circle.center());
        // Halfway between the centre and the ring: the disc around the mark.
        const QColor disc = shot.pixelColor(circle.center() + QPoint(circle.width() / 4 + 1, 0));
        const QString seen =
            QStringLiteral("%1: centre %2, disc %3").arg(name, centre.name(), disc.name());
        QVERIFY2(contrast(disc, Qt::white) < 1.2, qPrintable(seen));
        if (option->isChecked())
            QVERIFY2(contrast(centre, Qt::white) >= 7, qPrintable(seen));
        else
            QVERIFY2(contrast(centre, Qt::white) < 1.2, qPrintable(seen));
    }
}

void TestThemeColours::helpDocumentIsBlackAndRedOnWhite() {
    click(openMainWindow(), "cmdHelp");
    QWidget* help = shownWindow("frmHelp");
    QVERIFY(help);
    auto* view = help->findChild<QTextBrowser*>("Rtb1");
    QVERIFY(view);
    // Page by page through the whole document, as a reader scrolls it.
    int black = 0;
    int red = 0;
    int otherHue = 0;
    QScrollBar* scrolling = view->verticalScrollBar();
    QImage page;
    for (int top = 0;; top += scrolling->pageStep()) {
        scrolling->setValue(top);
        page = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Black text, red marks and their anti-aliased edges, on white.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                const bool grey = c.red() == c.green() && c.green() == c.blue();
                const bool redTint = c.green() == c.blue() && c.red() > c.green();
                black += c == QColor(Qt::black) ? 1 : 0;
                red += c == QColor(Qt::red) ? 1 : 0;
                otherHue += grey || redTint ? 0 : 1;
            }
        if (scrolling->value() >= scrolling->maximum())
            break;
    }
    QCOMPARE(textColours(page, page.rect()).ground, QColor(Qt::white));
    QVERIFY2(black > 1000, "the body text is black");
    QVERIFY2(red > 50, "the marks are red");
    QCOMPARE(otherHue, 0);
}

// The page printed under a dark theme: white paper outside the pictures, the
// labels in black, never the theme's dark window with pale text.
void TestThemeColours::printedPageIsInkOnWhitePaper() {
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    test::PdfFilePrinter printer(pdf);
    click(openMainWindow(&printer), "cmdPrint");
    QCOMPARE(printer.printCount(), 1);

    constexpr double kPdfDpi = 1200;
    constexpr int kA4Scale = 20; // printer pixels a page pixel on A4
    const double dpi = kPdfDpi * 4 / kA4Scale;
    const QImage sheet = test::renderPdf(pdf, dpi).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!sheet.isNull());
    const test::PrintedPage printed = test::readPrintedPage(*m_window, sheet, dpi);
    QVERIFY2(printed.faults.isEmpty(), qPrintable(printed.faults.join("; ")));

    // Between the fretboard and the labels, and around "Formula:", the sheet is white.
    const test::PageOnSheet& page = printed.page;
    for (const QRect& paper : {QRect(0, 124, 629, 10), QRect(8, 180, 600, 30), QRect(0, 0, 629, 6),
                               QRect(620, 0, 9, 214)}) {
        const TextColours colours = textColours(sheet, page.toSheet(paper));
        QCOMPARE(colours.ground, QColor(Qt::white));
        QCOMPARE(colours.ink, QColor(Qt::white));
    }
    for (const QRect& label : {QRect(24, 136, 20, 20), QRect(328, 136, 79, 15)}) {
        const TextColours colours = textColours(sheet, page.toSheet(label));
        QCOMPARE(colours.ground, QColor(Qt::white));
        QVERIFY2(isBlack(colours.ink), qPrintable(colours.ink.name()));
    }
}

QTEST_MAIN(TestThemeColours)
#include "tst_themecolours.moc"
