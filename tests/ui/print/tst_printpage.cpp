// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "core/Fretboard.h"
#include "draw/Artwork.h"
#include "support/CurrentFolder.h"
#include "support/MainWindowFixture.h"
#include "support/PdfFilePrinter.h"
#include "support/PictureFolder.h"
#include "support/PrintedSheet.h"
#include "support/RecordingPaintDevice.h"
#include "ui/main/MainWindow.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/PagePainting.h"
#include "ui/print/PaperPictures.h"
#include "ui/print/PrintPage.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace fretloom;
using fretloom::test::PdfFilePrinter;
using fretloom::test::PictureFolder;

namespace {

const QString kMajor = "101011010101";
const QString kDorian = "101101010110";

// What the main window holds when Print is pressed.
struct MainWindowState {
    QString mask = {};
    QString key = {};
    bool numbers = false;
    bool view = false;
    QString nameAfterView = {};    // set as Open sets it, after View
    QString formulaAfterView = {}; // set as the editor's Done sets it, after View
};

} // namespace

Q_DECLARE_METATYPE(MainWindowState)

namespace {

void bringInto(MainWindow& window, const MainWindowState& state) {
    test::setMask(window, state.mask);
    test::control<QComboBox>(window, "cboKey")->setEditText(state.key);
    (state.numbers ? test::control<QRadioButton>(window, "optNumbers")
                   : test::control<QRadioButton>(window, "optDots"))
        ->setChecked(true);
    if (state.view)
        test::press(window, "cmdView");
    if (!state.nameAfterView.isNull()) {
        test::setName(window, state.nameAfterView);
        test::control<QLabel>(window, "lblPatName")->setText(state.nameAfterView);
    }
    if (!state.formulaAfterView.isNull())
        test::control<QLineEdit>(window, "txtFormula")->setText(state.formulaAfterView);
}

// Device pixels to the inch of the PDF a print is written to.
constexpr double kPdfDpi = 1200;

QImage artworkAt(const QString& name, int scale) {
    return test::artworkImage(name, scale).convertToFormat(QImage::Format_RGB32);
}

// Each pixel as a `factor` x `factor` block.
QImage blocks(const QImage& image, int factor) {
    QImage enlarged(image.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < enlarged.height(); ++y)
        for (int x = 0; x < enlarged.width(); ++x)
            enlarged.setPixel(x, y, image.pixel(x / factor, y / factor));
    return enlarged;
}

// Each picture the fretboard shows, once.
QStringList picturesOnTheBoard(const MainWindow& window) {
    QStringList names;
    for (int cell = 1; cell <= fretboard::kCells; ++cell)
        if (const QString name = window.fretboardCell(cell)->pictureName(); !names.contains(name))
            names << name;
    return names;
}

// The page as the painter draws it, one page pixel a device pixel.
struct Painted {
    std::unique_ptr<test::RecordingPaintDevice> device;
    // The text drawn within the clip of the text with this layout name, runs joined.
    QString textIn(const QRectF& clip) const {
        QString joined;
        for (const auto& text : device->texts)
            if (text.clip == clip)
                joined += text.text;
        return joined;
    }
};

Painted paint(const PrintPage& page, PictureLoader& loader) {
    Painted painted{std::make_unique<test::RecordingPaintDevice>(page.size())};
    PaperPictures pictures(loader);
    QPainter painter(painted.device.get());
    paintPage(page, pictures, painter, 1);
    return painted;
}

} // namespace

class TestPrintPage : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void pageFrame();
    void cellsFollowTheModel();
    void fixedLabels();
    void labelsCopiedFromMainWindow_data();
    void labelsCopiedFromMainWindow();
    void formulaShift_data();
    void formulaShift();
    void longNameMovesTheFormulaRight_data();
    void longNameMovesTheFormulaRight();
    void longNameOnTheSheet();
    void markupIsShownLiterally();
    void cellsShareMainWindowPictures_data();
    void cellsShareMainWindowPictures();
    void pageOnSheet_data();
    void pageOnSheet();
    void printsOnePdfPageMatchingTheWindow_data();
    void printsOnePdfPageMatchingTheWindow();
    void printsThePicturesDrawnAfreshForTheSheet_data();
    void printsThePicturesDrawnAfreshForTheSheet();
    void printKeepsTheUsersOwnPicture_data();
    void printKeepsTheUsersOwnPicture();
    void usersOwnPicturesEnlargeAsBlocks_data();
    void usersOwnPicturesEnlargeAsBlocks();
    void aPictureGoneFromDiskPrintsAsShown();
    void printingTwiceGivesTheSamePage();
    void pageIsBuiltAnewAndDropped();
    void failuresAreReported_data();
    void failuresAreReported();
    void printerThatCannotStartIsReported();

  private:
    std::unique_ptr<MainWindow> makeWindow(Printer* printer = nullptr);
    // The program's pictures in a folder of their own and an empty working
    // folder, as for the installed program.
    std::unique_ptr<MainWindow> makeWindowWithProgramPictures(Printer* printer);

    std::optional<test::MainWindowFixture> m_fixture;
    std::unique_ptr<PictureFolder> m_programFolder;
    std::unique_ptr<QTemporaryDir> m_working;
    std::optional<test::CurrentFolder> m_inWorking;
};

void TestPrintPage::init() {
    m_fixture.emplace();
}

void TestPrintPage::cleanup() {
    m_inWorking.reset();
    m_working.reset();
    m_programFolder.reset();
    m_fixture.reset();
}

std::unique_ptr<MainWindow> TestPrintPage::makeWindow(Printer* printer) {
    auto window = m_fixture->makeWindow({.printer = printer});
    if (!window)
        qFatal("main window did not load");
    return window;
}

std::unique_ptr<MainWindow> TestPrintPage::makeWindowWithProgramPictures(Printer* printer) {
    m_programFolder = std::make_unique<PictureFolder>();
    m_working = std::make_unique<QTemporaryDir>();
    m_inWorking.emplace(m_working->path());
    auto window = m_fixture->makeWindow(
        {.load = false, .printer = printer, .fallbackFolders = {m_programFolder->path()}});
    if (!window->start())
        qFatal("main window did not load");
    return window;
}

// The page is white paper of the page's size, and all its ink is black.
void TestPrintPage::pageFrame() {
    const PrintPage page;
    QCOMPARE(page.size(), QSize(629, 214));
    const Painted painted = paint(page, m_fixture->loader());
    QCOMPARE(painted.device->fills.size(), 1);
    QCOMPARE(painted.device->fills.first().rect, QRectF(0, 0, 629, 214));
    QCOMPARE(painted.device->fills.first().colour, QColor(Qt::white));
    QCOMPARE(painted.device->otherShapes, 0);
    QCOMPARE(painted.device->texts.size(), 2); // "Formula:" and "Fretloom" alone
    for (const auto& text : painted.device->texts)
        QCOMPARE(text.colour, QColor(Qt::black));
}

// Every cell's picture is drawn where the core's grid puts the cell, as large
// as the picture the main window shows, within the cell and the page.
void TestPrintPage::cellsFollowTheModel() {
    auto window = makeWindow();
    bringInto(*window, {.mask = kMajor, .key = "C", .numbers = false, .view = true});
    const PrintPage page(window->printPageContent());
    const Painted painted = paint(page, m_fixture->loader());
    QCOMPARE(painted.device->pictures.size(), fretboard::kCells);
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const auto& drawn = painted.device->pictures[cell - 1];
        const PictureCell* shown = window->fretboardCell(cell);
        const fretboard::Rect r = fretboard::cellRect(cell);
        const QRectF place(QPointF(r.left, r.top), shown->shown().deviceIndependentSize());
        QCOMPARE(drawn.target, place);
        QCOMPARE(drawn.clip, place & QRectF(0, 0, 629, 214));
        QVERIFY2(drawn.pixels == shown->shown().toImage().convertToFormat(drawn.pixels.format()),
                 qPrintable(QStringLiteral("Image%1").arg(cell)));
    }
    // A page made from nothing draws no picture.
    QVERIFY(paint(PrintPage(), m_fixture->loader()).device->pictures.isEmpty());
}

void TestPrintPage::fixedLabels() {
    const PrintPage page;
    const Painted painted = paint(page, m_fixture->loader());
    QCOMPARE(painted.device->texts.size(), 2);

    const auto& formula = painted.device->texts[0];
    QCOMPARE(formula.text, "Formula:");
    QCOMPARE(formula.clip, QRectF(328, 136, 79, 15));
    QCOMPARE(page.text(PageText::FormulaCaption).rect, QRect(328, 136, 79, 15));
    QVERIFY(formula.font.bold());
    QCOMPARE(formula.font.pixelSize(), 16); // 12 points at 96 pixels an inch
    // Top-left in its box.
    QCOMPARE(formula.baseline, QPointF(328, 136 + QFontMetricsF(formula.font).ascent()));

    const auto& tagline = painted.device->texts[1];
    QCOMPARE(tagline.text, "Fretloom");
    QVERIFY(tagline.font.italic());
    QVERIFY(!tagline.font.bold());
    QCOMPARE(tagline.font.weight(), QFont::Normal);
    QCOMPARE(tagline.font.pixelSize(), 11); // 8.25 points
    QCOMPARE(tagline.font.family(), formula.font.family());
    // The box fits its text.
    const QFontMetrics metrics(tagline.font);
    QCOMPARE(tagline.clip,
             QRectF(504, 160, metrics.horizontalAdvance("Fretloom"), metrics.height()));
    QCOMPARE(tagline.baseline, QPointF(504, 160 + QFontMetricsF(tagline.font).ascent()));
}

void TestPrintPage::labelsCopiedFromMainWindow_data() {
    QTest::addColumn<MainWindowState>("state");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("formula");

    const QString spacedChromatic = "1 b2 2 b3 3 4 b5 5 b6 6 b7 7";
    QTest::newRow("start-up") << MainWindowState{} << ""
                              << ""
                              << "";
    QTest::newRow("after View of the chromatic formula")
        << MainWindowState{.mask = "111111111111", .key = "F", .numbers = true, .view = true} << "F"
        << ""
        << "1b22b334b55b66b77";
    QTest::newRow("after View") << MainWindowState{.mask = kMajor,
                                                   .key = "C",
                                                   .numbers = false,
                                                   .view = true,
                                                   .nameAfterView = "Ionian"}
                                << "C"
                                << "Ionian"
                                << "1234567";
    QTest::newRow("Open without View") << MainWindowState{.mask = kDorian,
                                                          .key = "A#(Bb)",
                                                          .numbers = true,
                                                          .view = true,
                                                          .nameAfterView = "Dorian"}
                                       << "A#(Bb)"
                                       << "Dorian"
                                       << "12b3456b7";
    QTest::newRow("empty key") << MainWindowState{.mask = kMajor,
                                                  .key = "",
                                                  .numbers = false,
                                                  .view = false,
                                                  .nameAfterView = "Ionian"}
                               << ""
                               << "Ionian"
                               << "";
    QTest::newRow("the editor's spaced chromatic formula")
        << MainWindowState{.mask = "111111111111",
                           .key = "F",
                           .numbers = true,
                           .view = true,
                           .nameAfterView = "Chromatic",
                           .formulaAfterView = spacedChromatic}
        << "F"
        << "Chromatic" << spacedChromatic;
}

void TestPrintPage::labelsCopiedFromMainWindow() {
    QFETCH(MainWindowState, state);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, formula);

    auto window = makeWindow();
    bringInto(*window, state);
    QCOMPARE(m_fixture->dialogs().messages.size(), 0);
    const PrintPage page(window->printPageContent());
    const Painted painted = paint(page, m_fixture->loader());

    struct Expected {
        PageText piece;
        QPoint topLeft;
        QString text;
    };
    for (const Expected& e :
         {Expected{PageText::Key, {24, 136}, key}, Expected{PageText::PatternName, {88, 136}, name},
          Expected{PageText::Formula, {416, 136}, formula}}) {
        const PrintPage::Text label = page.text(e.piece);
        QCOMPARE(label.text, e.text);
        QVERIFY(label.font.bold());
        QCOMPARE(label.font.pixelSize(), 16);
        // Left edge and top stay, one line high, widened to the right with
        // the text and cut off at the page's right edge.
        const int textWidth = QFontMetrics(label.font).horizontalAdvance(e.text);
        const QRect box(e.topLeft, QSize(std::min(textWidth, 629 - e.topLeft.x()), 20));
        QCOMPARE(label.rect, box);
        QVERIFY(label.rect.right() < 629);
        // Drawn as one line of plain text, at the box's top-left, within the box.
        QCOMPARE(painted.textIn(box), e.text);
        for (const auto& drawn : painted.device->texts)
            if (drawn.clip == QRectF(box)) {
                QCOMPARE(drawn.font.pixelSize(), 16);
                QVERIFY(drawn.font.bold());
                QCOMPARE(drawn.colour, QColor(Qt::black));
                QCOMPARE(drawn.baseline.y(), 136 + QFontMetricsF(drawn.font).ascent());
            }
        if (e.text.isEmpty())
            QCOMPARE(label.rect.width(), 0);
    }
}

// "Formula:" and the formula stay at their places while the pattern name ends
// a gap before the caption; a wider name moves them right by as much as it
// needs, and never so far that the caption leaves the page.
void TestPrintPage::formulaShift_data() {
    QTest::addColumn<int>("nameWidth");
    QTest::addColumn<int>("shift");
    QTest::newRow("no name") << 0 << 0;
    QTest::newRow("ends the gap before the caption") << 328 - 9 - 88 << 0;
    QTest::newRow("a pixel wider") << 328 - 9 - 88 + 1 << 1;
    QTest::newRow("a hundred pixels wider") << 328 - 9 - 88 + 100 << 100;
    QTest::newRow("the caption at the page's right edge") << 629 - 79 - 9 - 88 << 629 - 79 - 328;
    QTest::newRow("wider than the page") << 1000 << 629 - 79 - 328;
}

void TestPrintPage::formulaShift() {
    QFETCH(int, nameWidth);
    QFETCH(int, shift);
    QCOMPARE(printlayout::formulaShift(nameWidth), shift);
}

// The page of a long pattern name: the whole name, then "Formula:" and the
// formula just clear of it, all on the page; a short name leaves them where
// they stand. A name longer than a pattern holds is cut before "Formula:".
void TestPrintPage::longNameMovesTheFormulaRight_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("caption"); // where "Formula:" goes: kept, moved or edge

    QTest::newRow("short name") << "Ionian (major)"
                                << "1234567"
                                << "kept";
    QTest::newRow("no name") << ""
                             << "1"
                             << "kept";
    QTest::newRow("24 capitals") << "MINOR PENTATONIC WORKOUT"
                                 << "1b345b7"
                                 << "moved";
    QTest::newRow("24 W, a wide capital") << QString(24, QLatin1Char('W')) << "1234567"
                                          << "moved";
    QTest::newRow("longer than a pattern holds")
        << "Phrygian dominant with an added major third and a sharp ninth, as played in flamenco"
        << "1b234b56b7"
        << "edge";
}

void TestPrintPage::longNameMovesTheFormulaRight() {
    QFETCH(QString, name);
    QFETCH(QString, formula);
    QFETCH(QString, caption);
    const PrintPage page(
        {.key = "G#(Ab)", .patternName = name, .formulaText = formula, .board = {}});
    const PrintPage::Text nameText = page.text(PageText::PatternName);
    const PrintPage::Text captionText = page.text(PageText::FormulaCaption);
    const PrintPage::Text formulaText = page.text(PageText::Formula);
    const QFontMetrics metrics(nameText.font);
    const int nameWidth = metrics.horizontalAdvance(name);

    // The name keeps its place; the caption keeps its size, and the formula
    // its distance from the caption.
    QCOMPARE(nameText.rect.topLeft(), QPoint(88, 136));
    QCOMPARE(captionText.rect.size(), QSize(79, 15));
    QCOMPARE(captionText.rect.top(), 136);
    QCOMPARE(formulaText.rect.topLeft(), captionText.rect.topLeft() + QPoint(88, 0));
    if (caption == "kept") {
        QCOMPARE(captionText.rect.left(), 328);
    } else if (caption == "moved") {
        // Just clear of the whole name, by the gap the caption keeps from the formula.
        QCOMPARE(nameText.rect.width(), nameWidth);
        QCOMPARE(captionText.rect.left(), 88 + nameWidth + 9);
    } else {
        QCOMPARE(captionText.rect.right(), 628);
        QCOMPARE(nameText.rect.right() + 1 + 9, captionText.rect.left());
        QVERIFY(nameText.rect.width() < nameWidth);
    }
    // The name's box ends before "Formula:"; both lie on the page, and so
    // does the whole formula of a name a pattern can hold.
    QVERIFY(nameText.rect.right() < captionText.rect.left());
    QVERIFY(page.rect().contains(nameText.rect) || nameText.rect.width() == 0);
    QVERIFY(page.rect().contains(captionText.rect));
    if (caption != "edge") {
        QVERIFY(page.rect().contains(formulaText.rect));
        QCOMPARE(formulaText.rect.width(), metrics.horizontalAdvance(formula));
    }

    // As painted: the name's run of text ends before the caption's begins.
    const Painted painted = paint(page, m_fixture->loader());
    const auto drawn = [&painted](const QRect& box) {
        for (const auto& text : painted.device->texts)
            if (text.clip == QRectF(box))
                return text;
        return test::RecordingPaintDevice::Text{};
    };
    const auto captionDrawn = drawn(captionText.rect);
    QCOMPARE(captionDrawn.text, "Formula:");
    QCOMPARE(captionDrawn.baseline.x(), captionText.rect.left());
    if (!name.isEmpty()) {
        const auto nameDrawn = drawn(nameText.rect);
        QCOMPARE(nameDrawn.baseline.x(), 88);
        QVERIFY(nameDrawn.clip.right() < captionDrawn.baseline.x());
        if (caption != "edge")
            QVERIFY(88 + QFontMetricsF(nameDrawn.font).horizontalAdvance(name) <
                    captionDrawn.baseline.x());
    }
}

// The widest name a user can give a pattern, printed: "Formula:" and the
// formula stand clear of it on the sheet, in the order they are read.
void TestPrintPage::longNameOnTheSheet() {
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    PdfFilePrinter printer(pdf);
    auto window = makeWindowWithProgramPictures(&printer);
    const QString name(24, QLatin1Char('W'));
    bringInto(*window, {.mask = kMajor, .key = "C", .view = true, .nameAfterView = name});
    test::press(*window, "cmdPrint");
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(),
             qPrintable(m_fixture->dialogs().messages.value(0).text));
    const QString text = test::pdfText(pdf);
    QVERIFY2(text.contains(QRegularExpression("C\\s+W{24}\\s+Formula:\\s+1234567")),
             qPrintable(text));

    const double dpi = kPdfDpi * 4 / 20; // a page pixel 4 x 4 sheet pixels on A4
    const QImage sheet = test::renderPdf(pdf, dpi);
    QVERIFY(!sheet.isNull());
    const test::PageOnSheet place = test::locatePage(*window, sheet);
    QVERIFY2(qAbs(place.scale - 4) < 0.01, qPrintable(QString::number(place.scale)));

    // The whole name, white, then "Formula:" and the whole formula.
    const PrintPage page(window->printPageContent());
    const PrintPage::Text nameText = page.text(PageText::PatternName);
    const QRect captionBox = page.text(PageText::FormulaCaption).rect;
    const PrintPage::Text formulaText = page.text(PageText::Formula);
    const QFontMetrics metrics(nameText.font);
    const int nameEnd = 88 + metrics.horizontalAdvance(name);
    const int formulaEnd = formulaText.rect.left() + metrics.horizontalAdvance("1234567");
    const auto inkIn = [&](const QRect& area) {
        return test::inkBounds(sheet, place.toSheet(area.adjusted(0, -4, 0, 4)));
    };
    QVERIFY(nameEnd < captionBox.left());
    QVERIFY(formulaEnd < page.size().width());
    // Up to the last letter of each, give or take its side bearing.
    const auto endsAt = [&](const QRect& ink, int end) {
        return qAbs(ink.right() - place.toSheet(QRect(end, 136, 1, 1)).left()) <= 2 * 4;
    };
    QVERIFY(endsAt(inkIn(QRect(88, 136, nameEnd - 88, 20)), nameEnd));
    // White after the name's end and before the caption.
    QVERIFY(inkIn(QRect(nameEnd, 136, 9, 20)).isEmpty());
    QVERIFY(inkIn(QRect(captionBox.left() - 9, 136, 9, 20)).isEmpty());
    // The caption's box holds "Formula:" alone.
    const QRect captionInk = inkIn(captionBox);
    QVERIFY(captionInk.left() <= place.toSheet(captionBox).left() + 2 * 4);
    QVERIFY(endsAt(captionInk, captionBox.left() + metrics.horizontalAdvance("Formula:")));
    QVERIFY(endsAt(inkIn(QRect(formulaText.rect.left(), 136, 629 - formulaText.rect.left(), 20)),
                   formulaEnd));
}

void TestPrintPage::markupIsShownLiterally() {
    auto window = makeWindow();
    test::control<QComboBox>(*window, "cboKey")->setEditText("<b>C</b>");
    test::control<QLabel>(*window, "lblPatName")->setText("<i>x</i>");
    const PrintPage page(window->printPageContent());
    const Painted painted = paint(page, m_fixture->loader());
    for (PageText piece : {PageText::Key, PageText::PatternName}) {
        const PrintPage::Text label = page.text(piece);
        // As plain text the tags take their own width on the page.
        QCOMPARE(label.rect.width(), QFontMetrics(label.font).horizontalAdvance(label.text));
        QCOMPARE(painted.textIn(label.rect), label.text);
        for (const auto& drawn : painted.device->texts)
            if (drawn.clip == QRectF(label.rect))
                QVERIFY(drawn.font.bold() && !drawn.font.italic());
    }
    QCOMPARE(page.text(PageText::Key).text, "<b>C</b>");
    QCOMPARE(page.text(PageText::PatternName).text, "<i>x</i>");
}

void TestPrintPage::cellsShareMainWindowPictures_data() {
    QTest::addColumn<MainWindowState>("state");
    QTest::newRow("start-up") << MainWindowState{};
    QTest::newRow("major in C as dots")
        << MainWindowState{.mask = kMajor, .key = "C", .numbers = false, .view = true};
    QTest::newRow("dorian in F# as numbers")
        << MainWindowState{.mask = kDorian, .key = "F#(Gb)", .numbers = true, .view = true};
}

void TestPrintPage::cellsShareMainWindowPictures() {
    QFETCH(MainWindowState, state);
    auto window = makeWindow();
    bringInto(*window, state);
    const int readsBefore = m_fixture->loader().readCount();

    test::press(*window, "cmdPrint");
    QCOMPARE(m_fixture->printer().printCount, 1);
    QCOMPARE(m_fixture->loader().readCount(), readsBefore);
    const PrintPage page(window->printPageContent());
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const PictureCell* source = window->fretboardCell(cell);
        const CellPicture& copy = page.content().board[std::size_t(cell - 1)];
        QCOMPARE(copy.name, source->pictureName());
        QVERIFY(!copy.pixmap.isNull());
        // The very same picture, not a copy read again.
        QCOMPARE(copy.pixmap.cacheKey(), source->shown().cacheKey());
        QCOMPARE(m_fixture->printer().pictures[cell - 1].cacheKey(), source->shown().cacheKey());
        QCOMPARE(page.cellRect(cell), source->geometry());
    }
    if (state.view) {
        QVERIFY(page.content().board[0].name != "space.bmp");
        QCOMPARE(page.content().board[fretboard::kNutCell - 1].name, "nut.bmp");
    }
}

void TestPrintPage::pageOnSheet_data() {
    QTest::addColumn<QRectF>("paper");
    QTest::addColumn<QRectF>("printable");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<int>("scale");

    // Sheets turned across, at the 1200 dpi of the PDF the page is printed to.
    // A4 with half-inch margins: 20 device pixels a page pixel, 1.6 times the
    // screen size; centred to the nearest page pixel.
    const QRectF a4(0, 0, 14031.5, 9921.26);
    QTest::newRow("A4, half-inch margins")
        << a4 << a4.adjusted(600, 600, -600, -600) << 1200.0
        << QRectF(720 - 600, 2820 - 600, 629 * 20, 214 * 20) << 20;
    // US Letter: 19, 1.52 times the screen size.
    const QRectF letter(0, 0, 13200, 10200);
    QTest::newRow("Letter, half-inch margins")
        << letter << letter.adjusted(600, 600, -600, -600) << 1200.0
        << QRectF(627 - 600, 3059 - 600, 629 * 19, 214 * 19) << 19;
    // A printer that prints to the edge still leaves the sheet's own margin.
    QTest::newRow("A4, no printer margins")
        << a4 << a4 << 1200.0 << QRectF(720, 2820, 629 * 20, 214 * 20) << 20;
    // The widest of the printer's margins goes all round.
    QTest::newRow("Letter, one wide margin")
        << letter << QRectF(900, 300, 12000, 9600) << 1200.0
        << QRectF(936 - 900, 3168 - 300, 629 * 18, 214 * 18) << 18;
    // Too small for a device pixel a page pixel: shrunk to fit and centred.
    const double fit = (700.0 - 2 * 48) / 629;
    QTest::newRow("narrow sheet") << QRectF(0, 0, 700, 1000) << QRectF(0, 0, 700, 1000) << 96.0
                                  << QRectF(48, 500 - 107 * fit, 604, 214 * fit) << 1;
}

void TestPrintPage::pageOnSheet() {
    QFETCH(QRectF, paper);
    QFETCH(QRectF, printable);
    QFETCH(double, dpi);
    QFETCH(QRectF, expected);
    QFETCH(int, scale);
    const PagePlacement got = placePageOnSheet(QSize(629, 214), paper, printable, dpi);
    const QRectF& r = got.rect;
    QVERIFY2(qAbs(r.left() - expected.left()) < 0.01 && qAbs(r.top() - expected.top()) < 0.01 &&
                 qAbs(r.width() - expected.width()) < 0.01 &&
                 qAbs(r.height() - expected.height()) < 0.01,
             qPrintable(QStringLiteral("got %1,%2 %3x%4")
                            .arg(r.left())
                            .arg(r.top())
                            .arg(r.width())
                            .arg(r.height())));
    QCOMPARE(got.pictureScale, scale);
}

void TestPrintPage::printsOnePdfPageMatchingTheWindow_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QSizeF>("sheetPoints"); // turned across
    QTest::addColumn<int>("scale");          // device pixels a page pixel at 1200 dpi
    QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(841.89, 595.28) << 20;
    QTest::newRow("Letter") << int(QPageSize::Letter) << QSizeF(792, 612) << 19;
}

void TestPrintPage::printsOnePdfPageMatchingTheWindow() {
    QFETCH(int, paper);
    QFETCH(QSizeF, sheetPoints);
    QFETCH(int, scale);
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    PdfFilePrinter printer(pdf, QPageSize::PageSizeId(paper));
    auto window = makeWindowWithProgramPictures(&printer);
    bringInto(
        *window,
        {.mask = kMajor, .key = "C", .numbers = false, .view = true, .nameAfterView = "<i>x</i>"});
    QTest::mouseClick(test::control<QPushButton>(*window, "cmdPrint"), Qt::LeftButton);

    QCOMPARE(printer.printCount(), 1);
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(),
             qPrintable(m_fixture->dialogs().messages.value(0).text));
    QCOMPARE(test::pdfPageCount(pdf), 1);
    // The default printer's upright sheet, turned across.
    const QSizeF points = test::pdfPageSize(pdf);
    QVERIFY2(qAbs(points.width() - sheetPoints.width()) < 0.5 &&
                 qAbs(points.height() - sheetPoints.height()) < 0.5,
             qPrintable(QStringLiteral("%1 x %2 points").arg(points.width()).arg(points.height())));

    // The labels are text on the sheet, markup and all.
    const QString text = test::pdfText(pdf);
    QVERIFY2(text.contains(QRegularExpression("C\\s+<i>x</i>\\s+Formula:\\s+1234567")),
             qPrintable(text));
    QVERIFY(text.contains("Fretloom"));

    // Rendered so that a page pixel is 4 x 4 sheet pixels.
    const double dpi = kPdfDpi * 4 / scale;
    const QImage sheet = test::renderPdf(pdf, dpi);
    QVERIFY(!sheet.isNull());
    // As large as the sheet allows within its half-inch margins, centred,
    // every cell as on the screen.
    const test::PrintedPage printed = test::readPrintedPage(*window, sheet, dpi);
    QVERIFY2(printed.faults.isEmpty(), qPrintable(printed.faults.join("; ")));
    QVERIFY(qAbs(printed.enlargement - scale * 96 / kPdfDpi) < 0.005);
    // Nothing is printed outside the page.
    const test::PageOnSheet& page = printed.page;
    QVERIFY(page.toSheet(QRect(0, 0, 629, 214)).contains(test::inkBounds(sheet, sheet.rect())));

    // The line of text grows with the page: "Formula:" as high as the
    // window's capitals.
    const double capitals =
        QFontMetricsF(PrintPage().text(PageText::FormulaCaption).font).capHeight();
    const QRect formula = test::inkBounds(sheet, page.toSheet(QRect(328, 132, 79, 24)));
    QVERIFY2(qAbs(formula.height() / 4.0 - capitals) <= 1.5,
             qPrintable(QStringLiteral("\"Formula:\" %1 page pixels high, capitals %2")
                            .arg(formula.height() / 4.0)
                            .arg(capitals)));
}

// The program's own pictures on paper are drawn afresh for the sheet: each
// picture in the PDF holds exactly the artwork at the sheet's scale, one
// picture pixel to a device pixel, stored losslessly and never smoothed.
void TestPrintPage::printsThePicturesDrawnAfreshForTheSheet_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("scale");
    QTest::addColumn<MainWindowState>("state");
    QTest::newRow("A4, major as dots")
        << int(QPageSize::A4) << 20
        << MainWindowState{.mask = kMajor, .key = "C", .numbers = false, .view = true};
    QTest::newRow("Letter, Dorian as numbers")
        << int(QPageSize::Letter) << 19
        << MainWindowState{.mask = kDorian, .key = "F#(Gb)", .numbers = true, .view = true};
}

void TestPrintPage::printsThePicturesDrawnAfreshForTheSheet() {
    QFETCH(int, paper);
    QFETCH(int, scale);
    QFETCH(MainWindowState, state);
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    PdfFilePrinter printer(pdf, QPageSize::PageSizeId(paper));
    auto window = makeWindowWithProgramPictures(&printer);
    bringInto(*window, state);
    const int reads = m_fixture->loader().readCount();
    test::press(*window, "cmdPrint");
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(),
             qPrintable(m_fixture->dialogs().messages.value(0).text));
    // Drawn, not read.
    QCOMPARE(m_fixture->loader().readCount(), reads);

    const QList<test::PdfImage> images = test::pdfImages(pdf);
    const QStringList names = picturesOnTheBoard(*window);
    QCOMPARE(images.size(), names.size());
    for (const test::PdfImage& image : images) {
        QCOMPARE(image.type, "image");     // no transparency masks
        QCOMPARE(image.encoding, "image"); // lossless, not JPEG
        QVERIFY(!image.interpolated);
        QCOMPARE(qRound(image.xPpi), qRound(kPdfDpi));
        QCOMPARE(qRound(image.yPpi), qRound(kPdfDpi));
    }
    for (const QString& name : names) {
        const QImage drawn = artworkAt(name, scale);
        QVERIFY2(
            std::any_of(images.begin(), images.end(),
                        [&drawn](const test::PdfImage& image) { return image.pixels == drawn; }),
            qPrintable(name));
    }
}

// A picture of the user's own, in the working folder, is printed as it is:
// each of its pixels a square block, its @2x file taken where the sheet's
// scale is even.
void TestPrintPage::printKeepsTheUsersOwnPicture_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("withDoubleSize");
    QTest::addColumn<bool>("fromDoubleSize");
    QTest::newRow("A4") << int(QPageSize::A4) << 20 << false << false;
    QTest::newRow("A4, with its @2x") << int(QPageSize::A4) << 20 << true << true;
    QTest::newRow("Letter, with its @2x") << int(QPageSize::Letter) << 19 << true << false;
}

void TestPrintPage::printKeepsTheUsersOwnPicture() {
    QFETCH(int, paper);
    QFETCH(int, scale);
    QFETCH(bool, withDoubleSize);
    QFETCH(bool, fromDoubleSize);
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    PdfFilePrinter printer(pdf, QPageSize::PageSizeId(paper));
    auto window = makeWindowWithProgramPictures(&printer);

    // Every pixel a colour of its own, so an enlargement that blends or shifts shows.
    QImage own(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            own.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) % 2 ? 60 : 200));
    QVERIFY(own.save(QDir::current().filePath("dot.bmp"), "BMP"));
    // Finer detail around the same colours: each 2 x 2 block averages to its pixel.
    QImage ownDouble(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < ownDouble.height(); ++y)
        for (int x = 0; x < ownDouble.width(); ++x) {
            const QRgb c = own.pixel(x / 2, y / 2);
            ownDouble.setPixel(x, y, qRgb(qRed(c), qGreen(c), qBlue(c) + ((x + y) % 2 ? 8 : -8)));
        }
    if (withDoubleSize)
        QVERIFY(ownDouble.save(QDir::current().filePath("dot@2x.bmp"), "BMP"));

    bringInto(*window, {.mask = kMajor, .key = "C", .numbers = false, .view = true});
    const QStringList names = picturesOnTheBoard(*window);
    QVERIFY(names.contains("dot.bmp"));
    test::press(*window, "cmdPrint");
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(),
             qPrintable(m_fixture->dialogs().messages.value(0).text));

    const QImage expected = fromDoubleSize ? blocks(ownDouble, scale / 2) : blocks(own, scale);
    const QList<test::PdfImage> images = test::pdfImages(pdf);
    QCOMPARE(images.size(), names.size());
    const auto printedAs = [&images](const QImage& picture) {
        return std::count_if(images.begin(), images.end(), [&picture](const test::PdfImage& image) {
            return image.pixels == picture;
        });
    };
    QCOMPARE(printedAs(expected), 1);
    for (const QString& name : names)
        if (name != "dot.bmp")
            QVERIFY2(printedAs(artworkAt(name, scale)) == 1, qPrintable(name));

    // On the sheet it stands where the window shows it.
    const double dpi = kPdfDpi * 4 / scale;
    const QImage sheet = test::renderPdf(pdf, dpi);
    const test::PageOnSheet page = test::locatePage(*window, sheet);
    QVERIFY2(qAbs(page.scale - 4) < 0.01, qPrintable(QString::number(page.scale)));
    const QStringList wrong = test::fretboardMismatches(*window, sheet, page.origin, 4.0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

// Every picture of the program's, given as the user's own, and its @2x file,
// enlarged for the sheet at every scale a sheet up to A3 takes: each of its
// pixels a square block, nothing blended, shifted or dropped.
void TestPrintPage::usersOwnPicturesEnlargeAsBlocks_data() {
    QTest::addColumn<QString>("name");
    for (const std::string_view name : artwork::pictureFileNames())
        QTest::newRow(std::string(name).c_str()) << QString::fromUtf8(name);
}

void TestPrintPage::usersOwnPicturesEnlargeAsBlocks() {
    QFETCH(QString, name);
    const PictureFolder own(PictureFolder::Sizes::WithDoubleSize);
    const test::CurrentFolder inOwn(own.path());
    // No program folder: every picture is read as the user's own.
    PictureLoader loader({});
    QCOMPARE(loader.searchedFolders().size(), 1);
    PaperPictures pictures(loader);
    const QImage single = artworkAt(name, 1);
    const QImage doubled = artworkAt(name, 2);

    const QPageLayout a3(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF());
    const QRectF a3Paper = a3.fullRectPixels(int(kPdfDpi));
    const int largest =
        placePageOnSheet(PrintPage().size(), a3Paper, a3Paper, kPdfDpi).pictureScale;
    QCOMPARE(largest, 29);
    for (int scale = 1; scale <= largest; ++scale) {
        const QPixmap made = pictures.picture(name, QPixmap(), scale);
        QCOMPARE(made.devicePixelRatio(), double(scale));
        // The @2x file where the scale takes it whole.
        const QImage expected = scale % 2 == 0 ? blocks(doubled, scale / 2) : blocks(single, scale);
        QVERIFY2(made.toImage().convertToFormat(QImage::Format_RGB32) == expected,
                 qPrintable(QStringLiteral("at %1").arg(scale)));
    }
}

void TestPrintPage::aPictureGoneFromDiskPrintsAsShown() {
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    PdfFilePrinter printer(pdf);
    auto window = makeWindow(&printer);
    bringInto(*window, {.mask = kMajor, .key = "C", .numbers = false, .view = true});
    QVERIFY(QFile::remove(m_fixture->filePath("dot.bmp")));
    test::press(*window, "cmdPrint");
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(),
             qPrintable(m_fixture->dialogs().messages.value(0).text));

    const QImage shown = artworkAt("dot.bmp", 1);
    const QList<test::PdfImage> images = test::pdfImages(pdf);
    QCOMPARE(images.size(), picturesOnTheBoard(*window).size());
    const auto dot = std::find_if(images.begin(), images.end(),
                                  [&shown](const test::PdfImage& i) { return i.pixels == shown; });
    QVERIFY(dot != images.end());
    // Enlarged on the sheet as the others are, unsmoothed.
    QCOMPARE(qRound(dot->xPpi), qRound(kPdfDpi / 20));
    QVERIFY(!dot->interpolated);
    // The others are still in the working folder: the user's own, enlarged whole.
    QVERIFY(std::any_of(images.begin(), images.end(), [](const test::PdfImage& i) {
        return i.pixels == blocks(artworkAt("nut.bmp", 1), 20);
    }));
}

void TestPrintPage::printingTwiceGivesTheSamePage() {
    QTemporaryDir out;
    PdfFilePrinter first(out.filePath("first.pdf"));
    PdfFilePrinter second(out.filePath("second.pdf"));
    auto window = makeWindow(&first);
    bringInto(
        *window,
        {.mask = kDorian, .key = "D", .numbers = true, .view = true, .nameAfterView = "Dorian"});
    test::press(*window, "cmdPrint");
    auto again = makeWindow(&second);
    bringInto(
        *again,
        {.mask = kDorian, .key = "D", .numbers = true, .view = true, .nameAfterView = "Dorian"});
    test::press(*again, "cmdPrint");
    test::press(*again, "cmdPrint");
    QCOMPARE(second.printCount(), 2);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    const QImage a = test::renderPdf(out.filePath("first.pdf"), 96);
    const QImage b = test::renderPdf(out.filePath("second.pdf"), 96);
    QVERIFY(!a.isNull());
    QCOMPARE(a, b);
}

// Print builds no window: the page is painted, never shown.
void TestPrintPage::pageIsBuiltAnewAndDropped() {
    auto window = makeWindow();
    const test::RecordingPrinter& printer = m_fixture->printer();
    bringInto(*window, {.mask = kMajor, .key = "E", .numbers = false, .view = true});
    const int windows = int(QApplication::topLevelWidgets().size());
    test::press(*window, "cmdPrint");
    QCOMPARE(printer.windowsWhilePrinting, windows);
    QCOMPARE(printer.key, "E");
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);

    // The next Print reads the main window anew.
    test::control<QComboBox>(*window, "cboKey")->setEditText("B");
    test::press(*window, "cmdPrint");
    QCOMPARE(printer.key, "B");
    QCOMPARE(printer.printCount, 2);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestPrintPage::failuresAreReported_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printerName");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("textParts");
    using S = PrintResult::Status;
    QTest::newRow("no printer") << int(S::NoPrinter) << ""
                                << "" << QStringList{"No printer is available", "not printed"};
    QTest::newRow("refused with a reason")
        << int(S::NotPrinted) << "Office"
        << "The printer is not accepting jobs."
        << QStringList{"not printed", "\"Office\"", "The printer is not accepting jobs."};
    QTest::newRow("failed without a reason")
        << int(S::NotPrinted) << "Laser <b>2</b>"
        << "" << QStringList{"not printed", "\"Laser <b>2</b>\""};
}

void TestPrintPage::failuresAreReported() {
    QFETCH(int, status);
    QFETCH(QString, printerName);
    QFETCH(QString, reason);
    QFETCH(QStringList, textParts);
    test::RecordingPrinter printer({PrintResult::Status(status), printerName, reason});
    auto window = makeWindow(&printer);
    const int windows = int(QApplication::topLevelWidgets().size());
    test::press(*window, "cmdPrint");

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    const auto& message = m_fixture->dialogs().messages.first();
    for (const QString& part : textParts)
        QVERIFY2(message.text.contains(part), qPrintable(message.text));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    // The same page can be kept as a PDF; answered OK, nothing is asked or written.
    QCOMPARE(message.actionButton, QString("&Save as PDF\u2026"));
    QVERIFY(m_fixture->dialogs().saveRequests.isEmpty());
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
    // The main window goes on as it was.
    QCOMPARE(window->fretboardCell(fretboard::kNutCell)->pictureName(), "nut.bmp");
    QVERIFY(test::control<QPushButton>(*window, "cmdPrint")->isEnabled());
}

void TestPrintPage::printerThatCannotStartIsReported() {
    // The PDF cannot be created, so painting cannot start.
    PdfFilePrinter printer(QDir(m_fixture->path()).filePath("missing/folder/page.pdf"));
    auto window = makeWindow(&printer);
    test::press(*window, "cmdPrint");
    QCOMPARE(printer.printCount(), 1);
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages.first().text.contains("was not printed"));
}

QTEST_MAIN(TestPrintPage)
#include "tst_printpage.moc"
