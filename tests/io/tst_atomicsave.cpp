// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Replacing a file through a temporary file, and clearing away the temporary
// files that saves killed halfway left behind.

#include "io/AtomicSave.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace fretloom;
using fretloom::test::readFile;
using fretloom::test::writeFile;

namespace {

const QByteArray kOld = "101101011010Aeolian\r\n";
const QByteArray kNew = "101011010101Ionian\r\n";

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool setAge(const QString& path, int hours) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600LL * hours),
                            QFileDevice::FileModificationTime);
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

class TestAtomicSave : public QObject {
    Q_OBJECT
  private slots:
    void init();

    void writesNewFileWithTheUsualMode();
    void replacesKeepingPermissions();
    void savesUnderTheLongestName();
    void followsSymbolicLink();
    void failuresNameTheirStep_data();
    void failuresNameTheirStep();
    void temporaryNames_data();
    void temporaryNames();
    void killedSaveLeavesOnlyItsOwnTemporary();
    void removesOnlyOldLeftovers_data();
    void removesOnlyOldLeftovers();
    void saveClearsOldLeftoversOfItsFolder();

  private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAtomicSave::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAtomicSave::writesNewFileWithTheUsualMode() {
    const mode_t mask = ::umask(022);
    const bool saved = static_cast<bool>(atomicsave::replace(path("New.pat"), kNew));
    ::umask(mask);
    QVERIFY(saved);
    QCOMPARE(readFile(path("New.pat")), kNew);
    // As any new file: readable by others, as pattern files are shared.
    QCOMPARE(modeOf(path("New.pat")), mode_t(0644));
    QCOMPARE(entries(m_dir->path()), QStringList{"New.pat"});
}

void TestAtomicSave::replacesKeepingPermissions() {
    QVERIFY(writeFile(path("Mine.pat"), kOld));
    QVERIFY(::chmod(QFile::encodeName(path("Mine.pat")).constData(), 0640) == 0);
    QVERIFY(atomicsave::replace(path("Mine.pat"), kNew));
    QCOMPARE(readFile(path("Mine.pat")), kNew);
    QCOMPARE(modeOf(path("Mine.pat")), mode_t(0640));
    QCOMPARE(entries(m_dir->path()), QStringList{"Mine.pat"});
}

// A name as long as the file system allows still saves: the temporary name
// takes only the start of it.
void TestAtomicSave::savesUnderTheLongestName() {
    const QString name = QString(251, QLatin1Char('x')) + ".pat";
    QVERIFY(atomicsave::replace(path(name), kNew));
    QCOMPARE(readFile(path(name)), kNew);
    QVERIFY(atomicsave::replace(path(name), kOld));
    QCOMPARE(readFile(path(name)), kOld);
    QCOMPARE(entries(m_dir->path()), QStringList{name});
}

void TestAtomicSave::followsSymbolicLink() {
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    QVERIFY(writeFile(path("real/Mine.pat"), kOld));
    QVERIFY(QFile::link(path("real/Mine.pat"), path("Link.pat")));
    QVERIFY(atomicsave::replace(path("Link.pat"), kNew));
    QVERIFY(QFileInfo(path("Link.pat")).isSymLink());
    QCOMPARE(readFile(path("real/Mine.pat")), kNew);
    QCOMPARE(entries(path("real")), QStringList{"Mine.pat"});
}

Q_DECLARE_METATYPE(FileFailure::Reason)

// Each failure names the step that failed and the system's error number for
// it, leaves the file and its folder as they were, and takes no link's place.
void TestAtomicSave::failuresNameTheirStep_data() {
    using Reason = FileFailure::Reason;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<int>("error");
    QTest::newRow("link loop") << "loop" << Reason::LookUp << ELOOP;
    QTest::newRow("link to itself") << "self" << Reason::LookUp << ELOOP;
    QTest::newRow("folder") << "folder" << Reason::Folder << 0;
    QTest::newRow("device") << "device" << Reason::NotAFile << 0;
    QTest::newRow("no such folder") << "nofolder" << Reason::Create << ENOENT;
    QTest::newRow("writing fails") << "write" << Reason::Write << EIO;
    QTest::newRow("renaming fails") << "rename" << Reason::Replace << EXDEV;
}

void TestAtomicSave::failuresNameTheirStep() {
    using Reason = FileFailure::Reason;
    QFETCH(QString, kind);
    QFETCH(Reason, reason);
    QFETCH(int, error);
    QVERIFY(writeFile(path("Kept.pat"), kOld));
    QString target = path("Kept.pat");
    if (kind == "loop") {
        target = path("Loop.pat");
        QVERIFY(QFile::link(path("Round.pat"), target));
        QVERIFY(QFile::link(target, path("Round.pat")));
    } else if (kind == "self") {
        target = path("Self.pat");
        QVERIFY(QFile::link(target, target));
    } else if (kind == "folder") {
        target = path("Folder.pat");
        QVERIFY(QDir(m_dir->path()).mkdir("Folder.pat"));
    } else if (kind == "device") {
        target = "/dev/null";
    } else if (kind == "nofolder") {
        target = path("nowhere/New.pat");
    } else if (kind == "write") {
        atomicsave::failStepForTesting(Reason::Write, error);
    } else if (kind == "rename") {
        atomicsave::failStepForTesting(Reason::Replace, error);
    }
    const QStringList before = entries(m_dir->path());

    const atomicsave::Result result = atomicsave::replace(target, kNew);
    atomicsave::failStepForTesting(Reason::Write, 0);

    QVERIFY(!result);
    QVERIFY(result.failure.has_value());
    QCOMPARE(result.failure->reason, reason);
    QCOMPARE(result.failure->error, error);
    QCOMPARE(entries(m_dir->path()), before);
    QCOMPARE(readFile(path("Kept.pat")), kOld);
    if (kind == "loop" || kind == "self")
        QVERIFY(QFileInfo(target).isSymLink());
}

void TestAtomicSave::temporaryNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("own") << ".Mine.pat.fretloom-save-aZ09xY" << true;
    QTest::newRow("own, name with dots") << ".a.b.pat.fretloom-save-abcdef" << true;
    QTest::newRow("the pattern file") << "Mine.pat" << false;
    QTest::newRow("a general save's temporary") << "Mine.pat.aZ09xY" << false;
    QTest::newRow("not hidden") << "Mine.pat.fretloom-save-aZ09xY" << false;
    QTest::newRow("five characters") << ".Mine.pat.fretloom-save-aZ09x" << false;
    QTest::newRow("seven characters") << ".Mine.pat.fretloom-save-aZ09xYz" << false;
    QTest::newRow("no file name") << "..fretloom-save-aZ09xY" << false;
    QTest::newRow("other characters") << ".Mine.pat.fretloom-save-aZ09x-" << false;
    QTest::newRow("something after") << ".Mine.pat.fretloom-save-aZ09xY.bak" << false;
}

void TestAtomicSave::temporaryNames() {
    QFETCH(QString, name);
    QFETCH(bool, temporary);
    QCOMPARE(atomicsave::isTemporaryName(name), temporary);
}

// A save killed while writing leaves the file as it was and at most one
// temporary file, which carries the name the clean-up looks for.
void TestAtomicSave::killedSaveLeavesOnlyItsOwnTemporary() {
    QVERIFY(writeFile(path("Kept.pat"), kOld));
    QProcess crash;
    crash.start(QStringLiteral(SAVE_CRASH_PROGRAM), {path("Kept.pat")});
    QVERIFY(crash.waitForFinished(30000));
    QCOMPARE(crash.exitStatus(), QProcess::CrashExit);

    QCOMPARE(readFile(path("Kept.pat")), kOld);
    QStringList left = entries(m_dir->path());
    left.removeOne("Kept.pat");
    QCOMPARE(left.size(), 1);
    QVERIFY2(atomicsave::isTemporaryName(left[0]), qPrintable(left[0]));
    QVERIFY(left[0].startsWith(".Kept.pat."));

    // Too young to be removed: it could belong to a save still running.
    QCOMPARE(atomicsave::removeLeftovers(m_dir->path()), 0);
    QVERIFY(setAge(path(left[0]), 25));
    QCOMPARE(atomicsave::removeLeftovers(m_dir->path()), 1);
    QCOMPARE(entries(m_dir->path()), QStringList{"Kept.pat"});
}

void TestAtomicSave::removesOnlyOldLeftovers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("ageHours");
    QTest::addColumn<bool>("removed");
    const QString own = ".Mine.pat.fretloom-save-aZ09xY";
    QTest::newRow("own, two days old") << own << "file" << 48 << true;
    QTest::newRow("own, 25 hours old") << own << "file" << 25 << true;
    QTest::newRow("own, 23 hours old") << own << "file" << 23 << false;
    QTest::newRow("own, just written") << own << "file" << 0 << false;
    QTest::newRow("folder of that name") << own << "folder" << 48 << false;
    QTest::newRow("symbolic link of that name") << own << "link" << 48 << false;
    QTest::newRow("a general save's temporary") << "Mine.pat.aZ09xY"
                                                << "file" << 48 << false;
    QTest::newRow("not hidden") << "Mine.pat.fretloom-save-aZ09xY"
                                << "file" << 48 << false;
    QTest::newRow("longer name") << ".Mine.pat.fretloom-save-aZ09xY1"
                                 << "file" << 48 << false;
    QTest::newRow("a pattern file") << "Mine.pat"
                                    << "file" << 48 << false;
}

void TestAtomicSave::removesOnlyOldLeftovers() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, ageHours);
    QFETCH(bool, removed);
    QVERIFY(QDir(m_dir->path()).mkdir("elsewhere"));
    const QString linked = path("elsewhere/Target.pat");
    QVERIFY(writeFile(linked, kOld));
    QVERIFY(setAge(linked, ageHours));
    if (kind == "file") {
        QVERIFY(writeFile(path(name), kOld));
        QVERIFY(setAge(path(name), ageHours));
    } else if (kind == "folder") {
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    } else {
        QVERIFY(QFile::link(linked, path(name)));
    }

    QCOMPARE(atomicsave::removeLeftovers(m_dir->path()), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(path(name)) || QFileInfo(path(name)).isSymLink(), !removed);
    QCOMPARE(readFile(linked), kOld);
}

// Saving clears its own folder, and only that one.
void TestAtomicSave::saveClearsOldLeftoversOfItsFolder() {
    const QString old = ".Other.pat.fretloom-save-abcdef";
    const QString fresh = ".Other.pat.fretloom-save-ghijkl";
    for (const QString& folder : {QString(), QStringLiteral("sub/")}) {
        QVERIFY(QDir(m_dir->path()).mkpath(path(folder)));
        QVERIFY(writeFile(path(folder + old), kOld));
        QVERIFY(setAge(path(folder + old), 48));
        QVERIFY(writeFile(path(folder + fresh), kOld));
    }
    QVERIFY(atomicsave::replace(path("Mine.pat"), kNew));
    QCOMPARE(entries(m_dir->path()), (QStringList{fresh, "Mine.pat", "sub"}));
    QCOMPARE(entries(path("sub")), (QStringList{old, fresh}));
}

QTEST_GUILESS_MAIN(TestAtomicSave)
#include "tst_atomicsave.moc"
