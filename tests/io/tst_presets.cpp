// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "io/PatternFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace fretloom;

namespace {

struct Preset {
    QString folder; // relative to the preset folder; empty for the scales at its top
    QString fileName;
    QByteArray bytes;
    QString mask;
    QString name;

    QString path() const { return folder.isEmpty() ? fileName : folder + '/' + fileName; }
};

// Every preset the program comes with, as semitones above the root.
struct Listed {
    const char* folder;
    const char* fileName;
    const char* semitones;
};

const Listed kListed[] = {
    {"", "Ionian.pat", "0 2 4 5 7 9 11"},                // Ionian (major)
    {"", "Dorian.pat", "0 2 3 5 7 9 10"},                // Dorian
    {"", "Phrygian.pat", "0 1 3 5 7 8 10"},              // Phrygian
    {"", "Lydian.pat", "0 2 4 6 7 9 11"},                // Lydian
    {"", "Mixolydian.pat", "0 2 4 5 7 9 10"},            // Mixolydian
    {"", "Aeolian.pat", "0 2 3 5 7 8 10"},               // Aeolian (natural minor)
    {"", "Locrian.pat", "0 1 3 5 6 8 10"},               // Locrian
    {"", "MajorPentatonic.pat", "0 2 4 7 9"},            // Major pentatonic
    {"", "MinorPentatonic.pat", "0 3 5 7 10"},           // Minor pentatonic
    {"", "MinorBlues.pat", "0 3 5 6 7 10"},              // Minor blues
    {"", "MajorBlues.pat", "0 2 3 4 7 9"},               // Major blues
    {"", "HarmonicMinor.pat", "0 2 3 5 7 8 11"},         // Harmonic minor
    {"", "LocrianNatural6.pat", "0 1 3 5 6 9 10"},       // Locrian natural 6
    {"", "IonianSharp5.pat", "0 2 4 5 8 9 11"},          // Ionian #5
    {"", "DorianSharp4.pat", "0 2 3 6 7 9 10"},          // Dorian #4
    {"", "PhrygianDominant.pat", "0 1 4 5 7 8 10"},      // Phrygian dominant
    {"", "LydianSharp2.pat", "0 3 4 6 7 9 11"},          // Lydian #2
    {"", "Ultralocrian.pat", "0 1 3 4 6 8 9"},           // Ultralocrian
    {"", "MelodicMinor.pat", "0 2 3 5 7 9 11"},          // Melodic minor (jazz minor)
    {"", "DorianFlat2.pat", "0 1 3 5 7 9 10"},           // Dorian b2
    {"", "LydianAugmented.pat", "0 2 4 6 8 9 11"},       // Lydian augmented
    {"", "LydianDominant.pat", "0 2 4 6 7 9 10"},        // Lydian dominant
    {"", "MixolydianFlat6.pat", "0 2 4 5 7 8 10"},       // Mixolydian b6
    {"", "LocrianSharp2.pat", "0 2 3 5 6 8 10"},         // Locrian #2
    {"", "Altered.pat", "0 1 3 4 6 8 10"},               // Altered
    {"", "HarmonicMajor.pat", "0 2 4 5 7 8 11"},         // Harmonic major
    {"", "DoubleHarmonicMajor.pat", "0 1 4 5 7 8 11"},   // Double harmonic major
    {"", "HungarianMinor.pat", "0 2 3 6 7 8 11"},        // Hungarian minor
    {"", "HungarianMajor.pat", "0 3 4 6 7 9 10"},        // Hungarian major
    {"", "NeapolitanMajor.pat", "0 1 3 5 7 9 11"},       // Neapolitan major
    {"", "NeapolitanMinor.pat", "0 1 3 5 7 8 11"},       // Neapolitan minor
    {"", "Persian.pat", "0 1 4 5 6 8 11"},               // Persian
    {"", "Enigmatic.pat", "0 1 4 6 8 10 11"},            // Enigmatic
    {"", "Oriental.pat", "0 1 4 5 6 9 10"},              // Oriental
    {"", "MajorLocrian.pat", "0 2 4 5 6 8 10"},          // Major Locrian
    {"", "WholeTone.pat", "0 2 4 6 8 10"},               // Whole tone
    {"", "DiminishedWholeHalf.pat", "0 2 3 5 6 8 9 11"}, // Diminished whole-half
    {"", "DiminishedHalfWhole.pat", "0 1 3 4 6 7 9 10"}, // Diminished half-whole
    {"", "Augmented.pat", "0 3 4 7 8 11"},               // Augmented
    {"", "BebopDominant.pat", "0 2 4 5 7 9 10 11"},      // Bebop dominant
    {"", "BebopMajor.pat", "0 2 4 5 7 8 9 11"},          // Bebop major
    {"", "BebopMinor.pat", "0 2 3 4 5 7 9 10"},          // Bebop minor (Dorian bebop)
    {"", "LeadingWholeTone.pat", "0 2 4 6 8 10 11"},     // Leading whole tone
    {"", "Prometheus.pat", "0 2 4 6 9 10"},              // Prometheus
    {"", "Egyptian.pat", "0 2 5 7 10"},                  // Egyptian (suspended pentatonic)
    {"", "Hirajoshi.pat", "0 2 3 7 8"},                  // Hirajoshi
    {"", "Iwato.pat", "0 1 5 6 10"},                     // Iwato
    {"", "InSen.pat", "0 1 5 7 10"},                     // In-sen
    {"", "Ritusen.pat", "0 2 5 7 9"},                    // Ritusen
    {"", "Chromatic.pat", "0 1 2 3 4 5 6 7 8 9 10 11"},  // Chromatic
    {"", "Minor6Pentatonic.pat", "0 3 5 7 9"},           // minor 6 pentatonic
    {"Arpeggios", "PowerChord.pat", "0 7"},              // Root and fifth (power chord): 1 5
    {"Arpeggios", "MajorTriad.pat", "0 4 7"},            // Major triad: 1 3 5
    {"Arpeggios", "MinorTriad.pat", "0 3 7"},            // Minor triad: 1 b3 5
    {"Arpeggios", "DiminishedTriad.pat", "0 3 6"},       // Diminished triad: 1 b3 b5
    {"Arpeggios", "AugmentedTriad.pat", "0 4 8"},        // Augmented triad: 1 3 #5
    {"Arpeggios", "Sus2.pat", "0 2 7"},                  // Suspended 2nd (sus2): 1 2 5
    {"Arpeggios", "Sus4.pat", "0 5 7"},                  // Suspended 4th (sus4): 1 4 5
    {"Arpeggios", "Major6.pat", "0 4 7 9"},              // Major 6th: 1 3 5 6
    {"Arpeggios", "Minor6.pat", "0 3 7 9"},              // Minor 6th: 1 b3 5 6
    {"Arpeggios", "Major7.pat", "0 4 7 11"},             // Major 7th: 1 3 5 7
    {"Arpeggios", "Dominant7.pat", "0 4 7 10"},          // Dominant 7th: 1 3 5 b7
    {"Arpeggios", "Minor7.pat", "0 3 7 10"},             // Minor 7th: 1 b3 5 b7
    {"Arpeggios", "Minor7Flat5.pat", "0 3 6 10"}, // Minor 7th flat 5 (half-diminished): 1 b3 b5 b7
    {"Arpeggios", "Diminished7.pat", "0 3 6 9"},  // Diminished 7th: 1 b3 b5 bb7
    {"Arpeggios", "MinorMajor7.pat", "0 3 7 11"}, // Minor-major 7th: 1 b3 5 7
    {"Arpeggios", "Augmented7.pat", "0 4 8 10"},  // Augmented 7th (7#5): 1 3 #5 b7
    {"Arpeggios", "AugmentedMajor7.pat", "0 4 8 11"},    // Augmented major 7th (maj7#5): 1 3 #5 7
    {"Arpeggios", "Dominant7Sus4.pat", "0 5 7 10"},      // Dominant 7th sus4: 1 4 5 b7
    {"Arpeggios", "Dominant7Flat5.pat", "0 4 6 10"},     // Dominant 7th flat 5: 1 3 b5 b7
    {"Arpeggios", "Dominant7Sharp9.pat", "0 3 4 7 10"},  // Dominant 7th sharp 9: 1 3 5 b7 #9
    {"Arpeggios", "Dominant7Flat9.pat", "0 1 4 7 10"},   // Dominant 7th flat 9: 1 3 5 b7 b9
    {"Arpeggios", "Add9.pat", "0 2 4 7"},                // Add 9: 1 3 5 9
    {"Arpeggios", "MinorAdd9.pat", "0 2 3 7"},           // Minor add 9: 1 b3 5 9
    {"Arpeggios", "Dominant9.pat", "0 2 4 7 10"},        // Dominant 9th: 1 3 5 b7 9
    {"Arpeggios", "Major9.pat", "0 2 4 7 11"},           // Major 9th: 1 3 5 7 9
    {"Arpeggios", "Minor9.pat", "0 2 3 7 10"},           // Minor 9th: 1 b3 5 b7 9
    {"Arpeggios", "SixNine.pat", "0 2 4 7 9"},           // Major six-nine (6/9): 1 3 5 6 9
    {"Arpeggios", "Minor11.pat", "0 2 3 5 7 10"},        // Minor 11th: 1 b3 5 b7 9 11
    {"Arpeggios", "Dominant13.pat", "0 2 4 7 9 10"},     // Dominant 13th: 1 3 5 b7 9 13
    {"Arpeggios", "Major7Sharp11.pat", "0 4 6 7 11"},    // Major 7th sharp 11: 1 3 #11 5 7
    {"Arpeggios", "Dominant7Sharp11.pat", "0 4 6 7 10"}, // Dominant 7th sharp 11: 1 3 #11 5 b7
    {"Arpeggios", "Dominant9Sus4.pat", "0 2 5 7 10"},    // Dominant 9th sus4: 1 4 5 b7 9
    {"Arpeggios", "AlteredDominant.pat", "0 3 4 8 10"},  // Altered dominant (7#5#9): 1 3 #5 b7 #9
};

QString maskOf(const char* semitones) {
    QString mask(12, QLatin1Char('0'));
    for (const QString& semitone : QString::fromLatin1(semitones).split(QLatin1Char(' ')))
        mask[semitone.toInt()] = QLatin1Char('1');
    return mask;
}

QString listedPath(const Listed& listed) {
    const QString folder = QString::fromLatin1(listed.folder);
    const QString file = QString::fromLatin1(listed.fileName);
    return folder.isEmpty() ? file : folder + '/' + file;
}

// The preset folder and every folder below it.
QStringList presetFolders(const QString& root) {
    QStringList folders{QString()};
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << QDir(root).relativeFilePath(it.next());
    folders.sort();
    return folders;
}

QList<Preset> loadPresets(const QString& root) {
    QList<Preset> presets;
    for (const QString& folder : presetFolders(root)) {
        const QDir dir(QDir(root).filePath(folder));
        for (const QString& fileName : dir.entryList({QStringLiteral("*.pat")}, QDir::Files)) {
            QFile file(dir.filePath(fileName));
            if (!file.open(QIODevice::ReadOnly))
                return {};
            const QByteArray bytes = file.readAll();
            const patternfile::Pattern pattern = patternfile::read(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            presets << Preset{folder, fileName, bytes, QString::fromStdU32String(pattern.mask),
                              QString::fromStdU32String(pattern.name)};
        }
    }
    return presets;
}

// The mode that starts `semitones` above the parent scale's root.
QString rotated(const QString& mask, int semitones) {
    return mask.mid(semitones) + mask.left(semitones);
}

// Semitone offsets of a scale's degrees, from its mask.
QList<int> degrees(const QString& mask) {
    QList<int> offsets;
    for (int k = 0; k < mask.size(); ++k)
        if (mask[k] == QLatin1Char('1'))
            offsets << k;
    return offsets;
}

} // namespace

class TestPresets : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void everyFileIsAWellFormedPattern();
    void namesAndMasksAreUnique();
    void everyPresetAsListed_data();
    void everyPresetAsListed();
    void foldersHoldOnlyTheListedPresets();
    void documentedPresets_data();
    void documentedPresets();
    void modeFamiliesAreRotations_data();
    void modeFamiliesAreRotations();
    void buildPlacesEveryPresetBesideTheProgram();
    void readmeCountsThePresets_data();
    void readmeCountsThePresets();

  private:
    QList<Preset> m_presets;
    QHash<QString, QString> m_maskOf; // path below the preset folder -> mask
};

void TestPresets::initTestCase() {
    const QString root = QStringLiteral(FRETLOOM_PRESETS_SOURCE_DIR);
    QCOMPARE(presetFolders(root), QStringList({"", "Arpeggios"}));
    m_presets = loadPresets(root);
    QVERIFY2(m_presets.size() >= 84, qPrintable(QString::number(m_presets.size())));
    for (const Preset& preset : m_presets)
        m_maskOf.insert(preset.path(), preset.mask);
}

void TestPresets::everyFileIsAWellFormedPattern() {
    for (const Preset& preset : m_presets) {
        const QByteArray path = preset.path().toUtf8();
        const char* file = path.constData();
        QVERIFY2(preset.mask.size() == 12, file);
        for (QChar c : preset.mask)
            QVERIFY2(c == QLatin1Char('1') || c == QLatin1Char('0'), file);
        QVERIFY2(preset.mask.startsWith(QLatin1Char('1')), file); // the root is in every pattern
        // Scales have five notes or more, arpeggios two or more.
        QVERIFY2(degrees(preset.mask).size() >= (preset.folder.isEmpty() ? 5 : 2), file);
        QVERIFY2(!preset.name.isEmpty() && preset.name.size() <= 24, file);
        QVERIFY2(preset.name.trimmed() == preset.name, file);
        for (QChar c : preset.name)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, file);
        // Written as Save writes: mask, name, carriage return and line feed.
        QCOMPARE(preset.bytes, (preset.mask + preset.name).toLatin1() + "\r\n");
    }
}

void TestPresets::namesAndMasksAreUnique() {
    // Within one folder: a scale and an arpeggio may share their notes.
    QHash<QString, QString> byName;
    QHash<QString, QString> byMask;
    for (const Preset& preset : m_presets) {
        const QString name = preset.folder + '/' + preset.name.toLower();
        const QString mask = preset.folder + '/' + preset.mask;
        QVERIFY2(!byName.contains(name), qPrintable(preset.path() + " and " + byName.value(name)));
        QVERIFY2(!byMask.contains(mask), qPrintable(preset.path() + " and " + byMask.value(mask)));
        byName.insert(name, preset.path());
        byMask.insert(mask, preset.path());
    }
}

void TestPresets::everyPresetAsListed_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mask");
    for (const Listed& listed : kListed)
        QTest::newRow(qPrintable(listedPath(listed)))
            << listedPath(listed) << maskOf(listed.semitones);
}

void TestPresets::everyPresetAsListed() {
    QFETCH(QString, path);
    QFETCH(QString, mask);
    QVERIFY2(m_maskOf.contains(path), qPrintable(path));
    QCOMPARE(m_maskOf.value(path), mask);
}

void TestPresets::foldersHoldOnlyTheListedPresets() {
    QStringList listed;
    for (const Listed& preset : kListed)
        listed << listedPath(preset);
    QStringList found = m_maskOf.keys();
    listed.sort();
    found.sort();
    QCOMPARE(found, listed);
}

void TestPresets::documentedPresets_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mask");
    QTest::newRow("major scale") << "Ionian.pat"
                                 << "101011010101";
    QTest::newRow("natural minor") << "Aeolian.pat"
                                   << "101101011010";
    QTest::newRow("minor pentatonic") << "MinorPentatonic.pat"
                                      << "100101010010";
    QTest::newRow("blues") << "MinorBlues.pat"
                           << "100101110010";
    QTest::newRow("whole tone") << "WholeTone.pat"
                                << "101010101010";
    QTest::newRow("chromatic") << "Chromatic.pat"
                               << "111111111111";
    QTest::newRow("half-whole diminished") << "DiminishedHalfWhole.pat"
                                           << "110110110110";
    QTest::newRow("whole-half diminished") << "DiminishedWholeHalf.pat"
                                           << "101101101101";
    QTest::newRow("Hungarian minor") << "HungarianMinor.pat"
                                     << "101100111001";
    QTest::newRow("Hirajoshi") << "Hirajoshi.pat"
                               << "101100011000";
    // Chord masks as chord tables write them, one slot a semitone from the root.
    QTest::newRow("6/9") << "Arpeggios/SixNine.pat"
                         << "101010010100";
    QTest::newRow("m11") << "Arpeggios/Minor11.pat"
                         << "101101010010";
    QTest::newRow("13") << "Arpeggios/Dominant13.pat"
                        << "101010010110";
    QTest::newRow("maj7#11") << "Arpeggios/Major7Sharp11.pat"
                             << "100010110001";
    QTest::newRow("7#11") << "Arpeggios/Dominant7Sharp11.pat"
                          << "100010110010";
    QTest::newRow("9sus4") << "Arpeggios/Dominant9Sus4.pat"
                           << "101001010010";
    QTest::newRow("7#5#9") << "Arpeggios/AlteredDominant.pat"
                           << "100110001010";
}

void TestPresets::documentedPresets() {
    QFETCH(QString, fileName);
    QFETCH(QString, mask);
    QVERIFY2(m_maskOf.contains(fileName), qPrintable(fileName));
    QCOMPARE(m_maskOf.value(fileName), mask);
}

void TestPresets::modeFamiliesAreRotations_data() {
    QTest::addColumn<QStringList>("modes"); // parent scale first, then its modes in degree order
    QTest::newRow("major") << QStringList{"Ionian.pat", "Dorian.pat",     "Phrygian.pat",
                                          "Lydian.pat", "Mixolydian.pat", "Aeolian.pat",
                                          "Locrian.pat"};
    QTest::newRow("harmonic minor") << QStringList{
        "HarmonicMinor.pat",    "LocrianNatural6.pat", "IonianSharp5.pat", "DorianSharp4.pat",
        "PhrygianDominant.pat", "LydianSharp2.pat",    "Ultralocrian.pat"};
    QTest::newRow("melodic minor") << QStringList{
        "MelodicMinor.pat",    "DorianFlat2.pat",   "LydianAugmented.pat", "LydianDominant.pat",
        "MixolydianFlat6.pat", "LocrianSharp2.pat", "Altered.pat"};
}

void TestPresets::modeFamiliesAreRotations() {
    QFETCH(QStringList, modes);
    for (const QString& mode : modes)
        QVERIFY2(m_maskOf.contains(mode), qPrintable(mode));
    const QString parent = m_maskOf.value(modes.first());
    const QList<int> offsets = degrees(parent);
    QCOMPARE(offsets.size(), modes.size());
    for (int degree = 0; degree < modes.size(); ++degree)
        QCOMPARE(m_maskOf.value(modes[degree]), rotated(parent, offsets[degree]));
}

void TestPresets::buildPlacesEveryPresetBesideTheProgram() {
    const QDir built(qEnvironmentVariable("FRETLOOM_BUILD_DIR") + QStringLiteral("/patterns"));
    for (const Preset& preset : m_presets) {
        QFile copy(built.filePath(preset.path()));
        QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(copy.fileName()));
        QCOMPARE(copy.readAll(), preset.bytes);
    }
}

// The README says how many presets each folder holds.
void TestPresets::readmeCountsThePresets_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("said");
    QTest::newRow("scales") << ""
                            << "`patterns/` holds (\\d+) scale presets";
    QTest::newRow("arpeggios") << "Arpeggios"
                               << "`patterns/Arpeggios/` holds (\\d+) arpeggios";
}

void TestPresets::readmeCountsThePresets() {
    QFETCH(QString, folder);
    QFETCH(QString, said);
    QFile readme(QStringLiteral(FRETLOOM_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    const QRegularExpressionMatch match = QRegularExpression(said).match(text);
    QVERIFY2(match.hasMatch(), qPrintable(said));
    const auto inFolder =
        std::count_if(m_presets.cbegin(), m_presets.cend(),
                      [&](const Preset& preset) { return preset.folder == folder; });
    QVERIFY(inFolder > 0);
    QCOMPARE(match.captured(1).toLongLong(), qint64(inFolder));
}

QTEST_APPLESS_MAIN(TestPresets)
#include "tst_presets.moc"
