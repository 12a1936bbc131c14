// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Prints through the real print path: the program's SystemPrinter, Qt's
// default printer and a CUPS server. Run by cups_print_test.sh, which starts
// a private server whose printers, one for A4 and one for US Letter, write
// PostScript to FRETLOOM_PRINT_OUTPUT. With FRETLOOM_PRINT_SHOTS set to a
// folder, the printed sheets are kept there as print-a4.pdf and print-letter.pdf.

#include "support/MainWindowFixture.h"
#include "support/PrintedSheet.h"
#include "ui/main/MainWindow.h"
#include "ui/print/SystemPrinter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <memory>
#include <optional>

using namespace fretloom;

namespace {

const QString kPrinter = "TestPDF";          // A4
const QString kLetterPrinter = "TestLetter"; // US Letter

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
    void printsTheFretboardOnTheDefaultPrinter_data();
    void printsTheFretboardOnTheDefaultPrinter();
    void refusedJobIsReported();
    void stoppedPrinterOffersThePdf();
    void noDefaultPrinterIsReported();

  private:
    std::optional<test::MainWindowFixture> m_fixture;
    QString m_output;
    SystemPrinter m_printer;
    std::unique_ptr<MainWindow> m_window;
};

void TestCupsPrint::initTestCase() {
    m_output = qEnvironmentVariable("FRETLOOM_PRINT_OUTPUT");
    QVERIFY2(!m_output.isEmpty() && !qEnvironmentVariable("CUPS_SERVER").isEmpty(),
             "run by cups_print_test.sh");
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kPrinter);
}

void TestCupsPrint::init() {
    QVERIFY(runTool("lpadmin", {"-d", kPrinter}));
    m_fixture.emplace();
    m_window = m_fixture->makeWindow({.show = true, .printer = &m_printer});
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestCupsPrint::cleanup() {
    m_window.reset();
    m_fixture.reset();
}

void TestCupsPrint::printsTheFretboardOnTheDefaultPrinter_data() {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QSizeF>("sheetPoints"); // the printer's sheet, upright
    QTest::addColumn<int>("scale");          // device pixels a page pixel at 1200 dpi
    QTest::newRow("A4") << kPrinter << QSizeF(595.28, 841.89) << 20;
    QTest::newRow("Letter") << kLetterPrinter << QSizeF(612, 792) << 19;
}

void TestCupsPrint::printsTheFretboardOnTheDefaultPrinter() {
    QFETCH(QString, printer);
    QFETCH(QSizeF, sheetPoints);
    QFETCH(int, scale);
    QVERIFY(runTool("lpadmin", {"-d", printer}));
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), printer);

    test::setMask(*m_window, "101101010110");
    test::setName(*m_window, "Dorian");
    test::control<QLabel>(*m_window, "lblPatName")->setText("Dorian");
    test::control<QComboBox>(*m_window, "cboKey")->setEditText("D");
    test::control<QRadioButton>(*m_window, "optNumbers")->setChecked(true);
    test::press(*m_window, "cmdView");
    // Emptied, not removed: the print server writes only into a file that exists.
    QVERIFY(QFile::resize(m_output, 0));
    const int jobsBefore = completedJobs();

    QTest::mouseClick(test::control<QPushButton>(*m_window, "cmdPrint"), Qt::LeftButton);
    QVERIFY2(m_fixture->dialogs().messages.isEmpty(),
             qPrintable(m_fixture->dialogs().messages.value(0).text));
    QVERIFY2(waitForPrintedFile(m_output), "the job did not finish");
    QCOMPARE(completedJobs(), jobsBefore + 1);

    QTemporaryDir work;
    const QString pdf = work.filePath("printed.pdf");
    QVERIFY(test::postScriptToPdf(m_output, pdf));
    QCOMPARE(test::pdfPageCount(pdf), 1);
    if (qEnvironmentVariableIsSet("FRETLOOM_PRINT_SHOTS"))
        QFile::copy(pdf, QDir(qEnvironmentVariable("FRETLOOM_PRINT_SHOTS"))
                             .filePath(QStringLiteral("print-%1.pdf")
                                           .arg(QString(QTest::currentDataTag()).toLower())));
    // The print server's filters turn the text into font glyphs of their own;
    // it stays text, in fonts, not a picture.
    QVERIFY(test::pdfFontCount(pdf) > 0);
    // The printer's own sheet, fed upright, the page printed across it.
    const QSizeF points = test::pdfPageSize(pdf);
    QVERIFY2(qAbs(points.width() - sheetPoints.width()) < 1 &&
                 qAbs(points.height() - sheetPoints.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2 points").arg(points.width()).arg(points.height())));

    // Rendered so that a page pixel is 4 x 4 sheet pixels, and turned to be read.
    const double dpi = 1200.0 * 4 / scale;
    const QImage upright = test::renderPdf(pdf, dpi);
    QVERIFY(!upright.isNull());
    const QRect ink = test::inkBounds(upright, upright.rect());
    QVERIFY2(ink.height() > 2 * ink.width(), "the page does not run along the sheet");
    const QImage sheet = upright.transformed(QTransform().rotate(90));

    // As large as the sheet allows, centred, every cell as on the screen.
    const test::PrintedPage printed = test::readPrintedPage(*m_window, sheet, dpi);
    QVERIFY2(printed.faults.isEmpty(), qPrintable(printed.faults.join("; ")));
}

void TestCupsPrint::refusedJobIsReported() {
    QVERIFY(runTool("cupsreject", {kPrinter}));
    const int jobsBefore = completedJobs();
    QTest::mouseClick(test::control<QPushButton>(*m_window, "cmdPrint"), Qt::LeftButton);
    QVERIFY(runTool("cupsaccept", {kPrinter}));

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    const QString text = m_fixture->dialogs().messages.first().text;
    QVERIFY2(text.contains("was not printed") && text.contains("\"TestPDF\""), qPrintable(text));
    QCOMPARE(m_fixture->dialogs().messages.first().actionButton, QString("&Save as PDF\u2026"));
    QCOMPARE(completedJobs(), jobsBefore);
    QVERIFY(lpstat({"-W", "not-completed", "-o"}).trimmed().isEmpty());
}

// A stopped printer would only hold the job: nothing is sent, the box says
// why, and the page can be saved as a PDF instead.
void TestCupsPrint::stoppedPrinterOffersThePdf() {
    QVERIFY(runTool("cupsdisable", {kPrinter}));
    QTemporaryDir out;
    const QString saved = out.filePath("Stopped.pdf");
    m_fixture->dialogs().messageAnswers = {MessageAnswer::Action};
    m_fixture->dialogs().saveAnswers = {saved};
    const int jobsBefore = completedJobs();
    QTest::mouseClick(test::control<QPushButton>(*m_window, "cmdPrint"), Qt::LeftButton);
    const QString queued = lpstat({"-W", "not-completed", "-o"}).trimmed();
    QVERIFY(runTool("cupsenable", {kPrinter}));

    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    const Message& message = m_fixture->dialogs().messages.first();
    QVERIFY2(message.text.contains("was not printed") && message.text.contains("\"TestPDF\"") &&
                 message.text.contains("The printer is stopped."),
             qPrintable(message.text));
    QCOMPARE(message.actionButton, QString("&Save as PDF\u2026"));
    QVERIFY2(queued.isEmpty(), qPrintable(queued));
    QCOMPARE(completedJobs(), jobsBefore);
    QCOMPARE(m_fixture->dialogs().saveRequests.size(), 1);
    QCOMPARE(test::pdfPageCount(saved), 1);
}

void TestCupsPrint::noDefaultPrinterIsReported() {
    QVERIFY(runTool("lpadmin", {"-x", kPrinter}));
    QVERIFY(runTool("lpadmin", {"-x", kLetterPrinter}));
    QTest::mouseClick(test::control<QPushButton>(*m_window, "cmdPrint"), Qt::LeftButton);
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY2(m_fixture->dialogs().messages.first().text.startsWith("No printer is available"),
             qPrintable(m_fixture->dialogs().messages.first().text));
}

QTEST_MAIN(TestCupsPrint)
#include "tst_cupsprint.moc"
