#include "io/PatternFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

using namespace fretloom;

namespace {

struct Preset {
    QString fileName;
    QByteArray bytes;
    QString mask;
    QString name;
};

QList<Preset> loadPresets(const QString& folder) {
    QList<Preset> presets;
    const QDir dir(folder);
    for (const QString& fileName : dir.entryList({QStringLiteral("*.pat")}, QDir::Files)) {
        QFile file(dir.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        const patternfile::Pattern pattern = patternfile::read(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        presets << Preset{fileName, bytes, QString::fromStdU32String(pattern.mask),
                          QString::fromStdU32String(pattern.name)};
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
    void documentedPresets_data();
    void documentedPresets();
    void modeFamiliesAreRotations_data();
    void modeFamiliesAreRotations();
    void buildPlacesEveryPresetBesideTheProgram();

  private:
    QList<Preset> m_presets;
    QHash<QString, QString> m_maskOf; // file name -> mask
};

void TestPresets::initTestCase() {
    m_presets = loadPresets(QStringLiteral(FRETLOOM_PRESETS_SOURCE_DIR));
    QVERIFY2(m_presets.size() >= 47, qPrintable(QString::number(m_presets.size())));
    for (const Preset& preset : m_presets)
        m_maskOf.insert(preset.fileName, preset.mask);
}

void TestPresets::everyFileIsAWellFormedPattern() {
    for (const Preset& preset : m_presets) {
        const char* file = qPrintable(preset.fileName);
        QVERIFY2(preset.mask.size() == 12, file);
        for (QChar c : preset.mask)
            QVERIFY2(c == QLatin1Char('1') || c == QLatin1Char('0'), file);
        QVERIFY2(preset.mask.startsWith(QLatin1Char('1')), file); // the root is in every pattern
        QVERIFY2(degrees(preset.mask).size() >= 5, file);
        QVERIFY2(!preset.name.isEmpty() && preset.name.size() <= 24, file);
        QVERIFY2(preset.name.trimmed() == preset.name, file);
        for (QChar c : preset.name)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, file);
        // Written as Save writes: mask, name, carriage return and line feed.
        QCOMPARE(preset.bytes, (preset.mask + preset.name).toLatin1() + "\r\n");
    }
}

void TestPresets::namesAndMasksAreUnique() {
    QHash<QString, QString> byName;
    QHash<QString, QString> byMask;
    for (const Preset& preset : m_presets) {
        QVERIFY2(!byName.contains(preset.name.toLower()),
                 qPrintable(preset.fileName + " and " + byName.value(preset.name.toLower())));
        QVERIFY2(!byMask.contains(preset.mask),
                 qPrintable(preset.fileName + " and " + byMask.value(preset.mask)));
        byName.insert(preset.name.toLower(), preset.fileName);
        byMask.insert(preset.mask, preset.fileName);
    }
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
        QFile copy(built.filePath(preset.fileName));
        QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(copy.fileName()));
        QCOMPARE(copy.readAll(), preset.bytes);
    }
}

QTEST_APPLESS_MAIN(TestPresets)
#include "tst_presets.moc"
