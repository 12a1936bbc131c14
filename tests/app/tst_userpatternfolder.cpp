// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "app/ProgramData.h"
#include "app/UserPatternFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using fretloom::ProgramData;
using fretloom::UserPatternFolder;

using fretloom::test::readFile;
using fretloom::test::writeFile;

namespace {

// The files and links under `folder`, relative to it: a folder's own by name,
// then its subfolders', in the order prepare() goes through the presets.
QStringList filesUnder(const QString& folder, const QString& subfolder = {}) {
    // The outermost call has an empty subfolder and lists `folder` itself, while deeper calls
    // carry the path so far. A folder that does not exist gives an empty list, so this can run
    // before prepare() has made the user's folder.
    const QDir dir(subfolder.isEmpty() ? folder : folder + QLatin1Char('/') + subfolder);
    // Keeps names apart across folders: Major7.pat inside Arpeggios becomes
    // "Arpeggios/Major7.pat", while a file at the top stays "Ionian.pat".
    const auto relative = [&subfolder](const QString& name) {
        return subfolder.isEmpty() ? name : subfolder + QLatin1Char('/') + name;
    };
    QStringList files;
    // QDir::System makes entryList() show links whose target is missing. The dangling links
    // planted by the tests are therefore listed both before and after prepare(), and do not count
    // as copied.
    for (const QString& name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name))
        files << relative(name);
    // NoSymLinks keeps the walk out of linked folders, so a link back to a parent cannot make the
    // recursion endless.
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
        files << filesUnder(folder, relative(name));
    return files;
}

// The outcome of one prepare() call: its return value, and the change seen on disk.
struct Prepared {
    bool ok = false;
    QStringList copied; // the files prepare() added to the user's folder
};

// Finds what prepare() added by listing the user's folder before and after, then taking the first
// list from the second. With Ionian.pat there before, and Aeolian.pat and Ionian.pat after, copied
// is {Aeolian.pat}. An overwritten file is in both lists and does not show up here, which is why
// tests about kept files also read the contents.
Prepared prepareNoting(UserPatternFolder& folder) {
    const QStringList before = filesUnder(folder.path());
    Prepared prepared;
    prepared.ok = folder.prepare();
    prepared.copied = filesUnder(folder.path());
    // A path occurs once in a list, so removing one match is enough. What remains keeps the order
    // of filesUnder(), and the comparisons of copied depend on that order.
    for (const QString& file : before)
        prepared.copied.removeOne(file);
    return prepared;
}

} // namespace

// Runs prepare() on real files in a temporary tree that holds both the presets and the user's
// folder. A test plants the files, links or blockers it is about, calls prepare(), in many cases
// through prepareNoting(), and checks the return value, the errors and the disk. The rule behind
// these tests is that prepare() adds what is missing and leaves a name the user already has alone.
// The last tests look at how the two folders are chosen instead.
class TestUserPatternFolder : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init() before each test function, and before each data row of one, so tests do
    // not see each other's files.
    void init();

    void firstStartCreatesTheFolderWithEveryPreset();
    void aUserFileOfAPresetsNameIsKept();
    void laterStartsAddOnlyMissingPresets();
    void aDanglingLinkIsNotWrittenThrough();
    void onlyPatternFilesAreCopied();
    void aFolderThatCannotBeMadeIsReported();
    void presetSubfoldersAreCopiedToo();
    void aSubfolderKeepsTheUsersFilesAndGetsWhatIsMissing();
    void aDanglingLinkInASubfolderIsNotWrittenThrough();
    void aFileWhereASubfolderGoesIsKeptAndReported();
    void subfoldersWithoutPresetsAndLinkedFoldersAreLeftOut();
    void defaultFolderFollowsXdgDataHome_data();
    void defaultFolderFollowsXdgDataHome();
    void presetsOfAnInstalledProgramOnly();

  private:
    // Kept out of init() because several tests compare the full list of copied files and expect
    // just the two presets at the top.
    void addArpeggios();

    // Owns the tree on disk: destroying the object deletes the files. m_presets and m_user are
    // paths inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_presets;
    QString m_user;
};

void TestUserPatternFolder::init() {
    // The assignment destroys the object of the previous test, and its folder goes with it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_presets = m_dir->filePath(QStringLiteral("share/fretloom/patterns"));
    // Only the path is set. The folder is not created, so a test that needs it beforehand calls
    // mkpath() itself, and the first-start test begins without one.
    m_user = m_dir->filePath(QStringLiteral("home/.local/share/fretloom/patterns"));
    QVERIFY(QDir().mkpath(m_presets));
    QVERIFY(writeFile(m_presets + QStringLiteral("/Ionian.pat"), "Ionian,101011010101\r\n"));
    QVERIFY(writeFile(m_presets + QStringLiteral("/Aeolian.pat"), "Aeolian,101101011010\r\n"));
}

void TestUserPatternFolder::addArpeggios() {
    const QString arpeggios = m_presets + QStringLiteral("/Arpeggios");
    QVERIFY(QDir().mkpath(arpeggios));
    QVERIFY(
        writeFile(arpeggios + QStringLiteral("/Major7.pat"), "100010010001Major 7th (maj7)\r\n"));
    QVERIFY(writeFile(arpeggios + QStringLiteral("/Minor7.pat"), "100100010010Minor 7th (m7)\r\n"));
}

// Nothing exists at m_user yet, so prepare() has to make the whole path, parents included, before
// it can copy the two presets.
void TestUserPatternFolder::firstStartCreatesTheFolderWithEveryPreset() {
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(prepared.ok);
    QVERIFY(folder.errors().isEmpty());
    QCOMPARE(prepared.copied, QStringList({"Aeolian.pat", "Ionian.pat"}));
    QCOMPARE(QDir(m_user).entryList(QDir::Files, QDir::Name),
             QStringList({"Aeolian.pat", "Ionian.pat"}));
    QCOMPARE(readFile(m_user + QStringLiteral("/Ionian.pat")),
             QByteArray("Ionian,101011010101\r\n"));
    // Equal contents are not enough: the user must also be able to change the copy.
    QVERIFY(QFileInfo(m_user + QStringLiteral("/Ionian.pat")).isWritable());
}

// The name alone decides. Ionian.pat exists with other contents, so the preset is not copied over
// it, and prepare() still returns true.
void TestUserPatternFolder::aUserFileOfAPresetsNameIsKept() {
    QVERIFY(QDir().mkpath(m_user));
    QVERIFY(writeFile(m_user + QStringLiteral("/Ionian.pat"), "Mine,100000000001\r\n"));
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(prepared.ok);
    QCOMPARE(prepared.copied, QStringList({"Aeolian.pat"}));
    QCOMPARE(readFile(m_user + QStringLiteral("/Ionian.pat")), QByteArray("Mine,100000000001\r\n"));
}

// Covers the three things a user can do between starts: change a preset's copy, add a file and
// delete a copy. The first two must survive the next prepare().
void TestUserPatternFolder::laterStartsAddOnlyMissingPresets() {
    UserPatternFolder first(m_presets, m_user);
    QVERIFY(first.prepare());
    QVERIFY(writeFile(m_user + QStringLiteral("/Aeolian.pat"), "Changed,111111111111\r\n"));
    QVERIFY(writeFile(m_user + QStringLiteral("/Own.pat"), "Own,100100100100\r\n"));
    // A deleted copy counts as missing like any other, so the next prepare() brings it back.
    QVERIFY(QFile::remove(m_user + QStringLiteral("/Ionian.pat")));

    // A second object stands for the next start, so the result has to come from the files on disk
    // and not from anything `first` remembers.
    UserPatternFolder second(m_presets, m_user);
    const Prepared prepared = prepareNoting(second);
    QVERIFY(prepared.ok);
    QCOMPARE(prepared.copied, QStringList({"Ionian.pat"}));
    QCOMPARE(readFile(m_user + QStringLiteral("/Aeolian.pat")),
             QByteArray("Changed,111111111111\r\n"));
    QCOMPARE(readFile(m_user + QStringLiteral("/Own.pat")), QByteArray("Own,100100100100\r\n"));
    QCOMPARE(readFile(m_user + QStringLiteral("/Ionian.pat")),
             QByteArray("Ionian,101011010101\r\n"));
}

void TestUserPatternFolder::aDanglingLinkIsNotWrittenThrough() {
    QVERIFY(QDir().mkpath(m_user));
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere.pat"));
    // link() takes the target first, so the user's Ionian.pat points to elsewhere.pat, which does
    // not exist. QFileInfo::exists() follows links and returns false here. A check with it alone
    // would take the name for free, and writing to it would create elsewhere.pat.
    QVERIFY(QFile::link(elsewhere, m_user + QStringLiteral("/Ionian.pat")));
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(prepared.ok);
    QCOMPARE(prepared.copied, QStringList({"Aeolian.pat"}));
    QVERIFY(!QFileInfo::exists(elsewhere));
    QVERIFY(QFileInfo(m_user + QStringLiteral("/Ionian.pat")).isSymLink());
}

void TestUserPatternFolder::onlyPatternFilesAreCopied() {
    QVERIFY(writeFile(m_presets + QStringLiteral("/notes.txt"), "not a pattern"));
    // A folder whose name ends like a preset's, so matching on the name alone would pick it up.
    QVERIFY(QDir().mkpath(m_presets + QStringLiteral("/Folder.pat")));
    UserPatternFolder folder(m_presets, m_user);
    QVERIFY(folder.prepare());
    // AllEntries lists folders as well, so an empty Folder.pat made in the user's folder would
    // fail this too.
    QCOMPARE(QDir(m_user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"Aeolian.pat", "Ionian.pat"}));
}

void TestUserPatternFolder::aFolderThatCannotBeMadeIsReported() {
    // A file where a parent folder should be stops even a privileged user.
    const QString blocker = m_dir->filePath(QStringLiteral("home"));
    QVERIFY(writeFile(blocker, "a file, not a folder"));
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(!prepared.ok);
    // One error for the folder, not one for each of the two presets that had nowhere to go.
    QCOMPARE(folder.errors().size(), 1);
    QVERIFY2(folder.errors().first().contains(m_user), qPrintable(folder.errors().first()));
    QVERIFY(prepared.copied.isEmpty());
    QCOMPARE(readFile(blocker), QByteArray("a file, not a folder"));
}

void TestUserPatternFolder::presetSubfoldersAreCopiedToo() {
    addArpeggios();
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(prepared.ok);
    // The top folder's own files come first, although "Arpeggios" sorts before "Ionian.pat",
    // because filesUnder() lists files before it enters subfolders.
    QCOMPARE(prepared.copied, QStringList({"Aeolian.pat", "Ionian.pat", "Arpeggios/Major7.pat",
                                           "Arpeggios/Minor7.pat"}));
    QCOMPARE(QDir(m_user + QStringLiteral("/Arpeggios")).entryList(QDir::Files, QDir::Name),
             QStringList({"Major7.pat", "Minor7.pat"}));
    QCOMPARE(readFile(m_user + QStringLiteral("/Arpeggios/Major7.pat")),
             QByteArray("100010010001Major 7th (maj7)\r\n"));
    QVERIFY(QFileInfo(m_user + QStringLiteral("/Arpeggios/Major7.pat")).isWritable());
}

// The choice is made file by file, not for the subfolder as a whole. Arpeggios already exists, yet
// Minor7.pat is still added, Major7.pat keeps the user's line, and Own.pat, which matches no
// preset, stays.
void TestUserPatternFolder::aSubfolderKeepsTheUsersFilesAndGetsWhatIsMissing() {
    addArpeggios();
    QVERIFY(QDir().mkpath(m_user + QStringLiteral("/Arpeggios")));
    QVERIFY(writeFile(m_user + QStringLiteral("/Arpeggios/Major7.pat"), "100010010001My maj7\r\n"));
    QVERIFY(writeFile(m_user + QStringLiteral("/Arpeggios/Own.pat"), "100000010000Own\r\n"));
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(prepared.ok);
    QCOMPARE(prepared.copied, QStringList({"Aeolian.pat", "Ionian.pat", "Arpeggios/Minor7.pat"}));
    QCOMPARE(readFile(m_user + QStringLiteral("/Arpeggios/Major7.pat")),
             QByteArray("100010010001My maj7\r\n"));
    QCOMPARE(readFile(m_user + QStringLiteral("/Arpeggios/Own.pat")),
             QByteArray("100000010000Own\r\n"));
    QCOMPARE(readFile(m_user + QStringLiteral("/Arpeggios/Minor7.pat")),
             QByteArray("100100010010Minor 7th (m7)\r\n"));
}

// The rule for dangling links holds one level down as well, and the link does not stop its
// neighbour Major7.pat from being copied.
void TestUserPatternFolder::aDanglingLinkInASubfolderIsNotWrittenThrough() {
    addArpeggios();
    QVERIFY(QDir().mkpath(m_user + QStringLiteral("/Arpeggios")));
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere.pat"));
    QVERIFY(QFile::link(elsewhere, m_user + QStringLiteral("/Arpeggios/Minor7.pat")));
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(prepared.ok);
    QVERIFY(prepared.copied.contains("Arpeggios/Major7.pat"));
    QVERIFY(!prepared.copied.contains("Arpeggios/Minor7.pat"));
    QVERIFY(!QFileInfo::exists(elsewhere));
}

// A blocked subfolder makes prepare() return false without ending it. The two presets meant for
// Arpeggios give a single error, which names the path that is in the way.
void TestUserPatternFolder::aFileWhereASubfolderGoesIsKeptAndReported() {
    addArpeggios();
    QVERIFY(QDir().mkpath(m_user));
    const QString blocker = m_user + QStringLiteral("/Arpeggios");
    QVERIFY(writeFile(blocker, "the user's own file"));
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(!prepared.ok);
    QCOMPARE(folder.errors().size(), 1);
    QVERIFY2(folder.errors().first().contains(blocker), qPrintable(folder.errors().first()));
    // The rest of the presets still arrive.
    QCOMPARE(prepared.copied, QStringList({"Aeolian.pat", "Ionian.pat"}));
    QCOMPARE(readFile(blocker), QByteArray("the user's own file"));
}

void TestUserPatternFolder::subfoldersWithoutPresetsAndLinkedFoldersAreLeftOut() {
    addArpeggios();
    // No pattern lies at any depth below Empty, so neither it nor Deeper may appear in the user's
    // folder. Making each folder before looking inside would leave empty ones behind.
    QVERIFY(QDir().mkpath(m_presets + QStringLiteral("/Empty/Deeper")));
    QVERIFY(writeFile(m_presets + QStringLiteral("/Empty/Deeper/notes.txt"), "not a pattern"));
    // A link back to the preset folder would otherwise be walked without end.
    QVERIFY(QFile::link(m_presets, m_presets + QStringLiteral("/Loop")));
    UserPatternFolder folder(m_presets, m_user);
    const Prepared prepared = prepareNoting(folder);
    QVERIFY(prepared.ok);
    QCOMPARE(QDir(m_user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"Aeolian.pat", "Arpeggios", "Ionian.pat"}));
    // Two presets at the top and two in Arpeggios. Copies reached through Loop would raise the
    // count.
    QCOMPARE(prepared.copied.size(), 4);
}

void TestUserPatternFolder::defaultFolderFollowsXdgDataHome_data() {
    QTest::addColumn<QByteArray>("xdgDataHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << QByteArray("/tmp/data-home") << "/tmp/data-home/fretloom/patterns";
    QTest::newRow("trailing slash")
        << QByteArray("/tmp/data-home/") << "/tmp/data-home/fretloom/patterns";
    // The XDG rules say that a relative path is to be ignored, so the expected folder falls back
    // to .local/share under HOME.
    QTest::newRow("relative") << QByteArray("data-home")
                              << "/tmp/home-folder/.local/share/fretloom/patterns";
    // An empty value tells the test to unset the variable.
    QTest::newRow("unset") << QByteArray() << "/tmp/home-folder/.local/share/fretloom/patterns";
}

void TestUserPatternFolder::defaultFolderFollowsXdgDataHome() {
    QFETCH(QByteArray, xdgDataHome);
    QFETCH(QString, expected);
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", "/tmp/home-folder");
    if (xdgDataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdgDataHome);
    // Kept in a local because a failing QCOMPARE returns at once and would skip the qputenv()
    // calls below.
    const QString folder = UserPatternFolder::defaultFolder();
    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldData);
    QCOMPARE(folder, expected);
}

// The program run from its build folder keeps its working folder; an
// installed one takes its presets where they are installed, if they are.
void TestUserPatternFolder::presetsOfAnInstalledProgramOnly() {
    const QDir root(m_dir->path());
    // A patterns folder right beside the program is there, yet the build folder must still give an
    // empty preset folder.
    QVERIFY(root.mkpath(QStringLiteral("build/patterns")));
    const ProgramData build(root.filePath(QStringLiteral("build")));
    QCOMPARE(UserPatternFolder::installedPresetFolder(build), QString());
    const ProgramData installed(root.filePath(QStringLiteral("prefix/bin")));
    QVERIFY(installed.installed());
    // The program counts as installed, but its preset folder does not exist yet, so the answer is
    // empty. After mkpath() the same object gives the path, so the folder has to be looked for at
    // each call.
    QCOMPARE(UserPatternFolder::installedPresetFolder(installed), QString());
    QVERIFY(QDir().mkpath(installed.presetFolder()));
    QCOMPARE(UserPatternFolder::installedPresetFolder(installed), installed.presetFolder());
}

// Starts a QCoreApplication without a GUI, so the test needs no display. The .moc include must
// follow because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestUserPatternFolder)
#include "tst_userpatternfolder.moc"
