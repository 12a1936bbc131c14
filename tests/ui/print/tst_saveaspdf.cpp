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
#include <QProcess>
#include <QPushButton>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>
#include <QVersionNumber>

#include <dlfcn.h>
#include <paper.h>
#include <unistd.h>

#include <limits>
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
// A PAPERCONF naming a file that is not there.
const QByteArray kNoSuchFile("(no such file)");

// A paper as a row names it: a standard size by its key, another by its size.
QString describe(const QPageSize& paper) {
    if (paper.id() != QPageSize::Custom)
        return paper.key();
    const QSizeF points = paper.size(QPageSize::Point);
    return QStringLiteral("%1 x %2 pt").arg(points.width()).arg(points.height());
}

// The version of the paper library this process uses, read from the name of
// the file it was loaded from ("libpaper.so.2.3.0"); null when that says none.
QVersionNumber libpaperVersion() {
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&paperinit), &library) == 0 || !library.dli_fname)
        return {};
    const QString prefix = QStringLiteral("libpaper.so.");
    const QString name =
        QFileInfo(QFileInfo(QFile::decodeName(library.dli_fname)).canonicalFilePath()).fileName();
    return name.startsWith(prefix) ? QVersionNumber::fromString(name.mid(prefix.size()))
                                   : QVersionNumber();
}

// Makes in `folder`, for LOCPATH, a locale called `name` that knows nothing
// but its paper, US Letter (216 x 279 mm, as glibc's locales give it).
// False when localedef could not make it.
bool makeLetterLocale(const QString& folder, const QByteArray& name) {
    if (!QDir().mkpath(folder) ||
        !test::writeFile(folder + "/letter.def",
                         "LC_PAPER\nheight 279\nwidth 216\nEND LC_PAPER\n") ||
        !test::writeFile(folder + "/space.map", "<code_set_name> SPACE\n<escape_char> /\nCHARMAP\n"
                                                "<U0020> /x20 SPACE\nEND CHARMAP\n"))
        return false;
    // Told to write what it can (-c): the other categories, left out, draw complaints.
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {"-c", "-i", folder + "/letter.def", "-f", folder + "/space.map",
                     folder + "/" + QString::fromLatin1(name)});
    localedef.waitForFinished(-1);
    return QFile::exists(folder + "/" + QString::fromLatin1(name) + "/LC_PAPER");
}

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
    void paperOfSize_data();
    void paperOfSize();
    void dialogStartsInTheDocumentsFolder();
    void savesThePagePrintersGet_data();
    void savesThePagePrintersGet();
    void okAndCancelWriteNothing_data();
    void okAndCancelWriteNothing();
    void failedSaveLeavesNoHalfFile_data();
    void failedSaveLeavesNoHalfFile();
    void savesWithoutAFolderForTemporaryFiles();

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

// The paper library names the paper from settings that differ between its
// releases: libpaper 1 (Debian 12) reads PAPERSIZE, else the file PAPERCONF
// names or /etc/papersize; libpaper 2 reads PAPERSIZE, then the user's own
// $XDG_CONFIG_HOME/papersize (up to 2.2, as in Debian 13: 2.3 reads no
// papersize file), then the locale's paper (LC_PAPER), and never PAPERCONF.
// Each row says what each release gives; every row sets all of them, so the
// machine's own settings never count.
void TestSaveAsPdf::systemPaper_data() {
    QTest::addColumn<QByteArray>("papersize"); // null: unset
    QTest::addColumn<QByteArray>("paperconf"); // the file PAPERCONF names; null: unset
    QTest::addColumn<QByteArray>("userFile");  // $XDG_CONFIG_HOME/papersize; null: none
    QTest::addColumn<QByteArray>("userSizes"); // $XDG_CONFIG_HOME/paperspecs; null: none
    QTest::addColumn<QByteArray>("locale");    // LC_PAPER: "C", or "letter", a locale on Letter
    QTest::addColumn<QString>("libpaper1");
    QTest::addColumn<QString>("libpaper2");
    const QByteArray none;
    const QByteArray c("C");
    QTest::newRow("PAPERSIZE") << QByteArray("a5") << none << none << none << c << "A5"
                               << "A5";
    QTest::newRow("PAPERSIZE in any letter case")
        << QByteArray("LETTER") << none << none << none << c << "Letter"
        << "Letter";
    QTest::newRow("PAPERSIZE before PAPERCONF")
        << QByteArray("a5") << QByteArray("letter\n") << none << none << c << "A5"
        << "A5";
    // Both releases take the empty name as the one named, and know no such paper.
    QTest::newRow("empty PAPERSIZE")
        << QByteArray("") << QByteArray("letter\n") << none << none << c << "A4"
        << "A4";
    QTest::newRow("unknown name") << QByteArray("foolscap") << none << none << none << c << "A4"
                                  << "A4";
    // libpaper 2 reads no PAPERCONF: the locale's paper, A4 in C, stands.
    QTest::newRow("PAPERCONF") << none << QByteArray("letter\n") << none << none << c << "Letter"
                               << "A4";
    QTest::newRow("PAPERCONF, comments and case")
        << none << QByteArray("# the paper\n  # more\n\n  Letter  a4\n") << none << none << c
        << "Letter"
        << "A4";
    // A file that names nothing leaves libpaper 1 with its own default, Letter.
    QTest::newRow("PAPERCONF naming no paper")
        << none << QByteArray("# a4\n") << none << none << c << "Letter"
        << "A4";
    QTest::newRow("PAPERCONF naming no file") << none << kNoSuchFile << none << none << c << "A4"
                                              << "A4";
    // Skipped where the library reads no papersize file of the user's.
    QTest::newRow("the user's own papersize file")
        << none << none << QByteArray("letter\n") << none << c << QString() << "Letter";
    // libpaper 1 knows no locale's paper: its file decides.
    QTest::newRow("the locale's paper")
        << none << QByteArray("legal\n") << none << none << QByteArray("letter") << "Legal"
        << "Letter";
    QTest::newRow("a size of the user's own")
        << QByteArray("card") << none << none << QByteArray("Card,300,500,pt\n") << c << "A4"
        << "300 x 500 pt";
}

void TestSaveAsPdf::systemPaper() {
    QFETCH(QByteArray, papersize);
    QFETCH(QByteArray, paperconf);
    QFETCH(QByteArray, userFile);
    QFETCH(QByteArray, userSizes);
    QFETCH(QByteArray, locale);
    QFETCH(QString, libpaper1);
    QFETCH(QString, libpaper2);
    const QVersionNumber libpaper = libpaperVersion();
    QVERIFY2(!libpaper.isNull(), "the loaded libpaper's version is not in its file name");
    if (!userFile.isNull() && libpaper.majorVersion() < 2)
        QSKIP("libpaper 1 reads no papersize file of the user's");
    if (!userFile.isNull() && libpaper >= QVersionNumber(2, 3))
        QSKIP("libpaper 2.3 and later read no papersize file at all, the locale's paper "
              "taking their place");

    QTemporaryDir dir;
    const QString config = dir.filePath("config");
    QVERIFY(QDir(dir.path()).mkdir("config"));
    if (!userFile.isNull())
        QVERIFY(test::writeFile(config + "/papersize", userFile));
    if (!userSizes.isNull())
        QVERIFY(test::writeFile(config + "/paperspecs", userSizes));
    QString paperconfFile;
    if (paperconf == kNoSuchFile)
        paperconfFile = dir.filePath("missing");
    else if (!paperconf.isNull())
        QVERIFY(test::writeFile(paperconfFile = dir.filePath("paperconf"), paperconf));
    const QString locales = dir.filePath("locales");
    if (locale != "C" && !makeLetterLocale(locales, locale))
        QSKIP("localedef could not make a locale on Letter paper");

    const Environment size("PAPERSIZE", papersize);
    const Environment conf("PAPERCONF", paperconfFile.isEmpty() ? QByteArray()
                                                                : QFile::encodeName(paperconfFile));
    const Environment configHome("XDG_CONFIG_HOME", QFile::encodeName(config));
    const Environment all("LC_ALL", QByteArray());
    const Environment paperLocale("LC_PAPER", locale);
    const Environment localePath("LOCPATH", QFile::encodeName(locales));
    QCOMPARE(describe(systempaper::defaultPaper()),
             libpaper.majorVersion() < 2 ? libpaper1 : libpaper2);
}

// Sizes in PostScript points, as the paper library gives them.
void TestSaveAsPdf::paperOfSize_data() {
    QTest::addColumn<QSizeF>("points");
    QTest::addColumn<QString>("paper");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("A4") << QSizeF(595.276, 841.89) << "A4";
    QTest::newRow("A4 across") << QSizeF(841.89, 595.276) << "A4";
    QTest::newRow("Letter") << QSizeF(612, 792) << "Letter";
    QTest::newRow("Legal") << QSizeF(612, 1008) << "Legal";
    QTest::newRow("Half Letter") << QSizeF(396, 612) << "Statement";
    QTest::newRow("a size of its own") << QSizeF(300, 500) << "300 x 500 pt";
    QTest::newRow("a size of its own, across") << QSizeF(500, 300) << "300 x 500 pt";
    QTest::newRow("the largest PDF page") << QSizeF(14400, 14400) << "14400 x 14400 pt";
    QTest::newRow("larger than a PDF page") << QSizeF(14401, 20000) << "A4";
    QTest::newRow("no room inside the margins") << QSizeF(72, 792) << "A4";
    QTest::newRow("no size") << QSizeF(0, 0) << "A4";
    QTest::newRow("negative") << QSizeF(-612, -792) << "A4";
    QTest::newRow("not a number") << QSizeF(nan, 792) << "A4";
}

void TestSaveAsPdf::paperOfSize() {
    QFETCH(QSizeF, points);
    QFETCH(QString, paper);
    QCOMPARE(describe(systempaper::paperOfSize(points)), paper);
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
                QFAIL(
                    "root could not act as the user nobody, so the permission row proves nothing");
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

// The sheet is made in memory: without a folder for temporary files the page
// is saved all the same.
void TestSaveAsPdf::savesWithoutAFolderForTemporaryFiles() {
    QTemporaryDir out;
    // A file where the folder should be: nobody, root included, makes a folder in it.
    const QString missing = out.filePath("not-a-folder");
    QVERIFY(test::writeFile(missing, "x"));
    const Environment tmpdir("TMPDIR", QFile::encodeName(missing));
    auto window = makeWindow();
    m_fixture->dialogs().messageAnswers = {MessageAnswer::Action};
    const QString saved = out.filePath("Page.pdf");
    m_fixture->dialogs().saveAnswers = {saved};
    test::press(*window, "cmdPrint");
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"Page.pdf", "not-a-folder"}));
    QCOMPARE(test::pdfPageCount(saved), 1);
}

QTEST_MAIN(TestSaveAsPdf)
#include "tst_saveaspdf.moc"
