// Prints through the real print path: the program's SystemPrinter, Qt's
// default printer and a CUPS server. Run by cups_print_test.sh, which starts
// a private server whose default printer writes PostScript to
// FRETLOOM_PRINT_OUTPUT.

#include "core/Fretboard.h"
#include "support/MainWindowFixture.h"
#include "support/PictureFolder.h"
#include "support/PrintedSheet.h"
#include "ui/main/Form1.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/print/SystemPrinter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace fretloom;

namespace {

const QString kPrinter = "TestPDF";

QString lpstat(const QStringList& arguments) {
    QProcess process;
    process.start("lpstat", arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Waits until the server has finished every job and the printed file is written.
bool waitForPrintedFile(const QString& file) {
    for (int i = 0; i < 600; ++i) {
        if (lpstat({"-W", "not-completed", "-o"}).trimmed().isEmpty() && QFileInfo(file).size() > 0)
            return true;
        QTest::qWait(100);
    }
    return false;
}

int completedJobs() {
    return int(lpstat({"-W", "completed", "-o"}).split('\n', Qt::SkipEmptyParts).size());
}

} // namespace

class TestCupsPrint : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printsTheFretboardOnTheDefaultPrinter();
    void refusedJobIsReported();
    void noDefaultPrinterIsReported();

  private:
    std::optional<test::MainWindowFixture> m_fixture;
    QString m_output;
    SystemPrinter m_printer;
    std::unique_ptr<Form1> m_window;
};

void TestCupsPrint::initTestCase() {
    m_output = qEnvironmentVariable("FRETLOOM_PRINT_OUTPUT");
    QVERIFY2(!m_output.isEmpty() && !qEnvironmentVariable("CUPS_SERVER").isEmpty(),
             "run by cups_print_test.sh");
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kPrinter);
}

void TestCupsPrint::init() {
    m_fixture.emplace();
    m_window = m_fixture->makeWindow({.load = false, .printer = &m_printer});
    QVERIFY(m_window->Form_Load());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestCupsPrint::cleanup() {
    m_window.reset();
    m_fixture.reset();
}

void TestCupsPrint::printsTheFretboardOnTheDefaultPrinter() {
    m_window->Text1()->setText("101101010110");
    m_window->Text2()->setText("Dorian");
    m_window->lblPatName()->setText("Dorian");
    m_window->cboKey()->setEditText("D");
    m_window->optNumbers()->setChecked(true);
    m_window->cmdView_Click();
    QFile::remove(m_output);
    const int jobsBefore = completedJobs();

    QTest::mouseClick(m_window->cmdPrint(), Qt::LeftButton);
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(),
             qPrintable(m_fixture->dialogs().messages.value(0).text));
    QVERIFY2(waitForPrintedFile(m_output), "the job did not finish");
    QCOMPARE(completedJobs(), jobsBefore + 1);

    QTemporaryDir work;
    const QString pdf = work.filePath("printed.pdf");
    QVERIFY(test::postScriptToPdf(m_output, pdf));
    QCOMPARE(test::pdfPageCount(pdf), 1);
    // The print server's filters turn the text into font glyphs of their own;
    // it stays text, in fonts, not a picture.
    QVERIFY(test::pdfFontCount(pdf) > 0);

    // Natural size, centred across the sheet, at the top of the printer's
    // printable area.
    constexpr int kDpi = 384;
    const QImage sheet = test::renderPdf(pdf, kDpi);
    QVERIFY(!sheet.isNull());
    const QPageLayout layout = QPrinter(QPrinterInfo::defaultPrinter()).pageLayout();
    const double sheetWidth = layout.fullRectPoints().width() / 72.0 * kDpi;
    QVERIFY(qAbs(sheet.width() - sheetWidth) <= 1);
    const QPointF origin((sheetWidth - 629 * 4) / 2, layout.paintRectPoints().top() / 72.0 * kDpi);
    if (qEnvironmentVariableIsSet("FRETLOOM_PRINT_SHOT"))
        sheet.save(qEnvironmentVariable("FRETLOOM_PRINT_SHOT"));
    const QStringList wrong = test::fretboardMismatches(*m_window, sheet, origin, 4.0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    // The labels are printed where the page has them.
    for (const QRect& label : {QRect(24, 136, 20, 20), QRect(88, 136, 60, 20),
                               QRect(328, 136, 79, 15), QRect(416, 136, 70, 20)}) {
        const QRectF onSheet(origin + QPointF(label.topLeft()) * 4, QSizeF(label.size()) * 4);
        QVERIFY2(test::darkPixels(sheet, onSheet.toRect()) > 50,
                 qPrintable(QStringLiteral("no text at %1,%2").arg(label.x()).arg(label.y())));
    }
    QCOMPARE(test::darkPixels(sheet,
                              QRectF(origin + QPointF(200, 170) * 4, QSizeF(200, 40) * 4).toRect()),
             0);
}

void TestCupsPrint::refusedJobIsReported() {
    QVERIFY(runTool("cupsreject", {kPrinter}));
    const int jobsBefore = completedJobs();
    QTest::mouseClick(m_window->cmdPrint(), Qt::LeftButton);
    QVERIFY(runTool("cupsaccept", {kPrinter}));

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    const QString text = m_fixture->dialogs().messages.first().text;
    QVERIFY2(text.contains("was not printed") && text.contains("\"TestPDF\""), qPrintable(text));
    QCOMPARE(completedJobs(), jobsBefore);
    QVERIFY(lpstat({"-W", "not-completed", "-o"}).trimmed().isEmpty());
}

void TestCupsPrint::noDefaultPrinterIsReported() {
    QVERIFY(runTool("lpadmin", {"-x", kPrinter}));
    QTest::mouseClick(m_window->cmdPrint(), Qt::LeftButton);
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY2(m_fixture->dialogs().messages.first().text.startsWith("No printer is available"),
             qPrintable(m_fixture->dialogs().messages.first().text));
}

QTEST_MAIN(TestCupsPrint)
#include "tst_cupsprint.moc"
