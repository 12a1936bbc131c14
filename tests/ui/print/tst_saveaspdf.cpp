// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Print's failure box offers the page as a PDF: the name it suggests, the
// paper it takes, the file it writes, and what a failed save leaves behind.

#include "support/MainWindowFixture.h"
#include "support/PdfFilePrinter.h"
#include "support/PrintedSheet.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"
#include "support/WithoutPrivileges.h"
#include "ui/main/MainWindow.h"
#include "ui/print/SaveAsPdf.h"
#include "ui/print/SystemPaper.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>
#include <optional>

using namespace fretloom;

namespace {

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Sets an environment variable while it lives, and puts the old value back.
class Environment {
  public:
    Environment(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~Environment() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

const QString kMajor = "101011010101";
const QString kSaveAsPdf = QStringLiteral("&Save as PDF\u2026");

} // namespace

class TestSaveAsPdf : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void suggestedName_data();
    void suggestedName();
    void systemPaper_data();
    void systemPaper();
    void dialogStartsInTheDocumentsFolder();
    void savesThePagePrintersGet_data();
    void savesThePagePrintersGet();
    void okAndCancelWriteNothing_data();
    void okAndCancelWriteNothing();
    void failedSaveLeavesNoHalfFile_data();
    void failedSaveLeavesNoHalfFile();
    void noFolderForTheSpoolFile();

  private:
    // A main window showing the major scale in C as dots, named "Ionian (major)",
    // whose printer finds no printer.
    std::unique_ptr<MainWindow> makeWindow();

    std::optional<test::MainWindowFixture> m_fixture;
    test::RecordingPrinter m_noPrinter{{PrintResult::Status::NoPrinter, {}, {}}};
};

void TestSaveAsPdf::init() {
    m_fixture.emplace();
}

void TestSaveAsPdf::cleanup() {
    m_fixture.reset();
}

std::unique_ptr<MainWindow> TestSaveAsPdf::makeWindow() {
    auto window = m_fixture->makeWindow({.printer = &m_noPrinter});
    if (!window)
        qFatal("main window did not load");
    test::setMask(*window, kMajor);
    test::setName(*window, "Ionian (major)");
    test::control<QLabel>(*window, "lblPatName")->setText("Ionian (major)");
    test::control<QComboBox>(*window, "cboKey")->setEditText("C");
    test::press(*window, "cmdView");
    return window;
}

void TestSaveAsPdf::suggestedName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::newRow("name and key") << "Ionian (major)"
                                  << "C"
                                  << "Ionian (major) in C.pdf";
    QTest::newRow("sharp key") << "Dorian"
                               << "F#(Gb)"
                               << "Dorian in F#(Gb).pdf";
    QTest::newRow("neither") << ""
                             << ""
                             << "Pattern.pdf";
    QTest::newRow("no key") << "Dorian"
                            << ""
                            << "Dorian.pdf";
    QTest::newRow("no name") << ""
                             << "A"
                             << "Pattern in A.pdf";
    QTest::newRow("characters no file name holds") << "a/b\\c:d*e?f\"g<h>i|j\tk"
                                                   << "C/D"
                                                   << "a_b_c_d_e_f_g_h_i_j_k in C_D.pdf";
}

void TestSaveAsPdf::suggestedName() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, file);
    QCOMPARE(suggestedPdfName(name, key), file);
}

void TestSaveAsPdf::systemPaper_data() {
    QTest::addColumn<QByteArray>("papersize"); // null: unset
    QTest::addColumn<QByteArray>("paperconf"); // the file PAPERCONF names; null: unset
    QTest::addColumn<QByteArray>("system");    // /etc/papersize; null: no such file
    QTest::addColumn<int>("paper");
    const QByteArray none;
    QTest::newRow("system file") << none << none << QByteArray("a4\n") << int(QPageSize::A4);
    QTest::newRow("system file, Letter")
        << none << none << QByteArray("letter\n") << int(QPageSize::Letter);
    QTest::newRow("comments and case")
        << none << none << QByteArray("# the paper\n  # more\n\n  Letter  a4\n")
        << int(QPageSize::Letter);
    QTest::newRow("PAPERSIZE before the file")
        << QByteArray("a5") << none << QByteArray("letter") << int(QPageSize::A5);
    QTest::newRow("PAPERCONF before the system file")
        << none << QByteArray("legal\n") << QByteArray("a4") << int(QPageSize::Legal);
    QTest::newRow("PAPERCONF naming no file")
        << none << QByteArray() << QByteArray("letter") << int(QPageSize::A4);
    QTest::newRow("no file") << none << none << none << int(QPageSize::A4);
    QTest::newRow("only comments")
        << none << none << QByteArray("# letter\n") << int(QPageSize::A4);
    QTest::newRow("unknown name") << none << none << QByteArray("foolscap") << int(QPageSize::A4);
}

void TestSaveAsPdf::systemPaper() {
    QFETCH(QByteArray, papersize);
    QFETCH(QByteArray, paperconf);
    QFETCH(QByteArray, system);
    QFETCH(int, paper);
    QTemporaryDir dir;
    const QString systemFile = dir.filePath("papersize");
    if (!system.isNull())
        QVERIFY(test::writeFile(systemFile, system));
    QString paperconfFile;
    if (QTest::currentDataTag() == QByteArray("PAPERCONF naming no file"))
        paperconfFile = dir.filePath("missing");
    else if (!paperconf.isNull())
        QVERIFY(test::writeFile(paperconfFile = dir.filePath("paperconf"), paperconf));
    const QString name =
        systempaper::paperName(QString::fromUtf8(papersize), paperconfFile, systemFile);
    QCOMPARE(int(systempaper::paperNamed(name).id()), paper);

    // The same read from this process's environment.
    const Environment size("PAPERSIZE", papersize);
    const Environment conf("PAPERCONF", paperconfFile.isEmpty() ? QByteArray()
                                                                : QFile::encodeName(paperconfFile));
    if (paperconfFile.isEmpty() && papersize.isNull())
        return; // the system's own file would be read
    QCOMPARE(int(systempaper::defaultPaper().id()), paper);
}

void TestSaveAsPdf::dialogStartsInTheDocumentsFolder() {
    QTemporaryDir home;
    const Environment homeVariable("HOME", QFile::encodeName(home.path()));
    const Environment config("XDG_CONFIG_HOME", QByteArray());
    auto window = makeWindow();
    m_fixture->dialogs().messageAnswers = {MessageAnswer::Action, MessageAnswer::Action};
    test::press(*window, "cmdPrint");
    QVERIFY(QDir(home.path()).mkdir("Documents"));
    test::press(*window, "cmdPrint");

    const QList<FileDialogSettings>& asked = m_fixture->dialogs().saveRequests;
    QCOMPARE(asked.size(), 2);
    for (const FileDialogSettings& settings : asked) {
        QCOMPARE(settings.title, "Save Page as PDF");
        QCOMPARE(settings.filter, "PDF document (*.pdf)");
        QCOMPARE(settings.defaultSuffix, "pdf");
        QCOMPARE(settings.fileName, "Ionian (major) in C.pdf");
        QVERIFY(settings.confirmOverwrite);
    }
    // No documents folder: home.
    QCOMPARE(QDir(asked[0].folder).canonicalPath(), QDir(home.path()).canonicalPath());
    QCOMPARE(QDir(asked[1].folder).canonicalPath(),
             QDir(home.filePath("Documents")).canonicalPath());
    // Cancelled both times: nothing written.
    QCOMPARE(entries(home.path()), QStringList({".", "..", "Documents"}));
    QCOMPARE(entries(home.filePath("Documents")), QStringList({".", ".."}));
}

// The saved PDF is the sheet a printer on that paper is handed: rendered,
// pixel for pixel the same, and as every printed page must be.
void TestSaveAsPdf::savesThePagePrintersGet_data() {
    QTest::addColumn<QByteArray>("papername");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("scale"); // device pixels a page pixel at 1200 dpi
    QTest::newRow("A4") << QByteArray("a4") << int(QPageSize::A4) << 20;
    QTest::newRow("Letter") << QByteArray("Letter") << int(QPageSize::Letter) << 19;
}

void TestSaveAsPdf::savesThePagePrintersGet() {
    QFETCH(QByteArray, papername);
    QFETCH(int, paper);
    QFETCH(int, scale);
    const Environment papersize("PAPERSIZE", papername);
    QTemporaryDir out;
    const QString saved = out.filePath("Ionian (major) in C.pdf");
    auto window = makeWindow();
    m_fixture->dialogs().messageAnswers = {MessageAnswer::Action};
    m_fixture->dialogs().saveAnswers = {saved};
    test::press(*window, "cmdPrint");
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages.first().text.startsWith("No printer is available"));
    QCOMPARE(m_fixture->dialogs().messages.first().actionButton, kSaveAsPdf);
    QCOMPARE(m_fixture->dialogs().saveRequests.size(), 1);
    QCOMPARE(entries(out.path()), QStringList({".", "..", "Ionian (major) in C.pdf"}));
    QCOMPARE(test::pdfPageCount(saved), 1);

    // The same page printed on that paper.
    const QString printed = out.filePath("printed.pdf");
    test::PdfFilePrinter printer(printed, QPageSize::PageSizeId(paper));
    auto again = m_fixture->makeWindow({.printer = &printer});
    QVERIFY(again);
    test::setMask(*again, kMajor);
    test::control<QLabel>(*again, "lblPatName")->setText("Ionian (major)");
    test::control<QComboBox>(*again, "cboKey")->setEditText("C");
    test::press(*again, "cmdView");
    test::press(*again, "cmdPrint");
    QCOMPARE(printer.printCount(), 1);
    QCOMPARE(test::pdfPageSize(saved), test::pdfPageSize(printed));

    const double dpi = 1200.0 * 4 / scale;
    const QImage sheet = test::renderPdf(saved, dpi);
    QVERIFY(!sheet.isNull());
    QCOMPARE(sheet, test::renderPdf(printed, dpi));
    const test::PrintedPage page = test::readPrintedPage(*window, sheet, dpi);
    QVERIFY2(page.faults.isEmpty(), qPrintable(page.faults.join("; ")));
    QVERIFY(qAbs(page.enlargement - scale * 96 / 1200.0) < 0.005);
    const QString text = test::pdfText(saved);
    QVERIFY2(text.contains(QRegularExpression("C\\s+Ionian \\(major\\)\\s+Formula:\\s+1234567")),
             qPrintable(text));
    // Pictures stored losslessly, never smoothed.
    const QList<test::PdfImage> images = test::pdfImages(saved);
    QVERIFY(!images.isEmpty());
    for (const test::PdfImage& image : images) {
        QCOMPARE(image.encoding, "image");
        QVERIFY(!image.interpolated);
    }
}

void TestSaveAsPdf::okAndCancelWriteNothing_data() {
    QTest::addColumn<bool>("choosePdf");
    QTest::newRow("OK") << false;
    QTest::newRow("Save as PDF, then Cancel") << true;
}

void TestSaveAsPdf::okAndCancelWriteNothing() {
    QFETCH(bool, choosePdf);
    QTemporaryDir home;
    const Environment homeVariable("HOME", QFile::encodeName(home.path()));
    auto window = makeWindow();
    const QStringList working = entries(QDir::currentPath());
    if (choosePdf)
        m_fixture->dialogs().messageAnswers = {MessageAnswer::Action};
    test::press(*window, "cmdPrint");
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(m_fixture->dialogs().saveRequests.size(), choosePdf ? 1 : 0);
    QCOMPARE(entries(home.path()), QStringList({".", ".."}));
    QCOMPARE(entries(QDir::currentPath()), working);
}

void TestSaveAsPdf::failedSaveLeavesNoHalfFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << "readonlyfolder"
                                      << "you do not have permission to write in this folder";
    QTest::newRow("read-only file") << "readonlyfile"
                                    << "you do not have permission to change it";
    QTest::newRow("a folder in place of the file") << "folder"
                                                   << "it is a folder";
    QTest::newRow("no such folder") << "nofolder"
                                    << "its folder does not exist";
    QTest::newRow("full disk") << "full"
                               << "the disk is full";
}

void TestSaveAsPdf::failedSaveLeavesNoHalfFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QDir base(m_fixture->path());
    QVERIFY(base.mkdir("out"));
    const QString folder = base.filePath("out");
    std::unique_ptr<test::SmallDisk> disk;
    if (kind == "full") {
        disk = std::make_unique<test::SmallDisk>(folder, "size=8k");
        if (!disk->mounted())
            QSKIP("a full disk needs a small disk mounted, which only root may do");
    }
    const QByteArray previous = "an earlier page";
    QString target = folder + "/Ionian (major) in C.pdf";
    QVERIFY(test::writeFile(target, previous));
    const QString kept = target;
    if (kind == "folder") {
        target = folder + "/Page.pdf";
        QVERIFY(QDir(folder).mkdir("Page.pdf"));
    } else if (kind == "nofolder") {
        target = folder + "/nowhere/Page.pdf";
    }
    const bool asUser = kind == "readonlyfolder" || kind == "readonlyfile";
    if (kind == "readonlyfolder")
        target = folder + "/New.pdf";
    if (kind == "readonlyfile")
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    if (asUser) {
        // Root acts as nobody, for whom the folder is read-only; a user
        // enters and reads it, but may not write there.
        const bool root = ::geteuid() == 0;
        QVERIFY(QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                        QFileDevice::ExeOther |
                        (root ? QFileDevice::WriteOwner : QFileDevice::Permissions())));
        QVERIFY(QFile::setPermissions(m_fixture->path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
    }
    auto window = makeWindow();
    const QStringList before = entries(folder);
    m_fixture->dialogs().messageAnswers = {MessageAnswer::Action};
    m_fixture->dialogs().saveAnswers = {target};
    {
        std::optional<test::WithoutPrivileges> user;
        if (asUser) {
            user.emplace();
            if (!user->canReach(m_fixture->path()))
                QFAIL("root could not act as the user nobody, so the permission row proves nothing");
        }
        test::press(*window, "cmdPrint");
    }
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QList<Message>& messages = m_fixture->dialogs().messages;
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1].title, "Fretloom");
    QCOMPARE(messages[1].text, "The page was not saved as a PDF.");
    const QFileInfo file(target);
    QCOMPARE(messages[1].informativeText,
             QString::fromUtf8("Fretloom could not write \u201C%1\u201D in %2: %3.")
                 .arg(file.fileName(), file.absolutePath(), reason));
    QCOMPARE(messages[1].buttons, MessageButtons::Ok);
    QVERIFY(messages[1].actionButton.isEmpty());
    // Nothing half-written, the file already there untouched.
    QCOMPARE(entries(folder), before);
    QCOMPARE(test::readFile(kept), previous);
    if (kind == "folder")
        QVERIFY(QFileInfo(target).isDir());
}

// The sheet is made in the folder for temporary files first; without one,
// nothing is written and the box says where it could not be made.
void TestSaveAsPdf::noFolderForTheSpoolFile() {
    QTemporaryDir out;
    // A file where the folder should be: nobody, root included, makes a folder in it.
    const QString missing = out.filePath("not-a-folder");
    QVERIFY(test::writeFile(missing, "x"));
    const Environment tmpdir("TMPDIR", QFile::encodeName(missing));
    auto window = makeWindow();
    m_fixture->dialogs().messageAnswers = {MessageAnswer::Action};
    m_fixture->dialogs().saveAnswers = {out.filePath("Page.pdf")};
    test::press(*window, "cmdPrint");
    const QList<Message>& messages = m_fixture->dialogs().messages;
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1].text, "The page was not saved as a PDF.");
    QCOMPARE(messages[1].informativeText,
             QString("Fretloom could not make the PDF in the folder for temporary files, %1.")
                 .arg(missing));
    QCOMPARE(entries(out.path()), QStringList({".", "..", "not-a-folder"}));
}

QTEST_MAIN(TestSaveAsPdf)
#include "tst_saveaspdf.moc"
