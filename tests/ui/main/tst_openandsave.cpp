// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"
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

#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fretloom;
using fretloom::test::bytes;

namespace {

using fretloom::test::readFile;
using fretloom::test::writeFile;

const QString kMajor = QStringLiteral("101011010101");
const QString kName24 = QStringLiteral("Altered (super Locrian)!");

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

QString presetsFolder() {
    return qEnvironmentVariable("FRETLOOM_BUILD_DIR") + "/patterns";
}

// Files may not grow past `limit` bytes while it lives: writes fail as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit reduced = m_previous;
        reduced.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &reduced);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

  private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace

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
    void saveClearsOldLeftoversOfKilledSaves();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();

  private:
    std::unique_ptr<MainWindow> makeWindow();
    QString path(const QString& name) const { return m_fixture->filePath(name); }
    void clickOpen(MainWindow& window, const QString& answer);
    void clickSave(MainWindow& window, const QString& answer);
    void setPattern(MainWindow& window, const QString& mask, const QString& name);
    void verifyOneMessage(const QString& text);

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
    test::control<QLabel>(window, "lblPatName")->setText(name);
}

void TestOpenAndSave::verifyOneMessage(const QString& text) {
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(m_fixture->dialogs().messages[0].text, text);
    QCOMPARE(m_fixture->dialogs().messages[0].title, "Text editor");
    QCOMPARE(m_fixture->dialogs().messages[0].buttons, MessageButtons::OkCancel);
}

void TestOpenAndSave::dialogSettings() {
    auto window = makeWindow();
    QVERIFY(window);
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
    connect(window.get(), &MainWindow::patternChanged, this, [&] {
        seen << "pattern set; mask=" + window->pattern().mask + " name=" + window->pattern().name +
                    " label=" + test::control<QLabel>(*window, "lblPatName")->text();
    });
    clickOpen(*window, path("Dorian.pat"));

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
    clickOpen(*window, presetsFolder() + "/Ionian.pat");
    test::control<QComboBox>(*window, "cboKey")->setCurrentText("C");
    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1234567");
    const QStringList majorInC = pictures(*window);
    const QList<int> majorCells = cellsInPattern(*window);

    clickOpen(*window, presetsFolder() + "/Aeolian.pat");
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Aeolian (natural minor)");
    QCOMPARE(pictures(*window), majorInC);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "1234567");
    QCOMPARE(test::control<QComboBox>(*window, "cboKey")->currentText(), "C");
    QVERIFY(test::control<QRadioButton>(*window, "optDots")->isChecked());

    test::control<QComboBox>(*window, "cboKey")->setCurrentText("A");
    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(test::control<QLineEdit>(*window, "txtFormula")->text(), "12b345b6b7");
    // A minor sounds the notes of C major; only the root moves.
    QCOMPARE(cellsInPattern(*window), majorCells);
    QVERIFY(pictures(*window) != majorInC);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestOpenAndSave::cancelChangesNothing() {
    auto window = makeWindow();
    QVERIFY(window);
    setPattern(*window, kMajor, "Mine");
    const QStringList before = QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden);

    clickOpen(*window, QString());
    clickSave(*window, QString());

    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(window->pattern().name, "Mine");
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Mine");
    QCOMPARE(QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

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
    QTest::newRow("long name cut")
        << (kMajor + kName24 + "and more\r\n").toLatin1() << kMajor << kName24;
    QTest::newRow("bare LF") << QByteArray("101011010101Dorian\n") << kMajor << "Dorian\n";
    QTest::newRow("odd mask") << QByteArray("1x0-Blues!!!Name\r\n") << "1x0-Blues!!!"
                              << "Name";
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
    setPattern(*window, "111111111111", "Old");
    QVERIFY(writeFile(path("In.pat"), content));

    clickOpen(*window, path("In.pat"));

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(window->pattern().mask, mask);
    QCOMPARE(window->pattern().name, name);
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), name);
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->textFormat(), Qt::PlainText);
}

void TestOpenAndSave::openHugeFileReadsOnlyItsStart() {
    auto window = makeWindow();
    QVERIFY(window);
    QFile huge(path("Huge.pat"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QCOMPARE(huge.write("101011010101Ionian\r\n"), 20);
    // 8 GiB, mostly a hole: reading it whole would exhaust memory or time.
    QVERIFY(huge.resize(qint64(8) << 30));
    huge.close();

    clickOpen(*window, huge.fileName());

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(window->pattern().name, "Ionian");
}

void TestOpenAndSave::openFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("endless device") << "device";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("unreadable file") << "unreadable";
}

void TestOpenAndSave::openFailures() {
    QFETCH(QString, kind);
    auto window = makeWindow();
    QVERIFY(window);
    setPattern(*window, kMajor, "Kept");

    QString target = path("Missing.pat");
    if (kind == "folder") {
        target = path("Folder.pat");
        QVERIFY(QDir(m_fixture->path()).mkdir("Folder.pat"));
    } else if (kind == "device") {
        target = "/dev/zero";
    } else if (kind == "pipe") {
        // Reading a pipe nobody writes to would wait forever.
        target = path("Pipe.pat");
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == "unreadable") {
        if (geteuid() == 0)
            QSKIP("root reads files without read permission");
        target = path("Locked.pat");
        QVERIFY(writeFile(target, "101011010101Locked\r\n"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::WriteOwner));
    }
    clickOpen(*window, target);

    verifyOneMessage("Error opening file");
    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(window->pattern().name, "Kept");
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Kept");
}

void TestOpenAndSave::saveWrites_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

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
    QVERIFY(files.contains("Ionian.pat"));
    for (const QString& file : files) {
        clickOpen(*window, presets.filePath(file));
        clickSave(*window, path(file));
        QCOMPARE(readFile(path(file)), readFile(presets.filePath(file)));
    }
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

void TestOpenAndSave::saveReplacesWithoutQuestion() {
    auto window = makeWindow();
    QVERIFY(window);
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
// next save in that folder removes it once nothing can still be writing it.
void TestOpenAndSave::saveClearsOldLeftoversOfKilledSaves() {
    auto window = makeWindow();
    QVERIFY(window);
    const QString old = ".Mine.pat.fretloom-save-Ab12Cd";
    const QString recent = ".Mine.pat.fretloom-save-Ef34Gh";
    const QString lookalike = "Mine.pat.Ij56Kl";
    for (const QString& name : {old, recent, lookalike}) {
        QVERIFY(writeFile(path(name), "101011010101Ionian\r\n"));
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const int hours = name == recent ? 1 : 48;
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600 * hours),
                                 QFileDevice::FileModificationTime));
    }
    const QStringList before = QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden);
    setPattern(*window, kMajor, "Ionian");

    clickSave(*window, path("Out.pat"));

    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QStringList expected = before;
    expected.removeOne(old);
    expected << "Out.pat";
    expected.sort();
    QStringList after = QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden);
    after.sort();
    QCOMPARE(after, expected);
}

void TestOpenAndSave::failedSaveKeepsPreviousFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("full disk") << "full";
    QTest::newRow("folder") << "folder";
    QTest::newRow("no such folder") << "nofolder";
    QTest::newRow("device") << "device";
    QTest::newRow("name without a byte") << "unencodable";
    QTest::newRow("read-only file") << "readonlyfile";
    QTest::newRow("read-only folder") << "readonlyfolder";
}

void TestOpenAndSave::failedSaveKeepsPreviousFile() {
    QFETCH(QString, kind);
    auto window = makeWindow();
    QVERIFY(window);
    const QByteArray previous = "101101011010Aeolian (natural minor)\r\n";
    QString target = path("Kept.pat");
    QVERIFY(writeFile(target, previous));
    setPattern(*window, kMajor, "Ionian (major)");
    std::unique_ptr<FileSizeLimit> limit;

    if (kind == "full") {
        // Room for a few bytes, not for the new pattern.
        limit = std::make_unique<FileSizeLimit>(8);
    } else if (kind == "folder") {
        target = path("Folder.pat");
        QVERIFY(QDir(m_fixture->path()).mkdir("Folder.pat"));
    } else if (kind == "nofolder") {
        target = path("nowhere/New.pat");
    } else if (kind == "device") {
        target = "/dev/full";
    } else if (kind == "unencodable") {
        test::setName(*window, QString::fromUtf8("\u03A9mega"));
    } else if (kind == "readonlyfile" || kind == "readonlyfolder") {
        if (geteuid() == 0)
            QSKIP("root writes without write permission");
        if (kind == "readonlyfile")
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
        else
            QVERIFY(QFile::setPermissions(m_fixture->path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QStringList before = QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden);
    clickSave(*window, target);
    limit.reset();
    QFile::setPermissions(m_fixture->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    verifyOneMessage("Error saving file");
    QCOMPARE(readFile(path("Kept.pat")), previous);
    QCOMPARE(QDir(m_fixture->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(window->pattern().mask, kMajor);
    QCOMPARE(test::control<QLabel>(*window, "lblPatName")->text(), "Ionian (major)");
    if (kind == "device")
        QVERIFY(!QFileInfo("/dev/full").isFile());
    if (kind == "folder")
        QVERIFY(QFileInfo(target).isDir());
}

QTEST_MAIN(TestOpenAndSave)
#include "tst_openandsave.moc"
