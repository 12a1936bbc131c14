#include "core/Fretboard.h"
#include "draw/Artwork.h"
#include "support/CurrentFolder.h"
#include "support/FakeDialogs.h"
#include "support/PdfFilePrinter.h"
#include "support/PictureFolder.h"
#include "support/PrintedSheet.h"
#include "ui/main/Form1.h"
#include "ui/pictures/BitmapImage.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/PagePainting.h"
#include "ui/print/frmPrint.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace fretloom;
using fretloom::test::PdfFilePrinter;
using fretloom::test::PictureFolder;

namespace {

// One digit for each semitone above the key, 1 where the scale has a note. Here the ones stand at
// 0, 2, 4, 5, 7, 9 and 11, which the tests expect to read as the formula 1234567.
const QString kMajor = "101011010101";
// Ones at 0, 2, 3, 5, 7, 9 and 10, giving the formula 12b3456b7.
const QString kDorian = "101101010110";

// What the main window holds when Print is pressed.
struct MainWindowState {
    QString mask;
    QString key;
    bool numbers = false;
    bool view = false;
    // Null leaves the name alone. An empty but non-null string would be written, because bringInto
    // tests isNull and not isEmpty.
    QString nameAfterView;         // set as Open sets it, after View
    QString formulaAfterView = {}; // set as the editor's Done sets it, after View
};

} // namespace

// The macro has to stand at global scope, so the unnamed namespace is closed before it and opened
// again after it. It lets the type be used as a test data column.
Q_DECLARE_METATYPE(MainWindowState)

namespace {

// Replays the user's steps in order: mask, key and display style first, since View works from
// them, then View, then whatever Open or the editor would write over its result. Setting the
// formula before View would lose it, as View fills txtFormula itself.
void bringInto(Form1& window, const MainWindowState& state) {
    window.Text1()->setText(state.mask);
    window.cboKey()->setEditText(state.key);
    (state.numbers ? window.optNumbers() : window.optDots())->setChecked(true);
    if (state.view)
        window.cmdView_Click();
    if (!state.nameAfterView.isNull()) {
        // The name goes into both the edit box and the label, so the two agree as they would after
        // Open.
        window.Text2()->setText(state.nameAfterView);
        window.lblPatName()->setText(state.nameAfterView);
    }
    if (!state.formulaAfterView.isNull())
        window.txtFormula()->setText(state.formulaAfterView);
}

// A printer that answers as told and remembers the page it was given.
class ScriptedPrinter final : public Printer {
  public:
    explicit ScriptedPrinter(PrintResult answer) : m_answer(std::move(answer)) {}
    PrintResult print(QWidget& page) override {
        // A QPointer turns null when the page is destroyed, so a test can tell after Print whether
        // the page is gone without touching a dead widget.
        m_page = &page;
        m_pageWasVisible = page.isVisible();
        // The text is copied now because the page may not outlive the print call.
        m_key = page.findChild<QLabel*>("Label1")->text();
        return m_answer;
    }
    QPointer<QWidget> m_page;
    // Starts as true so that a check for an invisible page fails if print was never called.
    bool m_pageWasVisible = true;
    QString m_key;

  private:
    PrintResult m_answer;
};

// Remembers the pictures the print page's cells held while it was printed.
class PictureRecorder final : public Printer {
  public:
    PrintResult print(QWidget& page) override {
        // Only the latest print is kept, with the picture of cell n at index n - 1.
        pictures.clear();
        for (int cell = 1; cell <= fretboard::kCells; ++cell)
            pictures << page.findChild<PictureCell*>(QStringLiteral("Image%1").arg(cell))->pixmap();
        return {PrintResult::Status::Printed, QStringLiteral("Office"), {}};
    }
    QList<QPixmap> pictures;
};

// Draws the expected picture directly from the artwork at scale 2, so the comparison does not
// depend on the picture files or on the loader.
QImage doubleSizeArtwork(const QString& name) {
    return toQImage(artwork::drawPicture(name.toStdString(), 2));
}

// Counts the print pages still alive as windows. The cast yields null for other widgets, so each
// of those adds 0.
int topLevelPages() {
    int pages = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        pages += qobject_cast<frmPrint*>(widget) != nullptr;
    return pages;
}

} // namespace

class TestFrmPrint : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void pageFrame();
    void cellsFollowTheModel();
    void fixedLabels();
    void labelsCopiedFromMainWindow_data();
    void labelsCopiedFromMainWindow();
    void markupIsShownLiterally();
    void cellsShareMainWindowPictures_data();
    void cellsShareMainWindowPictures();
    void pageOnSheet_data();
    void pageOnSheet();
    void printsOnePdfPageMatchingTheWindow();
    void printsTheDoubleSizePictures();
    void printKeepsTheUsersOwnPicture();
    void printingTwiceGivesTheSamePage();
    void pageIsBuiltAnewAndDropped();
    void failuresAreReported_data();
    void failuresAreReported();
    void printerThatCannotStartIsReported();

  private:
    // The default of no printer suits tests that only read the window's content and never press
    // Print.
    std::unique_ptr<Form1> makeWindow(Printer* printer = nullptr);

    std::unique_ptr<PictureFolder> m_folder;
    // Optional, so that it can be created after the folder whose path it needs and be dropped
    // before that folder.
    std::optional<test::CurrentFolder> m_current;
    test::FakeDialogs m_dialogs;
    // The fixture owns the loader because a window receives only a raw pointer to it. It has to
    // stay in place for as long as a window may load pictures.
    std::unique_ptr<PictureLoader> m_loader;
};

void TestFrmPrint::init() {
    m_folder = std::make_unique<PictureFolder>();
    m_current.emplace(m_folder->path());
    // Messages from an earlier test or data row would upset the message counts, so each run starts
    // with fresh dialogs.
    m_dialogs = test::FakeDialogs();
}

// Undoes init in reverse order, so the folder is removed only after the object that was given its
// path.
void TestFrmPrint::cleanup() {
    m_current.reset();
    m_folder.reset();
}

// Each call replaces m_loader and so destroys the loader handed to the previous window. Finish all
// work with one window before making the next, as printingTwiceGivesTheSamePage does.
std::unique_ptr<Form1> TestFrmPrint::makeWindow(Printer* printer) {
    m_loader = std::make_unique<PictureLoader>(QStringList());
    auto window = std::make_unique<Form1>(AppServices{&m_dialogs, m_loader.get(), printer});
    // The QVERIFY macros leave a function with a plain return, which does not compile where a
    // value is returned, so a failed load ends the whole run instead.
    if (!window->Form_Load())
        qFatal("main window did not load");
    return window;
}

// Looks at a page that was only constructed. Frame, size and colours must be right before
// Form_Load, and construction alone must not show the page.
void TestFrmPrint::pageFrame() {
    frmPrint page;
    QCOMPARE(page.objectName(), "frmPrint");
    QCOMPARE(page.size(), QSize(629, 214));
    QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(page.isWindow());
    QVERIFY(page.autoFillBackground());
    // The inside colour of windows, white in the default palette.
    QCOMPARE(page.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
    QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(page.palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Text));
    QVERIFY(!page.isVisible());
}

void TestFrmPrint::cellsFollowTheModel() {
    frmPrint page;
    // The total catches surplus cells, which the loop below would miss because it looks cells up
    // by name.
    QCOMPARE(page.findChildren<PictureCell*>().size(), 177);
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const auto* picture = page.findChild<PictureCell*>(QStringLiteral("Image%1").arg(cell));
        QVERIFY2(picture, qPrintable(QStringLiteral("Image%1").arg(cell)));
        QCOMPARE(picture, page.fretboardCell(cell));
        const fretboard::Rect r = fretboard::cellRect(cell);
        QCOMPARE(picture->geometry(), QRect(r.left, r.top, r.width, r.height));
        // Pictures and their names arrive with Form_Load, so a new page has neither.
        QVERIFY(picture->pixmap().isNull());
        QCOMPARE(picture->pictureName(), QString());
    }
}

void TestFrmPrint::fixedLabels() {
    frmPrint page;
    const auto* formula = page.findChild<QLabel*>("Label3");
    QCOMPARE(formula->text(), "Formula:");
    QCOMPARE(formula->geometry(), QRect(328, 136, 79, 15));
    QVERIFY(formula->font().bold());
    QCOMPARE(formula->font().pointSizeF(), 12.0);

    const auto* tagline = page.findChild<QLabel*>("Label4");
    QCOMPARE(tagline->text(), "Fretloom");
    QCOMPARE(tagline->pos(), QPoint(504, 160));
    QVERIFY(tagline->font().italic());
    QVERIFY(!tagline->font().bold());
    QCOMPARE(tagline->font().weight(), QFont::Normal);
    QCOMPARE(tagline->font().pointSizeF(), 8.25);
    QCOMPARE(tagline->font().family(), formula->font().family());
    // The label fits its text.
    const QFontMetrics metrics(tagline->font());
    // Measured with the label's own font instead of fixed numbers, as text widths differ between
    // machines.
    QCOMPARE(tagline->width(), metrics.horizontalAdvance("Fretloom"));
    QCOMPARE(tagline->height(), metrics.height());
}

void TestFrmPrint::labelsCopiedFromMainWindow_data() {
    QTest::addColumn<MainWindowState>("state");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("formula");

    const QString widestName(24, QLatin1Char('W'));
    const QString longName =
        "Phrygian dominant with an added major third and a sharp ninth, as played in flamenco";
    // The same twelve degrees View writes without spaces as 1b22b334b55b66b77. Finding the spaces
    // on the page shows that the text is copied from the window and not worked out again from the
    // mask.
    const QString spacedChromatic = "1 b2 2 b3 3 4 b5 5 b6 6 b7 7";
    QTest::newRow("start-up") << MainWindowState{} << ""
                              << ""
                              << "";
    QTest::newRow("after View of the chromatic formula")
        << MainWindowState{"111111111111", "F", true, true, {}} << "F"
        << ""
        << "1b22b334b55b66b77";
    QTest::newRow("after View") << MainWindowState{kMajor, "C", false, true, "Ionian"} << "C"
                                << "Ionian"
                                << "1234567";
    QTest::newRow("Open without View")
        << MainWindowState{kDorian, "A#(Bb)", true, true, "Dorian"} << "A#(Bb)"
        << "Dorian"
        << "12b3456b7";
    // View is not pressed here, so the formula stays empty although the mask is filled in.
    QTest::newRow("empty key") << MainWindowState{kMajor, "", false, false, "Ionian"} << ""
                               << "Ionian"
                               << "";
    QTest::newRow("widest 24-character name")
        << MainWindowState{kMajor, "G#(Ab)", false, true, widestName} << "G#(Ab)" << widestName
        << "1234567";
    QTest::newRow("name past the right edge")
        << MainWindowState{kMajor, "E", false, true, longName} << "E" << longName << "1234567";
    QTest::newRow("the editor's spaced chromatic formula")
        << MainWindowState{"111111111111", "F", true, true, "Chromatic", spacedChromatic} << "F"
        << "Chromatic" << spacedChromatic;
}

void TestFrmPrint::labelsCopiedFromMainWindow() {
    QFETCH(MainWindowState, state);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, formula);

    auto window = makeWindow();
    bringInto(*window, state);
    // A message at this point would mean that the setup itself was refused, and the label checks
    // would then be about the wrong state.
    QCOMPARE(m_dialogs.messages.size(), 0);
    frmPrint page;
    page.Form_Load(window->printPageContent());

    struct Expected {
        const char* label;
        QPoint topLeft;
        QString text;
    };
    for (const Expected& e :
         {Expected{"Label1", {24, 136}, key}, Expected{"Label2", {88, 136}, name},
          Expected{"lblFormula", {416, 136}, formula}}) {
        const auto* label = page.findChild<QLabel*>(e.label);
        QVERIFY(label);
        QCOMPARE(label->text(), e.text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->wordWrap());
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // Left edge and top stay, one line high, widened to the right with
        // the text and cut off at the page's right edge.
        QCOMPARE(label->pos(), e.topLeft);
        QCOMPARE(label->height(), 20);
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(e.text);
        // The room left depends on where the label starts: 629 - 24 = 605 for Label1, 541 for
        // Label2 and 213 for lblFormula.
        QCOMPARE(label->width(), std::min(textWidth, 629 - e.topLeft.x()));
        // QRect::right is left + width - 1, so a label that is cut at the edge ends at 628.
        QVERIFY(label->geometry().right() < 629);
        if (e.text.isEmpty())
            QCOMPARE(label->width(), 0);
    }
    // The long texts do reach the edge and are cut there.
    const QString tag = QTest::currentDataTag();
    // The width check above would also pass if no text ever reached the edge, so this row proves
    // that one really is cut.
    if (tag == "name past the right edge") {
        const auto* cut = page.Label2();
        QCOMPARE(cut->geometry().right(), 628);
        QVERIFY(QFontMetrics(cut->font()).horizontalAdvance(cut->text()) > cut->width());
    }
}

// Key and name are free text. Were they taken as rich text, the tags would vanish from the page
// and turn into bold or italic type.
void TestFrmPrint::markupIsShownLiterally() {
    auto window = makeWindow();
    window->cboKey()->setEditText("<b>C</b>");
    window->lblPatName()->setText("<i>x</i>");
    frmPrint page;
    page.Form_Load(window->printPageContent());
    for (const char* name : {"Label1", "Label2"}) {
        const auto* label = page.findChild<QLabel*>(name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // As plain text the tags take their own width on the page.
        QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
    QCOMPARE(page.Label1()->text(), "<b>C</b>");
    QCOMPARE(page.Label2()->text(), "<i>x</i>");
}

void TestFrmPrint::cellsShareMainWindowPictures_data() {
    QTest::addColumn<MainWindowState>("state");
    QTest::newRow("start-up") << MainWindowState{};
    QTest::newRow("major in C as dots") << MainWindowState{kMajor, "C", false, true, {}};
    QTest::newRow("dorian in F# as numbers") << MainWindowState{kDorian, "F#(Gb)", true, true, {}};
}

void TestFrmPrint::cellsShareMainWindowPictures() {
    QFETCH(MainWindowState, state);
    auto window = makeWindow();
    bringInto(*window, state);
    // Taken after the window has loaded and View has run, so only reads caused by the print page
    // would raise the count.
    const int readsBefore = m_loader->readCount();

    frmPrint page;
    page.Form_Load(window->printPageContent());
    QCOMPARE(m_loader->readCount(), readsBefore);
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const PictureCell* source = window->fretboardCell(cell);
        const PictureCell* copy = page.fretboardCell(cell);
        QCOMPARE(copy->pictureName(), source->pictureName());
        QVERIFY(!copy->pixmap().isNull());
        // The very same picture, not a copy read again.
        QCOMPARE(copy->pixmap().cacheKey(), source->pixmap().cacheKey());
        QCOMPARE(copy->geometry(), source->geometry());
    }
    // Guards the comparison above, which would also hold if View had drawn nothing and both
    // windows showed the same empty cells.
    if (state.view) {
        QVERIFY(page.fretboardCell(1)->pictureName() != "space.bmp");
        QCOMPARE(page.fretboardCell(fretboard::kNutCell)->pictureName(), "nut.bmp");
    }
}

void TestFrmPrint::pageOnSheet_data() {
    QTest::addColumn<QRectF>("paper");
    QTest::addColumn<QRectF>("printable");
    QTest::addColumn<double>("dpi");
    // Measured from the top left corner of the printable area, not of the paper. That is why the
    // left margin is subtracted in the rows below.
    QTest::addColumn<QRectF>("expected");

    // A4 at 1200 dpi with 10 mm margins: natural size, 12.5 device pixels a page pixel.
    const QRectF a4(0, 0, 9921.26, 14031.5);
    const QRectF a4Printable(472.44, 472.44, 9921.26 - 944.88, 14031.5 - 944.88);
    QTest::newRow("A4 natural size")
        << a4 << a4Printable << 1200.0 << QRectF((9921.26 - 7862.5) / 2 - 472.44, 0, 7862.5, 2675);
    // US Letter at 600 dpi, quarter-inch margins.
    QTest::newRow("Letter natural size")
        << QRectF(0, 0, 5100, 6600) << QRectF(150, 150, 4800, 6300) << 600.0
        << QRectF((5100 - 3931.25) / 2 - 150, 0, 3931.25, 1337.5);
    // A sheet narrower than the page: shrunk to the printable width.
    QTest::newRow("narrow sheet") << QRectF(0, 0, 3000, 4000) << QRectF(100, 200, 2800, 3600)
                                  << 600.0 << QRectF(0, 0, 2800, 2800.0 * 214 / 629);
    // Lopsided margins: centred on the paper as long as it stays printable.
    QTest::newRow("wide left margin") << QRectF(0, 0, 5100, 6600) << QRectF(1000, 150, 3950, 6300)
                                      << 600.0 << QRectF(0, 0, 3931.25, 1337.5);
}

// Page pixels count as 1/96 inch, so the natural scale is dpi / 96. For Letter that is 6.25, which
// makes the page 3931.25 wide. Centring leaves 584.375 on the left of the paper, or 434.375 from
// the printable edge. With the wide left margin of 1000 the same sum gives -415.625, which becomes
// 0 so that the page stays printable.
void TestFrmPrint::pageOnSheet() {
    QFETCH(QRectF, paper);
    QFETCH(QRectF, printable);
    QFETCH(double, dpi);
    QFETCH(QRectF, expected);
    const QRectF got = pageRectOnSheet(QSize(629, 214), paper, printable, dpi);
    QVERIFY2(qAbs(got.left() - expected.left()) < 0.01 && qAbs(got.top() - expected.top()) < 0.01 &&
                 qAbs(got.width() - expected.width()) < 0.01 &&
                 qAbs(got.height() - expected.height()) < 0.01,
             qPrintable(QStringLiteral("got %1,%2 %3x%4")
                            .arg(got.left())
                            .arg(got.top())
                            .arg(got.width())
                            .arg(got.height())));
}

void TestFrmPrint::printsOnePdfPageMatchingTheWindow() {
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    PdfFilePrinter printer(pdf);
    auto window = makeWindow(&printer);
    bringInto(*window, {kMajor, "C", false, true, "<i>x</i>"});
    // A real click, so the connection from the button to the print code is covered too.
    QTest::mouseClick(window->cmdPrint(), Qt::LeftButton);

    QCOMPARE(printer.printCount(), 1);
    // value(0) gives an empty message when the list is empty, where first() must not be called.
    QVERIFY2(m_dialogs.messages.isEmpty(), qPrintable(m_dialogs.messages.value(0).text));
    QCOMPARE(test::pdfPageCount(pdf), 1);

    // The labels are text on the sheet, markup and all.
    const QString text = test::pdfText(pdf);
    // Checks the reading order as well: key, name, caption, formula. The gaps are matched loosely
    // because text taken from a PDF need not keep the exact spacing.
    QVERIFY2(text.contains(QRegularExpression("C\\s+<i>x</i>\\s+Formula:\\s+1234567")),
             qPrintable(text));
    QVERIFY(text.contains("Fretloom"));

    // At 384 dpi a page pixel is 4 sheet pixels: natural size, centred on
    // the A4 sheet (595 points wide), under the half-inch top margin.
    constexpr int kDpi = 384;
    const QImage sheet = test::renderPdf(pdf, kDpi);
    QVERIFY(!sheet.isNull());
    // PDF points are 1/72 inch, so the sheet is about 3173.3 pixels wide. The page takes 629 * 4 =
    // 2516 of them, which puts its left edge near 328.7 and its top at 192.
    const double sheetWidth = 595.0 / 72 * kDpi;
    // The renderer can only deliver whole pixels, hence the tolerance of one.
    QVERIFY(qAbs(sheet.width() - sheetWidth) <= 1);
    const QPointF origin((sheetWidth - 629 * 4) / 2, 0.5 * kDpi);
    const QStringList wrong = test::fretboardMismatches(*window, sheet, origin, 4.0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    // Under the fretboard, away from the labels, the sheet stays white.
    QCOMPARE(sheet.pixel((origin + QPointF(300, 200) * 4).toPoint()), qRgb(255, 255, 255));
    // Outside the page nothing is printed.
    QCOMPARE(sheet.pixel((origin + QPointF(50, 300) * 4).toPoint()), qRgb(255, 255, 255));
}

// Paper takes the @2x pictures: at 768 dpi every pixel of a double-size
// picture covers 4 x 4 pixels of the sheet, and each must come out as drawn.
void TestFrmPrint::printsTheDoubleSizePictures() {
    // Has to happen before the window is made and Print is pressed, so that the @2x files are
    // there when the loader looks for them.
    test::writePictures(m_folder->path(), PictureFolder::Sizes::WithDoubleSize);
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    PdfFilePrinter printer(pdf);
    auto window = makeWindow(&printer);
    bringInto(*window, {kMajor, "C", false, true, {}});
    // The screen shows the single-size picture. Any double-size detail found on the sheet must
    // therefore have been fetched for printing.
    QCOMPARE(window->fretboardCell(1)->pixmap().devicePixelRatio(), 1.0);
    const int reads = m_loader->readCount();
    window->cmdPrint_Click();
    QVERIFY2(m_dialogs.messages.isEmpty(), qPrintable(m_dialogs.messages.value(0).text));
    // Each distinct picture on the fretboard once: space, o, dot, nut, blank, blank1, mark1, mark2.
    QCOMPARE(m_loader->readCount(), reads + 8);

    // Only the fretboard's part of the A4 sheet, 8 sheet pixels a page pixel.
    constexpr int kDpi = 768;
    const QPointF pageOrigin((595.0 / 72 * kDpi - 629 * 8) / 2, 0.5 * kDpi);
    const QRect area(pageOrigin.toPoint(), QSize(629 * 8, 122 * 8));
    const QImage sheet = test::renderPdf(pdf, kDpi, area);
    QCOMPARE(sheet.size(), area.size());
    // The rendered area starts at a whole pixel while the page starts at about 657.3, so the
    // remaining fraction is kept as the offset within the image.
    const QPointF origin = pageOrigin - area.topLeft();
    QStringList wrong;
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const PictureCell* source = window->fretboardCell(cell);
        const QImage expected = doubleSizeArtwork(source->pictureName());
        // The marker row lies over the nut's last row.
        const int rows = cell == fretboard::kNutCell ? (104 - source->y()) * 2 : expected.height();
        int mismatches = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < expected.width(); ++x) {
                // Aims at the middle of each 4 x 4 block, away from its blended edges. For x = 0
                // that is 0.25 page pixels, or 2 sheet pixels from the cell's edge, and for x = 1
                // it is 6.
                const QPointF page = QPointF(source->pos()) + QPointF(x + 0.5, y + 0.5) / 2;
                const QRgb printed = sheet.pixel((origin + page * 8).toPoint());
                // Allows 24 of 255 grey levels for small differences in rendering. A black pixel
                // in place of a white one is far beyond that.
                mismatches += std::abs(qGray(printed) - qGray(expected.pixel(x, y))) > 24;
            }
        if (mismatches > 0)
            wrong << QStringLiteral("Image%1 (%2 pixels)").arg(cell).arg(mismatches);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

void TestFrmPrint::printKeepsTheUsersOwnPicture() {
    PictureFolder programFolder(PictureFolder::Sizes::WithDoubleSize);
    QTemporaryDir working;
    // The working folder holds nothing but the user's dot, so the other pictures have to come from
    // the program folder given to the loader.
    QDir::setCurrent(working.path());
    QImage red(24, 16, QImage::Format_RGB32);
    // Plain red cannot be confused with the program's own dot.
    red.fill(Qt::red);
    QVERIFY(red.save(QDir(working.path()).filePath("dot.bmp"), "BMP"));

    PictureRecorder printer;
    m_loader = std::make_unique<PictureLoader>(QStringList{programFolder.path()});
    m_loader->setScale(1);
    // Built here and not through makeWindow, which would replace the loader with one that knows no
    // program folder.
    Form1 window(AppServices{&m_dialogs, m_loader.get(), &printer});
    QVERIFY(window.Form_Load());
    bringInto(window, {kMajor, "C", false, true, {}});
    window.cmdPrint_Click();
    QVERIFY(m_dialogs.messages.isEmpty());

    QCOMPARE(printer.pictures.size(), fretboard::kCells);
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const QPixmap& printed = printer.pictures[cell - 1];
        const PictureCell* source = window.fretboardCell(cell);
        if (source->pictureName() == "dot.bmp") {
            // No @2x beside the user's own dot: the dot shown is the dot printed.
            QCOMPARE(printed.cacheKey(), source->pixmap().cacheKey());
            QCOMPARE(printed.toImage().pixelColor(0, 0), QColor(Qt::red));
        } else {
            // Twice the pixels at a ratio of 2 keep the same logical size, so a sharper picture
            // still fills exactly its cell.
            QCOMPARE(printed.devicePixelRatio(), 2.0);
            QCOMPARE(printed.deviceIndependentSize(), source->pixmap().deviceIndependentSize());
        }
    }
}

void TestFrmPrint::printingTwiceGivesTheSamePage() {
    QTemporaryDir out;
    PdfFilePrinter first(out.filePath("first.pdf"));
    PdfFilePrinter second(out.filePath("second.pdf"));
    auto window = makeWindow(&first);
    bringInto(*window, {kDorian, "D", true, true, "Dorian"});
    window->cmdPrint_Click();
    auto again = makeWindow(&second);
    bringInto(*again, {kDorian, "D", true, true, "Dorian"});
    again->cmdPrint_Click();
    // The second print from the same window must not be affected by anything the first one left
    // behind.
    again->cmdPrint_Click();
    QCOMPARE(second.printCount(), 2);
    QVERIFY(m_dialogs.messages.isEmpty());
    // The rendered sheets are compared instead of the files, since a PDF may carry its creation
    // time. At 96 dpi one sheet pixel is one page pixel.
    const QImage a = test::renderPdf(out.filePath("first.pdf"), 96);
    const QImage b = test::renderPdf(out.filePath("second.pdf"), 96);
    // Two null images compare equal, so a failed rendering would otherwise pass as a match.
    QVERIFY(!a.isNull());
    QCOMPARE(a, b);
}

void TestFrmPrint::pageIsBuiltAnewAndDropped() {
    ScriptedPrinter printer({PrintResult::Status::Printed, "Office", {}});
    auto window = makeWindow(&printer);
    bringInto(*window, {kMajor, "E", false, true, {}});
    window->cmdPrint_Click();
    QVERIFY(!printer.m_pageWasVisible);
    QCOMPARE(printer.m_key, "E");
    // The page must be destroyed by the time the click handler returns, not left for a later event
    // loop.
    QVERIFY(printer.m_page.isNull());
    QCOMPARE(topLevelPages(), 0);

    // The next Print reads the main window anew.
    window->cboKey()->setEditText("B");
    window->cmdPrint_Click();
    QCOMPARE(printer.m_key, "B");
    QVERIFY(m_dialogs.messages.isEmpty());
}

void TestFrmPrint::failuresAreReported_data() {
    // The status travels as an int and is cast back to the enum in the test.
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
    // The printer name must turn up in the message with its tags intact, just as the key and name
    // do on the page.
    QTest::newRow("failed without a reason")
        << int(S::NotPrinted) << "Laser <b>2</b>"
        << "" << QStringList{"not printed", "\"Laser <b>2</b>\""};
}

void TestFrmPrint::failuresAreReported() {
    QFETCH(int, status);
    QFETCH(QString, printerName);
    QFETCH(QString, reason);
    QFETCH(QStringList, textParts);
    ScriptedPrinter printer({PrintResult::Status(status), printerName, reason});
    auto window = makeWindow(&printer);
    window->cmdPrint_Click();

    QCOMPARE(m_dialogs.messages.size(), 1);
    const auto& message = m_dialogs.messages.first();
    for (const QString& part : textParts)
        QVERIFY2(message.text.contains(part), qPrintable(message.text));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    // The page has to be dropped on the failure path too, not only after a successful print.
    QVERIFY(printer.m_page.isNull());
    QCOMPARE(topLevelPages(), 0);
    // The main window goes on as it was.
    QCOMPARE(window->fretboardCell(fretboard::kNutCell)->pictureName(), "nut.bmp");
    QVERIFY(window->cmdPrint()->isEnabled());
}

void TestFrmPrint::printerThatCannotStartIsReported() {
    // The PDF cannot be created, so painting cannot start.
    PdfFilePrinter printer(QDir(m_folder->path()).filePath("missing/folder/page.pdf"));
    auto window = makeWindow(&printer);
    window->cmdPrint_Click();
    // The attempt counts even though painting never began, which shows that the message comes from
    // the printer's answer and not from an earlier refusal.
    QCOMPARE(printer.printCount(), 1);
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY(m_dialogs.messages.first().text.contains("was not printed"));
    QCOMPARE(topLevelPages(), 0);
}

QTEST_MAIN(TestFrmPrint)
#include "tst_frmprint.moc"
