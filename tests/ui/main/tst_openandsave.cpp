// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "io/AtomicSave.h"
#include "support/MainWindowFixture.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"
#include "support/WithoutPrivileges.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/PictureCell.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fretloom;
using fretloom::test::bytes;

namespace {

using fretloom::test::readFile;
using fretloom::test::WithoutPrivileges;
using fretloom::test::writeFile;

// Drives the main window's Open and Save buttons with scripted dialog answers and checks the
// pattern, the name label, the recorded message boxes and the files on disk. A test builds a
// window from the fixture, gives it a known pattern, clicks through clickOpen or clickSave, then
// compares the outcome with what stood before the click. Failure cases come from real files,
// links, permissions and small disks where the system allows it, and otherwise from errors
// injected into the save. The resource limit, the injected error and the dropped privileges act
// beyond one window, so objects with a limited lifetime hold them and are released before the
// results are checked.
const QString kMajor = QStringLiteral("101011010101");
// Exactly 24 characters, the longest name a pattern file gives back: 7 for "Altered", 1 space, 6
// for "(super", 1 space, 8 for "Locrian)" and 1 for the final mark. Changing its length breaks the
// rows that test the cut.
const QString kName24 = QStringLiteral("Altered (super Locrian)!");

// Lists the picture names in a fixed order, cells 1 to 177 and then slots 1 to 12, so comparing
// two lists shows whether anything was redrawn between the calls. A missing Imagep widget would
// crash here, as the result of findChild is used unchecked.
QStringList pictures(const MainWindow& window) {
    QStringList names;
    for (int cell = 1; cell <= 177; ++cell)
        names << window.fretboardCell(cell)->pictureName();
    for (int slot = 1; slot <= 12; ++slot)
        names
            << window.findChild<PictureCell*>(QStringLiteral("Imagep%1").arg(slot))->pictureName();
    return names;
}

// Note cells that show any pattern note, root or not.
QList<int> cellsInPattern(const MainWindow& window) {
    QList<int> cells;
    for (int cell = 1; cell <= 150; ++cell)
        if (window.fretboardCell(cell)->pictureName() != QLatin1String("space.bmp"))
            cells << cell;
    return cells;
}

// With the variable unset this gives "/patterns", so the tests that use presets need
// FRETLOOM_BUILD_DIR in their environment.
QString presetsFolder() {
    return qEnvironmentVariable("FRETLOOM_BUILD_DIR") + "/patterns";
}

// Files may not grow past `limit` bytes while it lives: writes fail as on a full disk.
class FileSizeLimit {
  public:
    // SIGXFSZ ends the process by default; once it is ignored, a write past the limit returns an
    // error instead, which is what the save has to handle. Just the soft limit is lowered, because
    // a process without privileges can raise that again but not a lowered hard limit.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit reduced = m_previous;
        reduced.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &reduced);
    }
    // The limit goes back up before the signal handler returns, so no write can meet the reduced
    // limit while the signal is deadly again. The limit covers the whole process, so the object
    // should live no longer than the save under test.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

  private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// While it lives, the step of every save fails as if the system had refused it.
class InjectedFailure {
  public:
    // The setting is kept in atomicsave, not in this object. That is why copying is deleted: the
    // destructor of a copy would end the injection while the first object was still alive.
    InjectedFailure(FileFailure::Reason step, int error) {
        atomicsave::failStepForTesting(step, error);
    }
    ~InjectedFailure() { atomicsave::failStepForTesting(FileFailure::Reason::Write, 0); }
    InjectedFailure(const InjectedFailure&) = delete;
    InjectedFailure& operator=(const InjectedFailure&) = delete;
};

// Hidden brings in dot files such as a save's temporary file, and System brings in pipes and links
// that lead nowhere, like those of the loop rows. Without these flags a stray entry could go
// unnoticed when the lists before and after are compared.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
}

// The informative text of a failure's message box.
QString explanation(const QString& verb, const QString& path, const QString& reason) {
    const QFileInfo file(path);
    // The arg() call with several strings fills all places in one pass, so a "%1" inside a path is
    // not replaced again. For a missing /tmp/t/Missing.pat and the verb "open" the text names
    // Missing.pat, then /tmp/t, then the reason.
    return QString::fromUtf8("Fretloom could not %1 \u201C%2\u201D in %3: %4.")
        .arg(verb, file.fileName(), file.absolutePath(), reason);
}

// The system's wording depends on the platform and the locale, so the expected text is built from
// strerror() at run time rather than written out.
QString unknownCause(int error) {
    return QString::fromUtf8("the cause is not one Fretloom knows; the system says \u201C%1\u201D")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot ending in _data
// fills the table for the test of the same name, and init() and cleanup() run around every row.
// The helpers sit in a plain private section so that they are not taken for tests.
class TestOpenAndSave : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void dialogSettings();
    void openSetsNameMaskAndLabelInThatOrder();
    void openDrawsNothingUntilView();
    void cancelChangesNothing();
    void openFiles_data();
    void openFiles();
    void openHugeFileReadsOnlyItsStart();
    void openFailures_data();
    void openFailures();
    void saveWrites_data();
    void saveWrites();
    void presetsSaveBackByteForByte();
    void saveReplacesWithoutQuestion();
    void saveClearsLeftoversOfKilledSaves();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
    void unsyncedFolderFailsTheSave();

  private:
    std::unique_ptr<MainWindow> makeWindow();
    QString path(const QString& name) const { return m_fixture->filePath(name); }
    void clickOpen(MainWindow& window, const QString& answer);
    void clickSave(MainWindow& window, const QString& answer);
    void setPattern(MainWindow& window, const QString& mask, const QString& name);
    void verifyOneMessage(const QString& text, const QString& informativeText);

    // Empty between tests: init() fills it and cleanup() destroys it, so files, dialog answers and
    // recorded messages do not carry over from one row to the next. A window is a local of its
    // test and so is gone before cleanup() takes the fixture away.
    std::optional<test::MainWindowFixture> m_fixture;
};

void TestOpenAndSave::init() {
    m_fixture.emplace();
}

void TestOpenAndSave::cleanup() {
    m_fixture.reset();
}

std::unique_ptr<MainWindow> TestOpenAndSave::makeWindow() {
    return m_fixture->makeWindow();
}

// The answer must be in place before the click, since the dialog is asked for while the click is
// handled. An empty string stands for a cancelled dialog. Recorded messages are not cleared here,
// so a later check covers all clicks of the test so far.
void TestOpenAndSave::clickOpen(MainWindow& window, const QString& answer) {
    m_fixture->dialogs().openAnswers = QStringList{answer};
    QTest::mouseClick(window.findChild<QPushButton*>("cmdOpen"), Qt::LeftButton);
}

void TestOpenAndSave::clickSave(MainWindow& window, const QString& answer) {
    m_fixture->dialogs().saveAnswers = QStringList{answer};
    QTest::mouseClick(window.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
}

void TestOpenAndSave::setPattern(MainWindow& window, const QString& mask, const QString& name) {
    test::setMask(window, mask);
    test::setName(window, name);
    // The label does not follow the name by itself, so it is set here too. Tests rely on the two
    // being separate: one sees the new name beside the old label, another changes the name alone
    // and expects the label to stay.
    test::control<QLabel>(window, "lblPatName")->setText(name);
}

void TestOpenAndSave::verifyOneMessage(const QString& text, const QString& informativeText) {
    // The count is checked first because a failed QCOMPARE returns, which keeps messages[0] from
    // being read in an empty list. It returns from this helper alone: the calling test goes on to
    // its next check, although it is already marked as failed.
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(m_fixture->dialogs().messages[0].text, text);
    QCOMPARE(m_fixture->dialogs().messages[0].informativeText, informativeText);
    QCOMPARE(m_fixture->dialogs().messages[0].title, "Text editor");
    QCOMPARE(m_fixture->dialogs().messages[0].buttons, MessageButtons::OkCancel);
}

void TestOpenAndSave::dialogSettings() {
    auto window = makeWindow();
    QVERIFY(window);
    // Cancelling both dialogs is enough here, as the request is recorded whatever the answer is,
    // and no file is needed.
    clickOpen(*window, QString());
    clickSave(*window, QString());

    QCOMPARE(m_fixture->dialogs().openRequests.size(), 1);
    QCOMPARE(m_fixture->dialogs().openRequests[0].title, "Open Pattern");
    QCOMPARE(m_fixture->dialogs().openRequests[0].filter, "Fretloom File (*.pat)");
    QCOMPARE(m_fixture->dialogs().openRequests[0].defaultSuffix, "pat");
    QCOMPARE(m_fixture->dialogs().saveRequests.size(), 1);
    QCOMPARE(m_fixture->dialogs().saveRequests[0].title, "Save As");
    QCOMPARE(m_fixture->dialogs().saveRequests[0].filter, "Fretloom File (*.pat)");
    QCOMPARE(m_fixture->dialogs().saveRequests[0].defaultSuffix, "pat");
}

void TestOpenAndSave::openSetsNameMaskAndLabelInThatOrder() {
    auto window = makeWindow();
    QVERIFY(window);
    setPattern(*window, "100000000000", "Old");
    QVERIFY(writeFile(path("Dorian.pat"), "101101010110Dorian\r\n"));

    // What the pattern and the label hold at the moment the pattern changes.
    QStringList seen;
    // The slot runs directly inside the emit, so it sees the state between setting the pattern and
    // updating the label. Reading the values after the click could not show that order.
    connect(window.get(), &MainWindow::patternChanged, this, [&] {
        seen << "pattern set; mask=" + window->pattern().mask + " name=" + window->pattern().name +
                    " label=" + test::control<QLabel>(*window, "lblPatName")->text();
    });
    clickOpen(*window, path("Dorian.pat"));

    // One entry proves that the signal came once for the whole file, with mask and name both in
    // place, and not once for each of them. The label still reads "Old" at that point.
    QCOMPARE(seen, (QStringList{"pattern set; mask=101101010110 name=Dorian label=Old"}));
    QCOMPARE(window->pattern().mask, "101101010110");
    QCOMPARE(window->pattern().name, "Dorian");
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Dorian");
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestOpenAndSave::openDrawsNothingUntilView() {
    auto window = makeWindow();
    QVERIFY(window);
    auto* view = window->findChild<QPushButton*>("cmdView");
    // The first half draws C major as the reference; the lists taken from it are compared twice,
    // after merely opening another preset and after viewing that preset in A.
    clickOpen(*window, presetsFolder() + "/Ionian.pat");
    test::control<QComboBox>(*window, "cboKey")->setCurrentText("C");
    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1234567");
    const QStringList majorInC = pictures(*window);
    const QList<int> majorCells = cellsInPattern(*window);

    clickOpen(*window, presetsFolder() + "/Aeolian.pat");
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Aeolian (natural minor)");
    // The label already names the new pattern, yet the fretboard, formula, key and display option
    // are still those of the last view.
    QCOMPARE(pictures(*window), majorInC);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1234567");
    QCOMPARE(test::control<QComboBox>(*window, "cboKey")->currentText(), "C");
    QVERIFY(test::control<QRadioButton>(*window, "optDots")->isChecked());

    // Formula 1 2 b3 4 5 b6 b7 lies 0, 2, 3, 5, 7, 8 and 10 semitones above the root. From A that
    // is A B C D E F G, the notes of C major, so the same cells must be filled.
    test::control<QComboBox>(*window, "cboKey")->setCurrentText("A");
    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "12b345b6b7");
    // A minor sounds the notes of C major; only the root moves.
    QCOMPARE(cellsInPattern(*window), majorCells);
    // The same cells are filled, but the root is marked on A instead of C, so the pictures must
    // differ. This also proves that the second click on View really redrew the board.
    QVERIFY(pictures(*window) != majorInC);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestOpenAndSave::cancelChangesNothing() {
    auto window = makeWindow();
    QVERIFY(window);
    setPattern(*window, kMajor, "Mine");
    // Taken before the clicks, with hidden files, so that a cancelled save that left even a
    // temporary file would show.
    const QStringList before = QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden);

    clickOpen(*window, QString());
    clickSave(*window, QString());

    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(window->pattern().name, "Mine");
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Mine");
    QCOMPARE(QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

// The rows fix how a file is read: the first 12 characters are the mask, up to 24 more are the
// name, and a closing CR LF is dropped. Short or empty content is no error and gives short or
// empty fields.
void TestOpenAndSave::openFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");

    QTest::newRow("mask and name") << QByteArray("101011010101Ionian\r\n") << kMajor << "Ionian";
    QTest::newRow("mask only") << QByteArray("101011010101\r\n") << kMajor << "";
    QTest::newRow("4 characters") << QByteArray("1010\r\n") << "1010"
                                  << "";
    QTest::newRow("empty pattern") << QByteArray("\r\n") << ""
                                   << "";
    QTest::newRow("empty file") << QByteArray() << ""
                                << "";
    QTest::newRow("24-character name")
        << (kMajor + kName24 + "\r\n").toLatin1() << kMajor << kName24;
    // Reading stops after 12 + 24 = 36 characters, so "and more" is lost without a message.
    QTest::newRow("long name cut")
        << (kMajor + kName24 + "and more\r\n").toLatin1() << kMajor << kName24;
    // Only the pair CR LF ends the line; a single LF counts as a character of the name, which
    // becomes 7 characters long.
    QTest::newRow("bare LF") << QByteArray("101011010101Dorian\n") << kMajor << "Dorian\n";
    // The mask is taken by position and not checked for 0 and 1: "1x0-Blues!!!" is 12 characters,
    // so the name starts right after it.
    QTest::newRow("odd mask") << QByteArray("1x0-Blues!!!Name\r\n") << "1x0-Blues!!!"
                              << "Name";
    // In Windows-1252 the bytes E9, 96 and 80 are an accented e, an en dash and the euro sign.
    // Reading them as Latin-1 would turn the last two into control characters, and as UTF-8 they
    // are not valid.
    QTest::newRow("Windows-1252") << kMajor.toLatin1() + bytes("Caf\xE9 \x96 \x80\r\n") << kMajor
                                  << QString::fromUtf8("Caf\u00E9 \u2013 \u20AC");
    QTest::newRow("markup stays text")
        << QByteArray("101011010101<b>x</b>\r\n") << kMajor << "<b>x</b>";
}

void TestOpenAndSave::openFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QString, mask);
    QFETCH(QString, name);
    auto window = makeWindow();
    QVERIFY(window);
    // The window starts with values that no row expects, so a row with an empty mask or name fails
    // if opening simply left the old ones.
    setPattern(*window, "111111111111", "Old");
    QVERIFY(writeFile(path("In.pat"), content));

    clickOpen(*window, path("In.pat"));

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(window->pattern().mask, mask);
    QCOMPARE(window->pattern().name, name);
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), name);
    // A QLabel guesses the format of its text by default and would show "<b>x</b>" as a bold x, so
    // plain text has to be set.
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->textFormat(), Qt::PlainText);
}

void TestOpenAndSave::openHugeFileReadsOnlyItsStart() {
    auto window = makeWindow();
    QVERIFY(window);
    QFile huge(path("Huge.pat"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // 12 characters of mask, 6 of name and 2 for CR LF make 20 bytes; what follows up to the new
    // size reads as zeros.
    QCOMPARE(huge.write("101011010101Ionian\r\n"), 20);
    // 8 GiB, mostly a hole: reading it whole would exhaust memory or time.
    QVERIFY(huge.resize(qint64(8) << 30));
    // Closing flushes the written bytes, so the window finds them when it opens the file by name.
    huge.close();

    clickOpen(*window, huge.fileName());

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(window->pattern().name, "Ionian");
}

void TestOpenAndSave::openFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString special = "it is a device, a pipe or a socket, not a pattern file";
    QTest::newRow("missing file") << "missing"
                                  << "there is no such file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a pattern file";
    QTest::newRow("endless device") << "device" << special;
    QTest::newRow("pipe") << "pipe" << special;
    QTest::newRow("unreadable file") << "unreadable"
                                     << "you do not have permission to read it";
    QTest::newRow("link loop") << "loop"
                               << "its symbolic links lead round in a circle";
    QTest::newRow("path through a file") << "throughfile"
                                         << "a part of its folder path is not a folder";
}

void TestOpenAndSave::openFailures() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    auto window = makeWindow();
    QVERIFY(window);
    setPattern(*window, kMajor, "Kept");
    // Kept.pat is written for every row, because two rows use it as the target or as part of the
    // path, and the others show that an unrelated file is left alone.
    const QByteArray kept = "101011010101Locked\r\n";
    QVERIFY(writeFile(path("Kept.pat"), kept));

    QString target = path("Missing.pat");
    if (kind == "folder") {
        target = path("Folder.pat");
        QVERIFY(QDir(m_fixture->path()).mkdir("Folder.pat"));
    } else if (kind == "device") {
        // This device never reports an end of file, so it must be refused by its type before
        // anything tries to read it to the end.
        target = "/dev/zero";
    } else if (kind == "pipe") {
        // Reading a pipe nobody writes to would wait forever.
        target = path("Pipe.pat");
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == "unreadable") {
        target = path("Kept.pat");
        // Just the write bit is left on the file, so its owner cannot read it. The folder gets the
        // execute bit for others, which lets the user nobody pass through it to the file when root
        // runs the test.
        QVERIFY(QFile::setPermissions(target, QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(m_fixture->path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
    } else if (kind == "loop") {
        target = path("Loop.pat");
        // Two links that point at each other: Loop.pat leads to Round.pat and back again, so
        // following them never reaches a file.
        QVERIFY(QFile::link(path("Round.pat"), target));
        QVERIFY(QFile::link(target, path("Round.pat")));
    } else if (kind == "throughfile") {
        target = path("Kept.pat/Inner.pat");
    }
    // Taken after the row's own files, links or pipe exist, so that any difference later comes
    // from the click.
    const QStringList before = entries(m_fixture->path());
    {
        // Root may read files whatever their permissions say, so the unreadable row gives up
        // privileges for the click alone. The block ends before the checks, which need the rights
        // of the test again.
        std::optional<WithoutPrivileges> user;
        if (kind == "unreadable") {
            user.emplace();
            QVERIFY2(user->canReach(m_fixture->path()),
                     "root could not act as the user nobody in the test's folder");
        }
        clickOpen(*window, target);
    }
    // Gives back the read permission, without which an ordinary user could not compare the content
    // of Kept.pat below.
    QFile::setPermissions(path("Kept.pat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    verifyOneMessage("Error opening file", explanation("open", target, reason));
    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(window->pattern().name, "Kept");
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Kept");
    QCOMPARE(entries(m_fixture->path()), before);
    QCOMPARE(readFile(path("Kept.pat")), kept);
}

void TestOpenAndSave::saveWrites_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

    // The sizes count the line end: 12 + 6 + 2 = 20 bytes here, and an empty pattern is just the 2
    // bytes of CR LF.
    QTest::newRow("major, 20 bytes") << kMajor << "Ionian" << QByteArray("101011010101Ionian\r\n");
    QTest::newRow("empty pattern, 2 bytes") << ""
                                            << "" << QByteArray("\r\n");
    QTest::newRow("24-character name")
        << kMajor << kName24 << (kMajor + kName24 + "\r\n").toLatin1();
    QTest::newRow("non-ASCII name") << kMajor << QString::fromUtf8("Caf\u00E9 \u2013 \u20AC")
                                    << kMajor.toLatin1() + bytes("Caf\xE9 \x96 \x80\r\n");
    QTest::newRow("markup name") << kMajor << "<b>x</b>" << QByteArray("101011010101<b>x</b>\r\n");
}

void TestOpenAndSave::saveWrites() {
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    auto window = makeWindow();
    QVERIFY(window);
    setPattern(*window, mask, name);
    const QStringList before = pictures(*window);

    clickSave(*window, path("Out.pat"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(readFile(path("Out.pat")), content);
    QCOMPARE(pictures(*window), before);

    // A different pattern is put in between, so the values after reopening must come from the file
    // and not from what the window still held.
    setPattern(*window, "000000000001", "Other");
    clickOpen(*window, path("Out.pat"));
    QCOMPARE(window->pattern().mask, mask);
    QCOMPARE(window->pattern().name, name);
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), name);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestOpenAndSave::presetsSaveBackByteForByte() {
    auto window = makeWindow();
    QVERIFY(window);
    const QDir presets(presetsFolder());
    const QStringList files = presets.entryList({"*.pat"}, QDir::Files);
    // Guards against a wrong presets folder: with an empty list the loop would run zero times and
    // the test would pass without checking anything.
    QVERIFY(files.contains("Ionian.pat"));
    for (const QString& file : files) {
        clickOpen(*window, presets.filePath(file));
        // The copy goes to the fixture's folder, so the presets themselves are not written. One
        // window serves all files, which also shows that nothing of one preset lingers in the
        // next.
        clickSave(*window, path(file));
        QCOMPARE(readFile(path(file)), readFile(presets.filePath(file)));
    }
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestOpenAndSave::saveReplacesWithoutQuestion() {
    auto window = makeWindow();
    QVERIFY(window);
    // The old content is 38 bytes and the new one 12 + 16 + 2 = 30, so a save that wrote over the
    // start without shortening the file would leave a visible tail.
    QVERIFY(writeFile(path("Mine.pat"), (kMajor + kName24 + "\r\n").toLatin1()));
    const QStringList before = QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden);
    setPattern(*window, "100101010010", "Minor pentatonic");

    clickSave(*window, path("Mine.pat"));

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(readFile(path("Mine.pat")), QByteArray("100101010010Minor pentatonic\r\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

// A save killed between writing and renaming leaves its temporary file; the
// next save in that folder removes it, however new, unless a save still
// running (here in another window of the user) holds it.
void TestOpenAndSave::saveClearsLeftoversOfKilledSaves() {
    auto window = makeWindow();
    QVERIFY(window);
    // These are leftovers of saves to Mine.pat, while the click below saves Out.pat: the clearing
    // goes by folder, not by target name. The lookalike lacks the leading dot and the
    // "fretloom-save" part, so it must stay.
    const QString old = ".Mine.pat.fretloom-save-Ab12Cd";
    const QString recent = ".Mine.pat.fretloom-save-Ef34Gh";
    const QString running = ".Mine.pat.fretloom-save-Mn78Op";
    const QString lookalike = "Mine.pat.Ij56Kl";
    for (const QString& name : {old, recent, running, lookalike}) {
        QVERIFY(writeFile(path(name), "101011010101Ionian\r\n"));
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The held file is as old as the first leftover, 48 hours, and the recent one has no age
        // at all. So the lock decides what stays, not the time.
        const int hours = name == recent ? 0 : 48;
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600 * hours),
                                 QFileDevice::FileModificationTime));
    }
    QFile held(path(running));
    QVERIFY(held.open(QIODevice::ReadOnly));
    // A flock lock belongs to one opening of the file, so the save's own opening of it meets the
    // lock even within this process. LOCK_NB makes the test fail instead of wait if the lock is
    // taken. The file must stay open until the save is over, since closing it gives up the lock.
    QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    const QStringList before = QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden);
    setPattern(*window, kMajor, "Ionian");

    clickSave(*window, path("Out.pat"));

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QStringList expected = before;
    expected.removeOne(old);
    expected.removeOne(recent);
    expected << "Out.pat";
    // Both lists are sorted the same way before comparing, because Out.pat was added at the end
    // and QDir orders names by its own rules.
    expected.sort();
    QStringList after = QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden);
    after.sort();
    QCOMPARE(after, expected);
}

void TestOpenAndSave::failedSaveKeepsPreviousFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << "full"
                               << "the disk is full";
    // A disk without a free inode reports the same error as one without free space, so both rows
    // expect the same words.
    QTest::newRow("no room for another file") << "noinodes"
                                              << "the disk is full";
    QTest::newRow("read-only disk") << "readonlydisk"
                                    << "the disk can only be read, not written";
    QTest::newRow("file size limit") << "sizelimit"
                                     << "the file would be larger than this computer allows";
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("no such folder") << "nofolder"
                                    << "its folder does not exist";
    QTest::newRow("path through a file") << "throughfile"
                                         << "a part of its folder path is not a folder";
    QTest::newRow("device") << "device"
                            << "it is a device, a pipe or a socket, not an ordinary file";
    QTest::newRow("link loop") << "loop"
                               << "its symbolic links lead round in a circle";
    QTest::newRow("name without a byte")
        << "unencodable"
        << "the pattern's name holds a character that a pattern file cannot store";
    QTest::newRow("read-only file") << "readonlyfile"
                                    << "you do not have permission to change it";
    QTest::newRow("read-only folder") << "readonlyfolder"
                                      << "you do not have permission to write in this folder";
    QTest::newRow("unknown cause") << "unknown" << unknownCause(EPROTO);
}

void TestOpenAndSave::failedSaveKeepsPreviousFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    auto window = makeWindow();
    QVERIFY(window);
    const QByteArray previous = "101101011010Aeolian (natural minor)\r\n";
    setPattern(*window, kMajor, "Ionian (major)");
    // These start empty and are filled by the rows that need them. If a check returns early, their
    // destructors still lift the size limit and end the injected failure, so later rows are not
    // affected.
    std::unique_ptr<FileSizeLimit> limit;
    std::unique_ptr<test::SmallDisk> disk;
    std::unique_ptr<InjectedFailure> injected;

    // The folder that must stay as it was: the test's own or a small disk.
    QString folder = m_fixture->path();
    const bool onSmallDisk = kind == "full" || kind == "noinodes" || kind == "readonlydisk";
    if (onSmallDisk) {
        folder = path("disk");
        QVERIFY(QDir(m_fixture->path()).mkdir("disk"));
        // One page for the file already there; no inode beside it.
        disk = std::make_unique<test::SmallDisk>(folder, kind == "full" ? "size=4k" : "nr_inodes=2");
    }
    const QString kept = folder + "/Kept.pat";
    // Written after the mount, so the file lies on the small disk when there is one, and before
    // that disk is made read-only. Without a mount it lands in the plain folder "disk".
    QVERIFY(writeFile(kept, previous));
    QString target = kept;

    if (onSmallDisk && disk->mounted()) {
        if (kind == "readonlydisk")
            QVERIFY(disk->makeReadOnly());
    } else if (onSmallDisk) {
        qInfo("No small disk can be mounted here (that needs root): the system's error is "
              "injected where the save meets it.");
        using Reason = FileFailure::Reason;
        // Each error is set at the step where the real disk would give it: no space while writing
        // data, no inode while creating the new file, and a read-only disk when the target is to
        // be changed.
        injected = kind == "full"       ? std::make_unique<InjectedFailure>(Reason::Write, ENOSPC)
                   : kind == "noinodes" ? std::make_unique<InjectedFailure>(Reason::Create, ENOSPC)
                                        : std::make_unique<InjectedFailure>(Reason::Change, EROFS);
    } else if (kind == "sizelimit") {
        // Room for a few bytes, not for the new pattern.
        limit = std::make_unique<FileSizeLimit>(8);
    } else if (kind == "folder") {
        target = path("Folder.pat");
        QVERIFY(QDir(m_fixture->path()).mkdir("Folder.pat"));
    } else if (kind == "nofolder") {
        target = path("nowhere/New.pat");
    } else if (kind == "throughfile") {
        target = path("Kept.pat/New.pat");
    } else if (kind == "device") {
        // Writing to this device fails as on a full disk, but the row expects the message about
        // devices. So the type of the target must be noticed before any data is written.
        target = "/dev/full";
    } else if (kind == "loop") {
        target = path("Loop.pat");
        QVERIFY(QFile::link(path("Round.pat"), target));
        QVERIFY(QFile::link(target, path("Round.pat")));
    } else if (kind == "unencodable") {
        // Windows-1252 has no byte for the Greek capital omega. Just the name changes here; the
        // label keeps "Ionian (major)", which the check at the end expects in every row.
        test::setName(*window, QString::fromUtf8("\u03A9mega"));
    } else if (kind == "readonlyfile") {
        // For an ordinary user the folder stays writable in this row, so the system would allow a
        // rename over the file. The save has to respect the permission of the file itself.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
    } else if (kind == "readonlyfolder") {
        target = path("New.pat");
    } else if (kind == "unknown") {
        injected = std::make_unique<InjectedFailure>(FileFailure::Reason::Write, EPROTO);
    }
    const bool asUser = kind == "readonlyfile" || kind == "readonlyfolder";
    if (asUser) {
        // Root acts as nobody, for whom the folder is read-only; a user reads
        // and enters it but may not write there.
        const bool root = ::geteuid() == 0;
        // As octal modes the folder gets 0501 when an ordinary user runs the read-only folder row,
        // and 0701 otherwise. With 0701 the user nobody can pass through but not write, while the
        // owner keeps full access.
        QVERIFY(QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther |
                        (root || kind == "readonlyfile" ? QFileDevice::WriteOwner
                                                        : QFileDevice::Permissions())));
    }
    const QStringList before = entries(folder);
    {
        std::optional<WithoutPrivileges> user;
        if (asUser) {
            user.emplace();
            QVERIFY2(user->canReach(folder),
                     "root could not act as the user nobody in the test's folder");
        }
        clickSave(*window, target);
    }
    // Lifted before the checks, since the limit and the injected error hold for the whole process
    // and not just for the save.
    limit.reset();
    injected.reset();
    // The owner needs write permission on the folder again so that its files can be removed
    // afterwards.
    QFile::setPermissions(m_fixture->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    verifyOneMessage("Error saving file", explanation("write", target, reason));
    // The heart of the test: whatever went wrong, the earlier file still has its old bytes and the
    // folder has neither lost an entry nor gained a temporary file.
    QCOMPARE(readFile(kept), previous);
    QCOMPARE(entries(folder), before);
    // The pattern's name is left out of these checks because the "unencodable" row changes it on
    // purpose.
    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Ionian (major)");
    // With enough rights, a rename over the path would succeed and leave an ordinary file in place
    // of the device.
    if (kind == "device")
        QVERIFY(!QFileInfo("/dev/full").isFile());
    if (kind == "folder")
        QVERIFY(QFileInfo(target).isDir());
    if (kind == "loop") {
        // The link must survive as a link with its old target; a save that renamed over it would
        // have put a file there.
        QVERIFY(QFileInfo(target).isSymLink());
        QCOMPARE(QFileInfo(target).symLinkTarget(), path("Round.pat"));
    }
}

// The new file is in place, but a folder that could not be synced may lose it
// in a power cut: the user is told, as for any failed save, and no temporary
// file is left.
void TestOpenAndSave::unsyncedFolderFailsTheSave() {
    auto window = makeWindow();
    QVERIFY(window);
    setPattern(*window, kMajor, "Ionian");
    QVERIFY(writeFile(path("Kept.pat"), "101101011010Aeolian\r\n"));
    const QStringList before = entries(m_fixture->path());
    {
        // The block ends the injection right after the click. The error strikes after the rename,
        // which is why the new content is expected below, unlike in the other failure tests.
        InjectedFailure injected(FileFailure::Reason::SyncFolder, EIO);
        clickSave(*window, path("Kept.pat"));
    }
    verifyOneMessage("Error saving file", explanation("write", path("Kept.pat"),
                                                      "the disk reported a read or write error"));
    QCOMPARE(readFile(path("Kept.pat")), QByteArray("101011010101Ionian\r\n"));
    QCOMPARE(entries(m_fixture->path()), before);
}

// Supplies main(), which creates the application object and runs the slots. The .moc file is
// included after it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(TestOpenAndSave)
#include "tst_openandsave.moc"
