// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// The help document as the help window shows it: read back from the view's
// QTextDocument and its layout, never from the stored text.

#include "BuildInfo.h"
#include "app/ApplicationLook.h"
#include "ui/help/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

using namespace fretloom;

namespace {

// Opens one help window and checks the structure, formatting and drawn positions of its document.
// initTestCase shows the window and waits for its layout, and all the tests then read that same
// document without changing it. The helpers flatten it into paragraphs or runs of equal format and
// tell headings from list lines by their number and boldness. The tests compare these with
// expected texts, indents, colours and fonts, and in one case with the preset files on disk.
const QColor kRed(255, 0, 0);
// Needs digits, a point and a tab at the very start, so "10.\tA" matches while a paragraph that
// merely begins with a number does not.
const QRegularExpression kNumbered(QStringLiteral("^\\d+\\.\\t"));

// One run of text with one character format.
struct Run {
    QString text;
    QTextCharFormat format;
    // Kept so that a test can go from a run to its paragraph and that paragraph's neighbours. It
    // is a handle into the document and is valid as long as the document is.
    QTextBlock block;
    int offset; // in the block
};

// Empty paragraphs and the paragraphs inside table cells are included. The tests rely on that when
// they count the empty lines around headings and lists.
QList<QTextBlock> blocks(const QTextDocument& document) {
    QList<QTextBlock> list;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        list << block;
    return list;
}

// An empty paragraph has no fragments and so adds no run. Fragment positions count from the start
// of the document, so the block's own position is subtracted to get the offset.
QList<Run> runs(const QTextDocument& document) {
    QList<Run> list;
    for (const QTextBlock& block : blocks(document))
        for (auto it = block.begin(); !it.atEnd(); ++it)
            list << Run{it.fragment().text(), it.fragment().charFormat(), block,
                        it.fragment().position() - block.position()};
    return list;
}

bool inTable(const QTextBlock& block) {
    return QTextCursor(block).currentTable() != nullptr;
}

// An empty paragraph counts as not bold: without the flag, a loop that never ran would report it
// as bold.
bool allBold(const QTextBlock& block) {
    bool any = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().fontWeight() < QFont::Bold)
            return false;
        any = true;
    }
    return any;
}

// "1.\tIntroduction" and the like: the contents entries and section headings.
bool isHeading(const QTextBlock& block) {
    // Every fragment must be bold. "1.\tC" with a bold C but a plain number is therefore a list
    // line and not a heading.
    return kNumbered.match(block.text()).hasMatch() && allBold(block);
}

// Numbered note lines: the number is never bold.
bool isListItem(const QTextBlock& block) {
    return kNumbered.match(block.text()).hasMatch() && !allBold(block);
}

QStringList texts(const QList<QTextBlock>& list) {
    QStringList result;
    for (const QTextBlock& block : list)
        result << block.text();
    return result;
}

// Where a character of a block is drawn, in document coordinates.
qreal drawnX(const QTextDocument& document, const QTextBlock& block, int offset) {
    // The line gives x within the block, and the block's rectangle adds its place in the document.
    // Looking the line up by position handles wrapped paragraphs. Lines exist only after layout,
    // which initTestCase brings about.
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(offset);
    return document.documentLayout()->blockBoundingRect(block).x() + line.cursorToX(offset);
}

// These texts occur twice in the document, first as the contents list and then as the section
// headings.
const QStringList kHeadings = {"1.\tIntroduction", "2.\tSelecting Preset Patterns",
                               "3.\tMaking Custom Patterns", "4.\tSaving Patterns",
                               "5.\tPrinting Patterns"};

// Entry n stands at index n - 1, which redMarksTheMajorScale uses to look notes up.
const QStringList kChromatic = {"1.\tC",        "2.\tC# or Db", "3.\tD",         "4.\tD# or Eb",
                                "5.\tE",        "6.\tF",        "7.\tF# or Gb",  "8.\tG",
                                "9.\tG# or Ab", "10.\tA",       "11.\tA# or Bb", "12.\tB"};

} // namespace

// Unlike a test with its own window for each case, these share one. A test that edited the
// document or changed the width of the view would disturb those after it.
class TestHelpDocument : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();

    void titleLine();
    void outlineInOrder();
    void headingsHangFromAQuarterInch();
    void bodyTextIndentedAQuarterInch();
    void noteLists();
    void redMarksTheMajorScale();
    void formulas();
    void scaleLinesAlign();
    void ordinalSuffixesAreSmallSuperscripts();
    void italicNoteInSavingSection();
    void namesInBold_data();
    void namesInBold();
    void serifTextInBlackAndRed();
    void countsTheArpeggios();

  private:
    QList<QTextBlock> headingBlocks() const;

    HelpWindow* m_window = nullptr;
    // Belongs to the view inside m_window, so it must not be deleted here or used once the window
    // is gone.
    QTextDocument* m_document = nullptr;
};

void TestHelpDocument::initTestCase() {
    setApplicationLook();
    m_window = new HelpWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_document = m_window->view()->document();
    // Asking for the size makes the layout complete, so the positions read later are final. If a
    // check in this slot fails, Qt Test skips all the tests.
    QVERIFY(m_document->documentLayout()->documentSize().height() > 289);
}

void TestHelpDocument::cleanupTestCase() {
    m_window->close();
}

// Gives ten blocks in document order: 0 to 4 are the contents and 5 to 9 the sections, so section
// n is at index n + 4. outlineInOrder checks this, and other tests index the list on the strength
// of it.
QList<QTextBlock> TestHelpDocument::headingBlocks() const {
    QList<QTextBlock> list;
    for (const QTextBlock& block : blocks(*m_document))
        if (isHeading(block))
            list << block;
    return list;
}

void TestHelpDocument::titleLine() {
    const QList<QTextBlock> all = blocks(*m_document);
    const QTextBlock title = all.first();
    QCOMPARE(title.text(),
             QStringLiteral("Fretloom v%1 Help").arg(QLatin1String(build::kShortVersion)));
    // The alignment value can carry vertical flags as well, so it is masked before the comparison.
    QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(allBold(title));
    QCOMPARE(title.begin().fragment().charFormat().font().pointSizeF(), 16.0);
    QCOMPARE(all[1].text(), QString());
    QCOMPARE(all[2].text(), QString());
    QVERIFY(isHeading(all[3]));
}

void TestHelpDocument::outlineInOrder() {
    const QList<QTextBlock> headings = headingBlocks();
    // Comparing the whole list also fixes its length at ten, which makes the fixed indexes below
    // valid.
    QCOMPARE(texts(headings), kHeadings + kHeadings);

    // The contents list is five lines in a row, with two empty lines after it.
    for (int i = 1; i < 5; ++i)
        QCOMPARE(headings[i].previous(), headings[i - 1]);
    QCOMPARE(headings[4].next().text(), QString());
    QCOMPARE(headings[4].next().next().text(), QString());
    // Pins the gap to exactly two empty lines: the third block after the contents must be the
    // first section's heading.
    QCOMPARE(headings[4].next().next().next(), headings[5]);

    // Each section: heading, empty line, body; an empty line before the next one.
    for (int i = 5; i < 10; ++i) {
        QCOMPARE(headings[i].next().text(), QString());
        QVERIFY(!headings[i].next().next().text().isEmpty());
        QCOMPARE(headings[i].previous().text(), QString());
    }
    // The document ends with the printing section's text.
    QVERIFY(m_document->lastBlock().text().contains("Print"));
    // Makes sure that the "Print" found above is in body text, since the section's own heading
    // contains that word too.
    QVERIFY(headings[9].blockNumber() < m_document->lastBlock().blockNumber());
}

void TestHelpDocument::headingsHangFromAQuarterInch() {
    const qreal margin = m_document->documentMargin();
    for (const QTextBlock& heading : headingBlocks()) {
        QCOMPARE(heading.begin().fragment().charFormat().font().pointSizeF(), 12.0);
        // The left margin sets where wrapped lines start, and the negative indent pulls the first
        // line back: 48 - 24 = 24, a quarter inch at 96 pixels an inch.
        QCOMPARE(heading.blockFormat().leftMargin(), 48.0);
        QCOMPARE(heading.blockFormat().textIndent(), -24.0);
        // The number at a quarter inch, the text after the tab at half an inch.
        QCOMPARE(drawnX(*m_document, heading, 0), margin + 24);
        // The character after the tab shows where the tab stop falls. In "1.\tIntroduction" the
        // tab is at 2, so position 3 is measured.
        QCOMPARE(drawnX(*m_document, heading, int(heading.text().indexOf('\t')) + 1), margin + 48);
    }
}

void TestHelpDocument::bodyTextIndentedAQuarterInch() {
    const QList<QTextBlock> all = blocks(*m_document);
    int body = 0;
    // The centred title is left out by starting at the second block. Headings, list lines and
    // table cells have positions of their own, checked in other tests.
    for (const QTextBlock& block : all.mid(1)) {
        if (block.text().isEmpty() || isHeading(block) || isListItem(block) || inTable(block))
            continue;
        ++body;
        QCOMPARE(block.blockFormat().leftMargin(), 24.0);
        QCOMPARE(block.blockFormat().textIndent(), 0.0);
        QCOMPARE(drawnX(*m_document, block, 0), m_document->documentMargin() + 24);
        // A paragraph that wraps keeps its indent on every line.
        QCOMPARE(block.layout()->lineAt(block.layout()->lineCount() - 1).x(), 24.0);
        // Superscripts are passed over here, as their drawn size is checked with the ordinals.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().verticalAlignment() == QTextCharFormat::AlignNormal)
                QCOMPARE(it.fragment().charFormat().font().pointSizeF(), 12.0);
    }
    // Without a lower limit the test would pass if the filter above skipped every paragraph.
    QVERIFY(body >= 15);
}

void TestHelpDocument::noteLists() {
    QList<QStringList> lists;
    QTextBlock previous;
    for (const QTextBlock& block : blocks(*m_document)) {
        if (!isListItem(block))
            continue;
        // An item that doesn't directly follow the last one starts a new list. After "12.\tB" an
        // empty line breaks the chain, so the next "1.\tC" opens a second list.
        if (!previous.isValid() || previous.next() != block)
            lists << QStringList();
        lists.last() << block.text();
        QCOMPARE(block.blockFormat().leftMargin(), 48.0);
        QCOMPARE(block.blockFormat().textIndent(), -24.0);
        QCOMPARE(drawnX(*m_document, block, int(block.text().indexOf('\t')) + 1),
                 m_document->documentMargin() + 48);
        previous = block;
    }
    const QStringList major = {"1.\tC", "2.\tD", "3.\tE", "4.\tF", "5.\tG", "6.\tA", "7.\tB"};
    // Compares the number of lists, their order and each line at once: the chromatic notes twice,
    // then the seven notes of the major scale.
    QCOMPARE(lists, QList<QStringList>({kChromatic, kChromatic, major}));
}

void TestHelpDocument::redMarksTheMajorScale() {
    QStringList red;
    QList<QTextBlock> redBlocks;
    for (const Run& run : runs(*m_document)) {
        if (run.format.foreground().color() != kRed)
            continue;
        red << run.text;
        redBlocks << run.block;
    }
    // The word "red" itself comes first, so the notes start at index 1 in both lists.
    QCOMPARE(red, QStringList({"red", "C", "D", "E", "F", "G", "A", "B"}));

    // The notes are the second chromatic list's entries 1, 3, 5, 6, 8, 10 and 12, in bold.
    QTextBlock listStart = redBlocks[1];
    // Walks back from the red C to the first line of its list, so the entry numbers below are
    // counted from the true start.
    while (isListItem(listStart.previous()))
        listStart = listStart.previous();
    QCOMPARE(listStart.text(), "1.\tC");
    // An index into the list of all blocks equals the block number. This places the list after the
    // first section heading and not in the contents.
    QVERIFY(listStart.blockNumber() > blocks(*m_document).indexOf(headingBlocks()[5]));
    const QList<int> members = {1, 3, 5, 6, 8, 10, 12};
    for (int i = 1; i < red.size(); ++i) {
        // For D, i is 2 and its block lies two after the start, so 2 + 1 = 3 must equal
        // members[1].
        QCOMPARE(redBlocks[i].blockNumber() - listStart.blockNumber() + 1, members[i - 1]);
        QCOMPARE(redBlocks[i].text(), kChromatic[members[i - 1] - 1]);
    }
    // The length test leaves out the word "red". All the other runs in list lines, numbers
    // included, must not be bold.
    for (const Run& run : runs(*m_document))
        if (run.format.foreground().color() == kRed && run.text.size() == 1)
            QCOMPARE(run.format.fontWeight(), int(QFont::Bold));
        else if (isListItem(run.block))
            QVERIFY(run.format.fontWeight() < QFont::Bold);

    // The word "red" introduces that list: an empty line, then the list.
    QCOMPARE(redBlocks[0].next().text(), QString());
    QCOMPARE(redBlocks[0].next().next(), listStart);
}

void TestHelpDocument::formulas() {
    QStringList bold;
    for (const Run& run : runs(*m_document))
        if (run.format.fontWeight() >= QFont::Bold)
            bold << run.text;
    // These checks come before the order checks below for a reason: a formula that wasn't found
    // would have index -1 and would seem to stand before its scale name.
    QVERIFY(bold.contains("1234567"));
    QVERIFY(bold.contains("12b345b6b7"));
    const QString text = m_document->toPlainText();
    QVERIFY(text.indexOf("1234567") < text.indexOf("Ionian"));
    QVERIFY(text.indexOf("12b345b6b7") < text.indexOf("Aeolian"));
}

void TestHelpDocument::scaleLinesAlign() {
    QList<QTextTable*> tables;
    // Every cell holds a block of the same table, so the table is met many times and is added just
    // once.
    for (const QTextBlock& block : blocks(*m_document))
        if (QTextTable* table = QTextCursor(block).currentTable(); table && !tables.contains(table))
            tables << table;
    QCOMPARE(tables.size(), 1);
    QTextTable* table = tables.first();
    QCOMPARE(table->rows(), 2);

    // Each row: its name, then one note number a cell.
    auto row = [&](int r) {
        QList<QPair<QString, qreal>> cells;
        // Pairs each cell's text with the place where it is drawn. An empty cell has nothing to
        // measure and gets -1, which can't be mistaken for a real position.
        for (int c = 0; c < table->columns(); ++c) {
            const QTextBlock block = table->cellAt(r, c).firstCursorPosition().block();
            cells << qMakePair(block.text(),
                               block.text().isEmpty() ? qreal(-1) : drawnX(*m_document, block, 0));
        }
        return cells;
    };
    const auto major = row(0);
    const auto minor = row(1);
    QCOMPARE(major[0].first, "Major Ionian");
    QCOMPARE(minor[0].first, "Minor Aeolian");
    QString majorDigits, minorDigits;
    // Joining the cells hides the empty ones. The minor row leaves its first five number cells
    // blank, yet its digits still read 1234567 from the start.
    for (int c = 1; c < table->columns(); ++c) {
        majorDigits += major[c].first;
        minorDigits += minor[c].first;
    }
    QCOMPARE(majorDigits, QString("123456712345…"));
    QCOMPARE(minorDigits, QString("1234567…"));

    // The minor's 1 stands under the major's 6, and so on to the end of the line.
    const int six = 6;
    QCOMPARE(major[six].first, "6");
    QCOMPARE(minor[six].first, "1");
    // From column 6 on both rows must be drawn at the same x, so the notes line up on screen and
    // not merely by column number.
    for (int c = six; c < table->columns(); ++c)
        QCOMPARE(minor[c].second, major[c].second);
    QVERIFY(major[six].second > major[six - 1].second);
    // The lines start at the body's indent.
    QCOMPARE(major[0].second, m_document->documentMargin() + 24);
}

void TestHelpDocument::ordinalSuffixesAreSmallSuperscripts() {
    // Every "3rd", "6th", "13th"... carries its suffix raised, and nothing else is raised.
    const QRegularExpression ordinal(QStringLiteral("\\d(st|nd|rd|th)\\b"));
    int ordinals = 0;
    QSet<QString> suffixes;
    for (const QTextBlock& block : blocks(*m_document)) {
        for (auto match = ordinal.globalMatch(block.text()); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            ++ordinals;
            suffixes << m.captured(1);
            QTextCursor cursor(block);
            // A cursor reports the format of the character before it. In "3rd" the suffix starts
            // at 1, so position 2 reads the r and position 1 reads the 3, which must not be
            // raised.
            cursor.setPosition(block.position() + int(m.capturedStart(1)) + 1);
            QCOMPARE(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
            cursor.setPosition(block.position() + int(m.capturedStart(1)));
            QCOMPARE(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);

            // Drawn at 8 points: the glyphs of the suffix come in an 8-point font.
            const QTextLine line = block.layout()->lineForTextPosition(int(m.capturedStart(1)));
            // A single glyph run means that both letters of the suffix are drawn in the same font.
            const QList<QGlyphRun> glyphs = line.glyphRuns(int(m.capturedStart(1)), 2);
            QCOMPARE(glyphs.size(), 1);
            // Points are turned into pixels with the window's own resolution: 8 points at 96 dots
            // an inch are about 10.7 pixels. The half pixel of tolerance allows for rounding.
            const qreal eightPoints = 8.0 * m_window->logicalDpiY() / 72.0;
            QVERIFY2(qAbs(glyphs.first().rawFont().pixelSize() - eightPoints) < 0.5,
                     qPrintable(QString::number(glyphs.first().rawFont().pixelSize())));
        }
    }
    // The pattern also looks for "nd", but the text has none. Adding a "2nd" to the help means
    // adding it to this set and to the list below.
    QCOMPARE(suffixes, QSet<QString>({"st", "rd", "th"}));

    int raised = 0;
    for (const Run& run : runs(*m_document))
        if (run.format.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
            ++raised;
            QVERIFY2(QStringList({"st", "rd", "th"}).contains(run.text), qPrintable(run.text));
        }
    // Equal counts close the gap in the other direction: a raised run that belongs to no ordinal
    // would make this number larger.
    QCOMPARE(raised, ordinals);
}

void TestHelpDocument::italicNoteInSavingSection() {
    QList<Run> italic;
    for (const Run& run : runs(*m_document))
        if (run.format.fontItalic())
            italic << run;
    QCOMPARE(italic.size(), 1);
    const QTextBlock note = italic.first().block;
    // The run covers its whole paragraph, so no part of the note is left upright.
    QCOMPARE(italic.first().text, note.text());
    QVERIFY(note.text().contains("only be saved as Fretloom files (*.pat)"));
    QCOMPARE(note.blockFormat().leftMargin(), 24.0);
    QVERIFY(italic.first().format.fontWeight() < QFont::Bold);
    QCOMPARE(italic.first().format.font().pointSizeF(), 12.0);

    const QList<QTextBlock> headings = headingBlocks();
    QCOMPARE(headings[8].text(), "4.\tSaving Patterns");
    // The headings of sections 4 and 5 bound the note on both sides, so moving it to another
    // section fails here.
    QVERIFY(note.blockNumber() > headings[8].blockNumber());
    QVERIFY(note.blockNumber() < headings[9].blockNumber());
}

void TestHelpDocument::namesInBold_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Open", "View", "Save", "Print", "Custom", "Help", "Done", "Cancel",
                             "Key", "Dots", "Numbers", "View Using", "Ionian.pat", "Aeolian.pat",
                             "Enter a custom pattern", "Save As", "Add", "Remove"})
        QTest::newRow(name) << QString(name);
}

void TestHelpDocument::namesInBold() {
    QFETCH(QString, name);
    // The bold run must consist of the name alone, so "Save" isn't satisfied by "Save As". The
    // first match passes the row by returning; reaching the end fails it.
    for (const Run& run : runs(*m_document))
        if (run.text == name && run.format.fontWeight() >= QFont::Bold)
            return;
    QFAIL("not found in bold");
}

void TestHelpDocument::serifTextInBlackAndRed() {
    for (const Run& run : runs(*m_document)) {
        QCOMPARE(run.format.fontFamilies().toStringList().value(0), "Times New Roman");
        // The format holds the family asked for, while QFontInfo tells which one was found.
        // Liberation Serif is accepted where Times New Roman isn't installed.
        const QString family = QFontInfo(run.format.font()).family();
        QVERIFY2(family == "Times New Roman" || family == "Liberation Serif", qPrintable(family));
        // A run without a colour of its own has an empty brush, whose colour is black, so it
        // passes as well.
        const QColor colour = run.format.foreground().color();
        QVERIFY(colour == Qt::black || colour == kRed);
    }
}

// The help says how many arpeggios come with the program: as many as the
// preset folder holds.
void TestHelpDocument::countsTheArpeggios() {
    // simplified() turns line breaks into single blanks, so the sentence is found wherever its
    // lines are broken.
    const QRegularExpressionMatch said =
        QRegularExpression("holds the notes of (\\d+) common chords")
            .match(m_document->toPlainText().simplified());
    QVERIFY(said.hasMatch());
    const QDir arpeggios(QStringLiteral(FRETLOOM_PRESETS_SOURCE_DIR "/Arpeggios"));
    const qsizetype files = arpeggios.entryList({"*.pat"}, QDir::Files).size();
    // A missing folder gives an empty list and no error, so this separates a wrong path from a
    // wrong number in the help.
    QVERIFY(files > 0);
    QCOMPARE(said.captured(1).toLongLong(), files);
}

QTEST_MAIN(TestHelpDocument)
#include "tst_helpdocument.moc"
