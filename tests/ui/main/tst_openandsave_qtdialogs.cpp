// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Open and Save with the real dialogs: Qt's own file dialog and message box,
// driven the way a user would.

#include "support/MainWindowFixture.h"
#include "support/TestFiles.h"
#include "ui/main/MainWindow.h"
#include "ui/services/Dialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using namespace fretloom;

namespace {

using fretloom::test::readFile;
using fretloom::test::writeFile;

// While it lives, waits for a modal dialog of type T and hands it to
// `answer`, which must close it. A dialog still open after a few seconds is
// closed, so a test fails instead of hanging.
template <typename T> class ModalAnswer {
  public:
    // Polling starts here, so the object has to be built before the click that opens the dialog;
    // the timer then fires inside that dialog's event loop.
    explicit ModalAnswer(std::function<void(T*)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { poll(); });
        m_clock.start();
        m_poll.start(20);
    }
    bool answered() const { return m_answered; }

  private:
    void poll() {
        // The cast gives null for a modal widget of another type, which is then left alone until
        // the time limit. That lets one helper for the file dialog and one for the message box run
        // side by side.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // The timer stops before the callback runs, because a callback may spin the event loop
            // itself, as qWaitFor does. A timer still running would enter poll() again and answer
            // the same dialog twice.
            m_poll.stop();
            m_answered = true;
            m_answer(dialog);
        } else if (m_clock.elapsed() > 5000) {
            // The limit counts from construction, not from when a dialog appears. Closing the
            // stuck widget lets the blocked click return, and m_answered stays false, so a test
            // that expects an answer fails.
            m_poll.stop();
            if (QWidget* stuck = QApplication::activeModalWidget())
                stuck->close();
        }
    }

    std::function<void(T*)> m_answer;
    QTimer m_poll;
    QElapsedTimer m_clock;
    bool m_answered = false;
};

// Reads what the dialog's list view shows, after its name filter. "listView" and "fileNameEdit"
// are object names inside Qt's own dialog. The result is empty if the view is not found or the
// folder is not loaded yet.
QStringList listedFiles(QFileDialog* dialog) {
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (!list)
        return names;
    const QAbstractItemModel* model = list->model();
    // The model is a tree, and the view's root index is the folder on display, so rows are counted
    // and read under that index.
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        names << model->index(row, 0, list->rootIndex()).data().toString();
    return names;
}

// Each way out leaves the dialog closed, as ModalAnswer requires of its callbacks.
void typeFileName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        dialog->reject();
        return;
    }
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
    // Return hides the dialog when the name is accepted. If it is still open, rejecting it ends
    // the modal loop.
    if (dialog->isVisible())
        dialog->reject();
}

// Holds copies, so the values can be compared after the click has returned and the dialog may be
// gone. A failed QCOMPARE inside the callback would leave only the callback, not the test.
struct SeenFileDialog {
    QString title;
    QStringList filters;
    QString suffix;
    QString folder;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    // Starts as true, the opposite of what the save test expects, so a value that was never filled
    // in cannot pass.
    bool confirmsOverwrite = true;
    QStringList listed;
};

// The values fill SeenFileDialog by position, so their order must follow its fields. The Qt option
// says "don't confirm", hence the negation.
SeenFileDialog look(QFileDialog* dialog) {
    return {dialog->windowTitle(),   dialog->nameFilters(),
            dialog->defaultSuffix(), dialog->directory().absolutePath(),
            dialog->acceptMode(),    !dialog->testOption(QFileDialog::DontConfirmOverwrite),
            listedFiles(dialog)};
}

} // namespace

class TestOpenAndSaveQtDialogs : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openThroughTheFileDialog();
    void saveThroughTheFileDialog();
    void failureShowsTheMessageBox();

  private:
    QString path(const QString& name) const { return m_fixture->filePath(name); }
    void click(MainWindow& window, const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    std::optional<test::MainWindowFixture> m_fixture;
    // The window is given a pointer to this object. Declared before m_window, it is destroyed
    // after it.
    QtDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

void TestOpenAndSaveQtDialogs::initTestCase() {
    // Qt's own dialog, the same on every desktop, so it can be driven here.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestOpenAndSaveQtDialogs::init() {
    m_fixture.emplace();
    m_window = m_fixture->makeWindow({.show = true, .dialogs = &m_dialogs});
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The window goes before the fixture that made it.
void TestOpenAndSaveQtDialogs::cleanup() {
    m_window.reset();
    m_fixture.reset();
}

void TestOpenAndSaveQtDialogs::openThroughTheFileDialog() {
    QVERIFY(writeFile(path("Dorian.pat"), "101101010110Dorian\r\n"));
    QVERIFY(writeFile(path("Notes.txt"), "not a pattern"));
    SeenFileDialog seen;
    ModalAnswer<QFileDialog> fileDialog([&](QFileDialog* dialog) {
        // The folder is listed in the background.
        if (!QTest::qWaitFor([&] { return listedFiles(dialog).contains("Dorian.pat"); }, 3000))
            qWarning("The folder was not listed in time");
        // Must come before typeFileName(), which closes the dialog.
        seen = look(dialog);
        // Typed without an extension: the checks below expect Dorian.pat to be opened.
        typeFileName(dialog, "Dorian");
    });
    click(*m_window, "cmdOpen");
    QVERIFY(fileDialog.answered());

    QCOMPARE(seen.title, "Open Pattern");
    QCOMPARE(seen.filters, QStringList{"Fretloom File (*.pat)"});
    QCOMPARE(seen.suffix, "pat");
    QCOMPARE(seen.folder, QDir(m_fixture->path()).absolutePath());
    QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
    QVERIFY(seen.listed.contains("Dorian.pat"));
    // Notes.txt was written to the same folder, so its absence shows that the name filter is at
    // work.
    QVERIFY(!seen.listed.contains("Notes.txt"));
    QVERIFY(!seen.listed.contains("dot.bmp"));

    // The file's line splits after the twelve mask digits: "101101010110" is the mask and "Dorian"
    // the name, without the line end.
    QCOMPARE(m_window->pattern().mask, "101101010110");
    QCOMPARE(m_window->pattern().name, "Dorian");
    QCOMPARE(test::control<QLabel>(*m_window, "lblPatName")->text(), "Dorian");
}

void TestOpenAndSaveQtDialogs::saveThroughTheFileDialog() {
    test::setMask(*m_window, "101011010101");
    test::setName(*m_window, "Ionian");
    SeenFileDialog seen;
    {
        // The inner block ends this helper before the second save makes its own.
        ModalAnswer<QFileDialog> fileDialog([&](QFileDialog* dialog) {
            seen = look(dialog);
            typeFileName(dialog, "Mine");
        });
        click(*m_window, "cmdSave");
        QVERIFY(fileDialog.answered());
    }

    QCOMPARE(seen.title, "Save As");
    QCOMPARE(seen.filters, QStringList{"Fretloom File (*.pat)"});
    QCOMPARE(seen.suffix, "pat");
    QCOMPARE(seen.folder, QDir(m_fixture->path()).absolutePath());
    QCOMPARE(seen.mode, QFileDialog::AcceptSave);
    QVERIFY(!seen.confirmsOverwrite);
    QCOMPARE(readFile(path("Mine.pat")), QByteArray("101011010101Ionian\r\n"));

    // Saving again over the same name asks nothing: the only modal window
    // is the file dialog, and the file is replaced.
    test::setName(*m_window, "Major");
    ModalAnswer<QFileDialog> fileDialog([&](QFileDialog* dialog) { typeFileName(dialog, "Mine"); });
    // Waits for a box that should not come. If one did, it would be closed so the test could go
    // on, and answered() would then fail the check below.
    ModalAnswer<QMessageBox> question([](QMessageBox* box) { box->close(); });
    click(*m_window, "cmdSave");
    QVERIFY(fileDialog.answered());
    QVERIFY(!question.answered());
    QCOMPARE(readFile(path("Mine.pat")), QByteArray("101011010101Major\r\n"));
}

// A pattern is set first, so the end of the test can show that a failed open leaves it as it was.
void TestOpenAndSaveQtDialogs::failureShowsTheMessageBox() {
    test::setMask(*m_window, "101011010101");
    test::setName(*m_window, "Kept");
    QString text;
    QString informativeText;
    // The formats and the icon start with values other than the expected ones, so a callback that
    // reads nothing cannot pass.
    Qt::TextFormat informativeFormat = Qt::RichText;
    QString title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::Information;
    Qt::TextFormat format = Qt::RichText;
    ModalAnswer<QFileDialog> fileDialog(
        [&](QFileDialog* dialog) { typeFileName(dialog, "Missing"); });
    // Runs from the start beside the file dialog's helper and ignores that dialog. Its five
    // seconds therefore cover both dialogs.
    ModalAnswer<QMessageBox> message([&](QMessageBox* box) {
        text = box->text();
        informativeText = box->informativeText();
        // What the box shows below its text.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == informativeText)
                informativeFormat = label->textFormat();
        title = box->windowTitle();
        buttons = box->standardButtons();
        icon = box->icon();
        format = box->textFormat();
        if (QAbstractButton* cancel = box->button(QMessageBox::Cancel))
            QTest::mouseClick(cancel, Qt::LeftButton);
        else
            box->close();
    });
    click(*m_window, "cmdOpen");
    QVERIFY(message.answered());

    QCOMPARE(text, "Error opening file");
    // Only "Missing" was typed, so the name in the message also shows that the suffix was added.
    QCOMPARE(informativeText,
             QString::fromUtf8("Fretloom could not open \u201CMissing.pat\u201D in %1: there is "
                               "no such file.")
                 .arg(QDir(m_fixture->path()).absolutePath()));
    QCOMPARE(informativeFormat, Qt::PlainText);
    QCOMPARE(title, "Text editor");
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(m_window->pattern().name, "Kept");
    QCOMPARE(m_window->pattern().mask, "101011010101");
}

QTEST_MAIN(TestOpenAndSaveQtDialogs)
#include "tst_openandsave_qtdialogs.moc"
