// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "BuildInfo.h"
#include "app/ProgramData.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using fretloom::ProgramData;

// Checks which picture and preset folders ProgramData picks for a given program folder, and
// whether it counts as installed. Qt Test runs the check once for each row of the _data slot, and
// each run builds its own folder tree in a fresh temporary root.
class TestProgramData : public QObject {
    Q_OBJECT
  private slots:
    void dataBesideTheProgramOrInstalled_data();
    void dataBesideTheProgramOrInstalled();
};

// Folders are relative to a temporary root; "data" stands for the installed
// data folder as the build names it relative to the program's folder.
void TestProgramData::dataBesideTheProgramOrInstalled_data() {
    // QFETCH finds these columns by name and type, so both must match the test function's.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<QString>("presets");

    const QString data = QStringLiteral("prefix/bin/") + fretloom::build::kDataFolderFromProgram;
    QTest::newRow("build folder") << QStringList{"build/pictures", "build/patterns"} << false
                                  << "build/pictures"
                                  << "build/patterns";
    QTest::newRow("installed") << QStringList{"prefix/bin", data + "/pictures", data + "/patterns"}
                               << true << data + "/pictures" << data + "/patterns";
    // Pictures beside an installed program are not the program's.
    QTest::newRow("installed, a pictures folder beside the program")
        << QStringList{"prefix/bin/pictures", data + "/pictures", data + "/patterns"} << true
        << data + "/pictures" << data + "/patterns";
}

void TestProgramData::dataBesideTheProgramOrInstalled() {
    QFETCH(QStringList, folders);
    QFETCH(bool, installed);
    QFETCH(QString, pictures);
    QFETCH(QString, presets);
    QTemporaryDir root;
    // mkpath also makes missing parents, so the row that lists "prefix/bin/pictures" gets its
    // "prefix/bin" as well. The tree is complete before ProgramData is constructed.
    for (const QString& folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    const QString program = root.filePath(installed ? "prefix/bin" : "build");

    const ProgramData data(program);
    QCOMPARE(data.installed(), installed);
    // The expected path is cleaned because joining the root with a relative folder can leave ".."
    // parts in it, and QCOMPARE compares the strings exactly.
    QCOMPARE(data.pictureFolder(), QDir::cleanPath(root.filePath(pictures)));
    QCOMPARE(data.presetFolder(), QDir::cleanPath(root.filePath(presets)));
    QVERIFY(QDir(data.pictureFolder()).exists());
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestProgramData)
#include "tst_programdata.moc"
