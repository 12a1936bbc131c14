// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// What a screen reader gets from the windows' text: every question about the
// text of every field answered, whatever the offset; the fields named by
// their captions; the help read as plain text; no picture cell nameless; and
// the results of View, Open, Add and Remove called out where Qt can.

#include "support/EditorControls.h"
#include "support/MainWindowFixture.h"
#include "ui/editor/PatternEditor.h"
#include "ui/help/HelpView.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/PictureCell.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

using namespace fretloom;

namespace {

const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
    QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

// A question that gets no answer never returns, so a watch beside the test
// ends the test when one has waited a second, naming the question.
class QuestionWatch {
  public:
    QuestionWatch() : m_thread([this] { watch(); }) {}
    ~QuestionWatch() {
        m_stop = true;
        m_thread.join();
    }

    void asking(const QString& question) {
        std::lock_guard lock(m_mutex);
        m_question = question.toStdString();
        m_deadline = Clock::now() + std::chrono::seconds(1);
        m_waiting = true;
    }
    void answered() { m_waiting = false; }

  private:
    using Clock = std::chrono::steady_clock;

    void watch() {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::lock_guard lock(m_mutex);
            if (m_waiting && Clock::now() > m_deadline) {
                std::fprintf(stderr, "FAIL: no answer within a second to %s\n", m_question.c_str());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex m_mutex;
    std::string m_question;
    Clock::time_point m_deadline;
    std::atomic<bool> m_waiting{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

QAccessibleTextInterface* textOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->textInterface() : nullptr;
}

// Asks for the text at, before and after each offset by every kind of piece,
// offsets -2 (the caret) and -1 (the end) and one past each end included, and
// checks that each answer is a piece of the text. Long texts are asked at
// every `stride`-th offset and at both ends.
void askEverything(QuestionWatch& watch, const QString& what, QAccessibleTextInterface* text,
                   int stride = 1) {
    QVERIFY2(text, qPrintable(what));
    const int length = text->characterCount();
    const QString whole = text->text(0, length);
    QCOMPARE(whole.size(), length);
    QList<int> offsets{-2, -1, length, length + 1};
    for (int offset = 0; offset < length; offset += stride)
        offsets << offset;
    for (int offset : offsets) {
        for (QAccessible::TextBoundaryType boundary : kBoundaries) {
            for (int side = 0; side < 3; ++side) {
                const QString question = QStringLiteral("%1: side %2, boundary %3, offset %4")
                                             .arg(what)
                                             .arg(side)
                                             .arg(boundary)
                                             .arg(offset);
                int start = -9;
                int end = -9;
                watch.asking(question);
                const QString answer =
                    side == 0   ? text->textBeforeOffset(offset, boundary, &start, &end)
                    : side == 1 ? text->textAtOffset(offset, boundary, &start, &end)
                                : text->textAfterOffset(offset, boundary, &start, &end);
                watch.answered();
                if (start < 0) {
                    QVERIFY2(answer.isEmpty(), qPrintable(question));
                    continue;
                }
                QVERIFY2(start <= end && end <= length, qPrintable(question));
                QVERIFY2(answer == whole.mid(start, end - start), qPrintable(question));
                // The piece at an offset within the text holds it.
                if (side == 1 && offset >= 0 && offset < length)
                    QVERIFY2(start <= offset && offset < end, qPrintable(question));
            }
        }
    }
}

QString spokenName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The caption a screen reader gives as the control's label.
QObject* labelOf(QObject* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.constFirst().first->object();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QStringList g_announcements;

void recordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Announcement)
        g_announcements << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
}
#endif

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void formulaFieldAnswersEveryQuestion_data();
    void formulaFieldAnswersEveryQuestion();
    void formulaIsReadWholeAfterTab();
    void keyBoxAnswersEveryQuestion();
    void nameFieldAnswersEveryQuestion();
    void everyTextOfTheWindowsAnswers();
    void helpReadsAsPlainText();
    void fieldsAreNamedByTheirCaptions();
    void noPictureCellIsNameless();
    void resultsAreAnnounced();

  private:
    std::unique_ptr<MainWindow> makeWindow();
    void viewPattern(MainWindow& window, const QString& mask, const QString& key);

    std::optional<test::MainWindowFixture> m_fixture;
    QuestionWatch m_watch;
};

void TestScreenReader::init() {
    m_fixture.emplace();
}

void TestScreenReader::cleanup() {
    m_fixture.reset();
}

std::unique_ptr<MainWindow> TestScreenReader::makeWindow() {
    auto window = m_fixture->makeWindow();
    if (!window)
        qFatal("main window did not load");
    return window;
}

void TestScreenReader::viewPattern(MainWindow& window, const QString& mask, const QString& key) {
    test::setMask(window, mask);
    test::control<QComboBox>(window, "cboKey")->setEditText(key);
    test::press(window, "cmdView");
}

void TestScreenReader::formulaFieldAnswersEveryQuestion_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("formula");
    QTest::newRow("root alone") << "100000000000"
                                << "1";
    QTest::newRow("root and third") << "100010000000"
                                    << "13";
    QTest::newRow("major") << "101011010101"
                           << "1234567";
    QTest::newRow("minor") << "101101011010"
                           << "12b345b6b7";
}

// A read-only field's caret stands at its end, where a screen reader asks first.
void TestScreenReader::formulaFieldAnswersEveryQuestion() {
    QFETCH(QString, mask);
    QFETCH(QString, formula);
    auto window = makeWindow();
    viewPattern(*window, mask, "C");
    auto* field = test::control<QLineEdit>(*window, "txtFormula");
    QCOMPARE(field->text(), formula);
    QCOMPARE(field->cursorPosition(), formula.size());
    askEverything(m_watch, "txtFormula", textOf(field));

    int start = 0;
    int end = 0;
    QCOMPARE(textOf(field)->textAtOffset(formula.size(), QAccessible::WordBoundary, &start, &end),
             formula);
    QCOMPARE(textOf(field)->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), formula);
}

// Tab selects the whole formula and leaves the caret at its end. A screen
// reader speaks the text run by run of its attributes, joining runs alike:
// each run must hold the offset it is asked at, or the reader's last run
// ends before the last character.
void TestScreenReader::formulaIsReadWholeAfterTab() {
    auto window = makeWindow();
    viewPattern(*window, "100010000000", "C");
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    test::control(*window, "optDots")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* field = test::control<QLineEdit>(*window, "txtFormula");
    QCOMPARE(QApplication::focusWidget(), field);

    QAccessibleTextInterface* text = textOf(field);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), QStringLiteral("13"));
    QCOMPARE(text->cursorPosition(), 2);
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        text->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end, qPrintable(QString::number(offset)));
    }
}

void TestScreenReader::keyBoxAnswersEveryQuestion() {
    auto window = makeWindow();
    auto* keyBox = test::control<QComboBox>(*window, "cboKey");
    for (const QString& key :
         {QStringLiteral("C"), QStringLiteral("C#(Db)"), QStringLiteral(" e\u266D "), QString()}) {
        keyBox->setEditText(key);
        askEverything(m_watch, QStringLiteral("cboKey \"%1\"").arg(key),
                      textOf(keyBox->lineEdit()));
    }
    // Also as a screen reader reaches it: the box's child.
    keyBox->setCurrentIndex(1);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(keyBox);
    QAccessibleTextInterface* boxText = nullptr;
    for (int i = 0; i < box->childCount() && !boxText; ++i)
        boxText = box->child(i)->textInterface();
    askEverything(m_watch, "cboKey's child", boxText);
}

void TestScreenReader::nameFieldAnswersEveryQuestion() {
    PatternEditor editor;
    auto* name = test::control<QLineEdit>(editor, "CustomName");
    for (const QString& text :
         {QStringLiteral("Major Ionian"), QStringLiteral("Dorian b2 #4. Odd!"), QString()}) {
        name->setText(text);
        askEverything(m_watch, QStringLiteral("CustomName \"%1\"").arg(text), textOf(name));
    }
}

// Whatever in the windows has text to read, asked as the fields are.
void TestScreenReader::everyTextOfTheWindowsAnswers() {
    auto window = makeWindow();
    viewPattern(*window, "101011010101", "D");
    PatternEditor editor;
    HelpWindow help;
    int asked = 0;
    for (QWidget* top : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&editor),
                         static_cast<QWidget*>(&help)}) {
        QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(top)};
        while (!pending.isEmpty()) {
            QAccessibleInterface* iface = pending.takeLast();
            for (int i = 0; i < iface->childCount(); ++i)
                if (QAccessibleInterface* child = iface->child(i))
                    pending << child;
            QAccessibleTextInterface* text = iface->textInterface();
            if (!text)
                continue;
            const QString what = iface->object() ? iface->object()->objectName() : QString();
            askEverything(m_watch, what, text, text->characterCount() > 200 ? 97 : 1);
            ++asked;
        }
    }
    // The key box, the formula field, the name field and the help at least.
    QVERIFY2(asked >= 4, qPrintable(QString::number(asked)));
}

// The help's tables read as lines of plain text, without the document's own
// marks between their cells, and with an offset for each character shown.
void TestScreenReader::helpReadsAsPlainText() {
    HelpWindow help;
    auto* view = help.findChild<HelpView*>();
    QVERIFY(view);
    QAccessibleTextInterface* text = textOf(view);
    QVERIFY(text);
    const QString read = text->text(0, -1);
    QVERIFY(read.contains(QStringLiteral("Ionian")));
    for (const QChar mark : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator),
                             QChar(QChar::LineSeparator), QChar(QChar::ObjectReplacementCharacter)})
        QVERIFY2(!read.contains(mark), qPrintable(QString::number(mark.unicode(), 16)));
    QCOMPARE(read, view->toPlainText());
    QCOMPARE(text->characterCount(), view->document()->characterCount() - 1);

    // A line of the scales' table, read from where the caret would be on it.
    const int ionian = static_cast<int>(read.indexOf(QStringLiteral("Ionian")));
    int start = 0;
    int end = 0;
    const QString line = text->textAtOffset(ionian, QAccessible::LineBoundary, &start, &end);
    QVERIFY2(line.contains(QStringLiteral("Ionian")), qPrintable(line));
    QVERIFY2(!line.contains(QChar(0xFDD0)), qPrintable(line));
}

void TestScreenReader::fieldsAreNamedByTheirCaptions() {
    auto window = makeWindow();
    PatternEditor editor;
    const struct {
        QWidget* window;
        const char* field;
        const char* caption;
        QString name;
    } fields[] = {
        {window.get(), "cboKey", "txtKey", QStringLiteral("Key:")},
        {window.get(), "txtFormula", "lblFormula", QStringLiteral("Formula:")},
        {&editor, "CustomName", "Label9", QStringLiteral("Give your pattern a name:")},
    };
    for (const auto& field : fields) {
        QWidget* control = test::control(*field.window, field.field);
        auto* caption = test::control<QLabel>(*field.window, field.caption);
        QVERIFY2(control && caption, field.field);
        QCOMPARE(spokenName(control), field.name);
        QCOMPARE(labelOf(control), caption);
        // The caption gives no access key.
        QCOMPARE(caption->text(), field.name);
    }
}

void TestScreenReader::noPictureCellIsNameless() {
    auto window = makeWindow();
    const auto checkAll = [](const QWidget& top, const char* when) {
        const auto cells = top.findChildren<PictureCell*>();
        QVERIFY(!cells.isEmpty());
        for (PictureCell* cell : cells)
            QVERIFY2(!spokenName(cell).isEmpty(),
                     qPrintable(QStringLiteral("%1 %2").arg(cell->objectName(), when)));
    };
    checkAll(*window, "at start");
    viewPattern(*window, "101011010101", "G");
    checkAll(*window, "after View");
    PatternEditor editor;
    checkAll(editor, "in the editor");
}

void TestScreenReader::resultsAreAnnounced() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt makes announcements from 6.8 on");
#else
    g_announcements.clear();
    QAccessible::installUpdateHandler(recordAnnouncement);
    const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });

    auto window = makeWindow();
    const QString file = m_fixture->filePath("Ionian.pat");
    {
        QFile pattern(file);
        QVERIFY(pattern.open(QIODevice::WriteOnly));
        pattern.write("101011010101Ionian\r\n");
    }
    m_fixture->dialogs().openAnswers = QStringList{file};
    test::press(*window, "cmdOpen");
    QCOMPARE(g_announcements, QStringList{"Ionian"});

    test::control<QComboBox>(*window, "cboKey")->setEditText("C");
    test::press(*window, "cmdView");
    QCOMPARE(g_announcements.constLast(), QStringLiteral("Ionian, Formula: 1234567"));

    PatternEditor editor;
    test::click(test::addButton(editor, 3));
    QCOMPARE(g_announcements.constLast(), QStringLiteral("Interval 2: chosen"));
    test::click(test::removeButton(editor, 3));
    QCOMPARE(g_announcements.constLast(), QStringLiteral("Interval 2: not chosen"));
    QCOMPARE(g_announcements.size(), 4);
#endif
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
