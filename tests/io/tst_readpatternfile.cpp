// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Reading a pattern file from disk: its fields, and the reason when it
// cannot be read.

#include "io/ReadPatternFile.h"
#include "support/WithoutPrivileges.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

using namespace fretloom;

// Exercises patternfile::readFile on real files, links, folders and pipes made in a temporary
// folder, plus one system device. Each test sets up a target, passes its encoded path to readFile,
// and checks which alternative of the returned variant it holds: a Pattern, or a FileFailure with
// a reason and an error number. The lenient and failing cases are data driven, so each row runs
// against its own fresh folder. The declaration below lets the reason travel through a QTest data
// column, which stores its values by meta type.
Q_DECLARE_METATYPE(FileFailure::Reason)

namespace {

std::string encoded(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// True only if the file opened and took every byte. An existing file is truncated, and the QFile
// closes on return, so the content is flushed before a test reads it back.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestReadPatternFile : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void readsTheFields();
    void lenientAboutWhatItReads_data();
    void lenientAboutWhatItReads();
    void failuresSayWhy_data();
    void failuresSayWhy();

  private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Replaced by init(); destroying the old QTemporaryDir deletes its folder with everything in
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and again before each data row, so links, pipes or
// permissions left by one row never meet the next. path() dereferences m_dir and so depends on it.
void TestReadPatternFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestReadPatternFile::readsTheFields() {
    QVERIFY(writeFile(path("Dorian.pat"), "101101010110Dorian\r\n"));
    const auto read = patternfile::readFile(encoded(path("Dorian.pat")));
    // QVERIFY returns from the test on failure, so the std::get below is reached only when it
    // cannot throw.
    QVERIFY(std::holds_alternative<patternfile::Pattern>(read));
    QCOMPARE(std::get<patternfile::Pattern>(read),
             (patternfile::Pattern{U"101101010110", U"Dorian"}));
}

// What is not a pattern in the strict sense still opens: the fields are
// whatever stands at their places.
void TestReadPatternFile::lenientAboutWhatItReads_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QByteArray() << ""
                           << "";
    QTest::newRow("short") << QByteArray("1010\r\n") << "1010"
                           << "";
    // The first 12 characters, up to and including the comma, are the mask. The lone line feed
    // stays in the name, while the CR LF of the row above belongs to neither field.
    QTest::newRow("not 0s and 1s")
        << QByteArray("Hello there, this is a letter.\n") << "Hello there,"
        << " this is a letter.\n";
    // The literal is split so that the E is not taken as another hex digit of \x7F. All 7 bytes
    // fit within the mask's 12 places, which leaves the name empty.
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\x01",
                                          7)
                            << QString::fromLatin1("\x7F"
                                                   "ELF\x02\x01\x01")
                            << "";
    // Over a mebibyte of name comes back as 24 characters.
    QTest::newRow("long") << QByteArray("101011010101") + QByteArray(1 << 20, 'x') << "101011010101"
                          << QString(24, QLatin1Char('x'));
}

void TestReadPatternFile::lenientAboutWhatItReads() {
    QFETCH(QByteArray, content);
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QVERIFY(writeFile(path("Odd.pat"), content));
    const auto read = patternfile::readFile(encoded(path("Odd.pat")));
    QVERIFY(std::holds_alternative<patternfile::Pattern>(read));
    QCOMPARE(QString::fromStdU32String(std::get<patternfile::Pattern>(read).mask), mask);
    QCOMPARE(QString::fromStdU32String(std::get<patternfile::Pattern>(read).name), name);
}

void TestReadPatternFile::failuresSayWhy_data() {
    using Reason = FileFailure::Reason;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Reason>("reason");
    // The expected errno value, or 0 where the target is refused for its kind and not because a
    // system call failed.
    QTest::addColumn<int>("error");
    QTest::newRow("missing") << "missing" << Reason::LookUp << ENOENT;
    QTest::newRow("no such folder") << "nofolder" << Reason::LookUp << ENOENT;
    QTest::newRow("path through a file") << "throughfile" << Reason::LookUp << ENOTDIR;
    QTest::newRow("link loop") << "loop" << Reason::LookUp << ELOOP;
    QTest::newRow("folder") << "folder" << Reason::Folder << 0;
    QTest::newRow("device") << "device" << Reason::NotAFile << 0;
    QTest::newRow("pipe") << "pipe" << Reason::NotAFile << 0;
    QTest::newRow("unreadable") << "unreadable" << Reason::OpenToRead << EACCES;
}

void TestReadPatternFile::failuresSayWhy() {
    using Reason = FileFailure::Reason;
    QFETCH(QString, kind);
    QFETCH(Reason, reason);
    QFETCH(int, error);
    QVERIFY(writeFile(path("Kept.pat"), "101011010101Kept\r\n"));
    // The "missing" row has no branch below: it keeps this path, which nothing creates.
    QString target = path("Missing.pat");
    if (kind == "nofolder") {
        target = path("nowhere/In.pat");
    } else if (kind == "throughfile") {
        target = path("Kept.pat/In.pat");
    } else if (kind == "loop") {
        target = path("Loop.pat");
        // QFile::link takes the target first and the link's name second. Loop.pat points to
        // Round.pat, which does not exist yet, and the next line points Round.pat back, so
        // resolving either ends in ELOOP.
        QVERIFY(QFile::link(path("Round.pat"), target));
        QVERIFY(QFile::link(target, path("Round.pat")));
    } else if (kind == "folder") {
        target = path("Folder.pat");
        QVERIFY(QDir(m_dir->path()).mkdir("Folder.pat"));
    } else if (kind == "device") {
        target = "/dev/zero";
    } else if (kind == "pipe") {
        // Nobody writes to it: opening or reading it would wait forever.
        target = path("Pipe.pat");
        QCOMPARE(::mkfifo(encoded(target).c_str(), 0600), 0);
    } else if (kind == "unreadable") {
        target = path("Kept.pat");
        QVERIFY(QFile::setPermissions(target, QFileDevice::WriteOwner));
        // Root acts as nobody, who may enter the folder but not read the file.
        QVERIFY(QFile::setPermissions(m_dir->path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
    }

    // Starts out holding an empty Pattern, so the check for FileFailure can pass only through what
    // readFile returned.
    std::variant<patternfile::Pattern, FileFailure> read;
    {
        // Engaged only for the "unreadable" row, after the files and permissions are set up. The
        // inner block destroys it before the results are compared.
        std::optional<test::WithoutPrivileges> user;
        if (kind == "unreadable") {
            user.emplace();
            QVERIFY2(user->canReach(m_dir->path()),
                     "root could not act as the user nobody in the test's folder");
        }
        read = patternfile::readFile(encoded(target));
    }
    QVERIFY(std::holds_alternative<FileFailure>(read));
    QCOMPARE(std::get<FileFailure>(read).reason, reason);
    QCOMPARE(std::get<FileFailure>(read).error, error);
}

QTEST_APPLESS_MAIN(TestReadPatternFile)
#include "tst_readpatternfile.moc"
