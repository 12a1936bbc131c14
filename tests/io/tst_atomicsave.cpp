// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Replacing a file through a temporary file, and clearing away the temporary
// files that saves killed halfway left behind, but never one that a running
// save holds.

#include "io/AtomicSave.h"
#include "support/TestFiles.h"
#include "support/WithoutPrivileges.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// The calls that decide whether a save outlives a power cut, in the order
// they reach the system: the file's new name, then the sync of its folder.
QStringList& systemCalls() {
    static QStringList calls;
    return calls;
}

} // namespace

// These take the place of the C library's for the whole test program, so the
// save's own calls pass through them on their way to the system.
extern "C" int fsync(int fd) {
    systemCalls() << "fsync " + QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    systemCalls() << "rename " + QFile::decodeName(to);
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

// Holds the file locked, as a running save holds its temporary file, for as
// long as it lives.
class HeldFile {
  public:
    explicit HeldFile(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~HeldFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool lock() const { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }

  private:
    int m_fd;
};

// A save stopped while writing its temporary file and still running.
class RunningSave {
  public:
    explicit RunningSave(const QString& target) {
        m_process.start(QStringLiteral(SAVE_CRASH_PROGRAM), {QStringLiteral("--hold"), target});
    }
    ~RunningSave() { end(); }
    RunningSave(const RunningSave&) = delete;
    RunningSave& operator=(const RunningSave&) = delete;

    bool held() { return m_process.waitForReadyRead(30000) && m_process.readAll() == "held\n"; }
    bool end() {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.kill();
        return m_process.waitForFinished(30000);
    }

  private:
    QProcess m_process;
};

} // namespace

class TestAtomicSave : public QObject {
    Q_OBJECT
  private slots:
    void init();

    void newFileTakesTheUmask_data();
    void newFileTakesTheUmask();
    void replacesKeepingPermissions();
    void savesUnderTheLongestName();
    void followsSymbolicLink();
    void savesInFolderItMayNotList();
    void syncsTheFolderAfterTheRename();
    void failuresNameTheirStep_data();
    void failuresNameTheirStep();
    void temporaryNames_data();
    void temporaryNames();
    void killedSaveLeavesOnlyItsOwnTemporary();
    void runningSaveKeepsItsTemporary();
    void removesOnlyLeftovers_data();
    void removesOnlyLeftovers();
    void saveClearsLeftoversOfItsFolder();

  private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAtomicSave::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A new file gets the mode any new file of the user gets: readable by others
// under the usual umask, as pattern files are shared, and private under a
// private one.
void TestAtomicSave::newFileTakesTheUmask_data() {
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    QTest::newRow("022") << 022 << 0644;
    QTest::newRow("027") << 027 << 0640;
    QTest::newRow("077") << 077 << 0600;
}

void TestAtomicSave::newFileTakesTheUmask() {
    QFETCH(int, umask);
    QFETCH(int, mode);
    const mode_t previous = ::umask(mode_t(umask));
    const bool saved = static_cast<bool>(atomicsave::replace(path("New.pat"), kNew));
    ::umask(previous);
    QVERIFY(saved);
    QCOMPARE(readFile(path("New.pat")), kNew);
    // In octal, as a mode is read.
    QCOMPARE(QString::number(modeOf(path("New.pat")), 8), QString::number(mode, 8));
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

// A folder the user may write in but not list (a drop box) cannot be opened
// to be synced; the save is made to last all the same, and succeeds.
void TestAtomicSave::savesInFolderItMayNotList() {
    QVERIFY(QDir(m_dir->path()).mkdir("dropbox"));
    const QFileDevice::Permissions enter = QFileDevice::ExeOwner | QFileDevice::ExeOther;
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteOther;
    QVERIFY(QFile::setPermissions(m_dir->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | enter));
    QVERIFY(QFile::setPermissions(path("dropbox"), write | enter));
    atomicsave::Result result;
    {
        test::WithoutPrivileges user;
        QVERIFY2(user.canReach(path("dropbox")),
                 "root could not act as the user nobody in the test's folder");
        QVERIFY(::faccessat(AT_FDCWD, QFile::encodeName(path("dropbox")).constData(), R_OK,
                            AT_EACCESS) != 0);
        result = atomicsave::replace(path("dropbox/New.pat"), kNew);
    }
    QVERIFY2(result, result.failure ? qPrintable(QString::number(result.failure->error)) : "");
    QCOMPARE(readFile(path("dropbox/New.pat")), kNew);
    QVERIFY(QFile::setPermissions(path("dropbox"), QFileDevice::ReadOwner | write | enter));
    QCOMPARE(entries(path("dropbox")), QStringList{"New.pat"});
}

// A save said done outlives a power cut: its folder, which holds the new
// name, is synced after the rename.
void TestAtomicSave::syncsTheFolderAfterTheRename() {
    QVERIFY(writeFile(path("Kept.pat"), kOld));
    systemCalls().clear();
    QVERIFY(atomicsave::replace(path("Kept.pat"), kNew));
    const QStringList calls = systemCalls();
    const QString folder = QFileInfo(m_dir->path()).canonicalFilePath();
    const qsizetype renamed = calls.indexOf("rename " + path("Kept.pat"));
    QVERIFY2(renamed >= 0, qPrintable(calls.join(", ")));
    QVERIFY2(calls.indexOf("fsync " + folder, renamed) > renamed, qPrintable(calls.join(", ")));
    QCOMPARE(readFile(path("Kept.pat")), kNew);
}

Q_DECLARE_METATYPE(FileFailure::Reason)

// Each failure names the step that failed and the system's error number for
// it, leaves no temporary file and takes no link's place. Up to the rename
// the file is as it was; when only the folder cannot be synced, the new
// content is in place, but the save is not reported done.
void TestAtomicSave::failuresNameTheirStep_data() {
    using Reason = FileFailure::Reason;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("link loop") << "loop" << Reason::LookUp << ELOOP << kOld;
    QTest::newRow("link to itself") << "self" << Reason::LookUp << ELOOP << kOld;
    QTest::newRow("folder") << "folder" << Reason::Folder << 0 << kOld;
    QTest::newRow("device") << "device" << Reason::NotAFile << 0 << kOld;
    QTest::newRow("no such folder") << "nofolder" << Reason::Create << ENOENT << kOld;
    QTest::newRow("writing fails") << "write" << Reason::Write << EIO << kOld;
    QTest::newRow("renaming fails") << "rename" << Reason::Replace << EXDEV << kOld;
    QTest::newRow("syncing the folder fails") << "sync" << Reason::SyncFolder << EIO << kNew;
}

void TestAtomicSave::failuresNameTheirStep() {
    using Reason = FileFailure::Reason;
    QFETCH(QString, kind);
    QFETCH(Reason, reason);
    QFETCH(int, error);
    QFETCH(QByteArray, content);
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
    } else if (kind == "sync") {
        atomicsave::failStepForTesting(Reason::SyncFolder, error);
    }
    const QStringList before = entries(m_dir->path());

    const atomicsave::Result result = atomicsave::replace(target, kNew);
    atomicsave::failStepForTesting(Reason::Write, 0);

    QVERIFY(!result);
    QVERIFY(result.failure.has_value());
    QCOMPARE(result.failure->reason, reason);
    QCOMPARE(result.failure->error, error);
    QCOMPARE(entries(m_dir->path()), before);
    QCOMPARE(readFile(path("Kept.pat")), content);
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

    // No save holds it any more: it goes at once, however new.
    QCOMPARE(atomicsave::removeLeftovers(m_dir->path()), 1);
    QCOMPARE(entries(m_dir->path()), QStringList{"Kept.pat"});
}

// A save still writing holds its temporary file: neither another save in the
// folder nor a clean-up takes it away. Once that save is gone, it goes.
void TestAtomicSave::runningSaveKeepsItsTemporary() {
    QVERIFY(writeFile(path("Kept.pat"), kOld));
    RunningSave running(path("Kept.pat"));
    QVERIFY(running.held());
    QStringList left = entries(m_dir->path());
    left.removeOne("Kept.pat");
    QCOMPARE(left.size(), 1);
    const QString temporary = left[0];
    QVERIFY2(atomicsave::isTemporaryName(temporary), qPrintable(temporary));

    QCOMPARE(atomicsave::removeLeftovers(m_dir->path()), 0);
    QVERIFY(atomicsave::replace(path("Other.pat"), kNew));
    QCOMPARE(entries(m_dir->path()), (QStringList{temporary, "Kept.pat", "Other.pat"}));

    QVERIFY(running.end());
    QCOMPARE(atomicsave::removeLeftovers(m_dir->path()), 1);
    QCOMPARE(entries(m_dir->path()), (QStringList{"Kept.pat", "Other.pat"}));
    QCOMPARE(readFile(path("Kept.pat")), kOld);
}

// Age plays no part: what no running save holds is a leftover. Nothing that
// is not a temporary file of a save is touched.
void TestAtomicSave::removesOnlyLeftovers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("ageHours");
    QTest::addColumn<bool>("removed");
    const QString own = ".Mine.pat.fretloom-save-aZ09xY";
    QTest::newRow("own, two days old") << own << "file" << 48 << true;
    QTest::newRow("own, just written") << own << "file" << 0 << true;
    QTest::newRow("own, empty") << own << "empty" << 0 << true;
    QTest::newRow("own, write-only") << own << "writeonly" << 0 << true;
    QTest::newRow("own, held by a running save") << own << "held" << 0 << false;
    QTest::newRow("own, two days old and held") << own << "held" << 48 << false;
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

void TestAtomicSave::removesOnlyLeftovers() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, ageHours);
    QFETCH(bool, removed);
    QVERIFY(QDir(m_dir->path()).mkdir("elsewhere"));
    const QString linked = path("elsewhere/Target.pat");
    QVERIFY(writeFile(linked, kOld));
    QVERIFY(setAge(linked, ageHours));
    std::optional<HeldFile> held;
    if (kind == "folder") {
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    } else if (kind == "link") {
        QVERIFY(QFile::link(linked, path(name)));
    } else {
        QVERIFY(writeFile(path(name), kind == "empty" ? QByteArray() : kOld));
        QVERIFY(setAge(path(name), ageHours));
    }
    if (kind == "writeonly")
        QVERIFY(QFile::setPermissions(path(name), QFileDevice::WriteOwner));
    if (kind == "held") {
        held.emplace(path(name));
        QVERIFY(held->lock());
    }

    QCOMPARE(atomicsave::removeLeftovers(m_dir->path()), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(path(name)) || QFileInfo(path(name)).isSymLink(), !removed);
    QCOMPARE(readFile(linked), kOld);
}

// Saving clears its own folder, and only that one; a temporary file that a
// running save holds stays.
void TestAtomicSave::saveClearsLeftoversOfItsFolder() {
    const QString old = ".Other.pat.fretloom-save-abcdef";
    const QString fresh = ".Other.pat.fretloom-save-ghijkl";
    const QString running = ".Third.pat.fretloom-save-mnopqr";
    for (const QString& folder : {QString(), QStringLiteral("sub/")}) {
        QVERIFY(QDir(m_dir->path()).mkpath(path(folder)));
        QVERIFY(writeFile(path(folder + old), kOld));
        QVERIFY(setAge(path(folder + old), 48));
        QVERIFY(writeFile(path(folder + fresh), QByteArray()));
    }
    QVERIFY(writeFile(path(running), kOld));
    HeldFile held(path(running));
    QVERIFY(held.lock());

    QVERIFY(atomicsave::replace(path("Mine.pat"), kNew));
    QCOMPARE(entries(m_dir->path()), (QStringList{running, "Mine.pat", "sub"}));
    QCOMPARE(entries(path("sub")), (QStringList{old, fresh}));
}

QTEST_GUILESS_MAIN(TestAtomicSave)
#include "tst_atomicsave.moc"
