/*
 * Drives the custom pattern editor through the main window's own buttons and checks its layout,
 * its mouse and keyboard behaviour and what it leaves behind in the main window. A test builds a
 * main window, opens the editor from it, clicks and types, then compares the visible cells and the
 * twelve-character mask, or the main window's fields, with expected values. The temporary folder,
 * the fake dialogs and the picture loader are shared through the fixture and renewed between runs.
 * The loader has to outlive the window that points to it, and a closed editor is gone only after
 * its deferred deletion has been processed.
 */
#include "draw/Artwork.h"
#include "support/CurrentFolder.h"
#include "support/FakeDialogs.h"
#include "support/PictureFolder.h"
#include "ui/editor/frmCustom.h"
#include "ui/help/frmHelp.h"
#include "ui/main/Form1.h"
#include "ui/pictures/PictureLoader.h"
#include "ui/widgets/PictureCell.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <optional>

using namespace fretloom;
using fretloom::test::PictureFolder;

namespace {

const QString kRootTip = "This is the root note, and cannot be removed.";

// Slots count the twelve columns from 1, and slot 1, the root, has no buttons. Slots 2 to 12 map
// to Command1 to Command11, so slot 4 is Command3.
QPushButton* addButton(const frmCustom& editor, int slot) {
    return editor.findChild<QPushButton*>(QString("Command%1").arg(slot - 1));
}

// The remove buttons carry on where the add buttons stop: slots 2 to 12 map to Command12 to
// Command22, so slot 4 is Command14.
QPushButton* removeButton(const frmCustom& editor, int slot) {
    return editor.findChild<QPushButton*>(QString("Command%1").arg(slot + 10));
}

// Looks the widget up by object name at any depth and yields null when the name is missing or the
// widget is not a T. With the default T it returns a plain QWidget pointer, which compares
// directly with QApplication::focusWidget().
template <typename T = QWidget> T* control(const QWidget& window, const QString& name) {
    return window.findChild<T*>(name);
}

// QVERIFY in a helper returns from the helper alone, so after a null widget the failure is
// recorded but the calling test runs on to its next statement.
void click(QWidget* widget) {
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      QPoint(widget->width() / 2, widget->height() / 2));
}

// The cell each column shows, one letter a column: 'o' ring, 'n' number, 'd'
// dot, '.' blank; '?' when a column shows no cell or more than one.
QString visibleColumns(const frmCustom& editor) {
    QString letters;
    for (int slot = 1; slot <= 12; ++slot) {
        QString shown;
        // isVisible() is true only while the cell and its whole parent chain are shown, so the
        // editor must be on screen or every column reads '?'.
        auto visible = [&](int image) {
            auto* cell = control<PictureCell>(editor, QString("Image%1").arg(image));
            return cell && cell->isVisible();
        };
        if (slot == 1) {
            if (visible(1))
                shown += 'o';
        } else {
            // Images come in three runs of twelve, one image per slot: 1 to 12, 13 to 24 and 25 to
            // 36. For slot 3 that gives Image3 for the blank, Image15 for the dot and Image27 for
            // the number.
            if (visible(slot))
                shown += '.';
            if (visible(slot + 12))
                shown += 'd';
        }
        if (visible(slot + 24))
            shown += 'n';
        // The letters collected for a column are counted here: none visible gives an empty string,
        // a dot left over a blank gives ".d", and both turn into '?'. The result therefore has
        // twelve characters whatever the state, and columns stay aligned with mask positions.
        letters += shown.size() == 1 ? shown : QString("?");
    }
    return letters;
}

// Types one character as the keyboard would, whatever the character.
void typeCharacter(QWidget* widget, const QString& text) {
    // The character travels in the event's text and the key code stays unknown, since signs such
    // as a sharp or a guitar emoji have no key of their own. Both events live on the stack, which
    // works because sendEvent delivers them before it returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

QImage artworkImage(std::string_view name) {
    const Bitmap bmp = artwork::drawPicture(name);
    // QImage comparison also looks at the pixel format, so the picture is built in Format_RGB32
    // and the cell's picture has to be converted to the same format before the two are compared.
    QImage image(bmp.width(), bmp.height(), QImage::Format_RGB32);
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            image.setPixel(x, y, qRgb(bmp.pixel(x, y).r, bmp.pixel(x, y).g, bmp.pixel(x, y).b));
    return image;
}

// Everything the editor may write into the main window.
struct MainFields {
    bool dots;
    bool numbers;
    QString text1;
    QString text2;
    QString name;
    QString formula;
    bool printEnabled;
    // The defaulted comparison covers all the fields, so a field added to the struct joins every
    // before-and-after check without further work.
    friend bool operator==(const MainFields&, const MainFields&) = default;
};

// The values are matched to the fields by position. Text1, Text2, name and formula are all
// strings, so swapping two of them would still compile and compare the wrong things.
MainFields mainFields(const Form1& window) {
    return {window.optDots()->isChecked(), window.optNumbers()->isChecked(),
            window.Text1()->text(),        window.Text2()->text(),
            window.lblPatName()->text(),   window.txtFormula()->text(),
            window.cmdPrint()->isEnabled()};
}

// Gives the four text fields values that the editor would not write in these tests, so that an
// overwritten field differs from an untouched one and textChanged fires on each write.
void setOldPattern(Form1& window) {
    window.Text1()->setText("111000000000");
    window.Text2()->setText("Old");
    window.lblPatName()->setText("Old");
    window.txtFormula()->setText("1b22");
}

// Objects released with deleteLater() are destroyed only when their deferred-delete event is
// handled, and a test body does not return to the event loop by itself. The null receiver means
// the pending deletions of all objects are carried out here.
void processDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data supplies the rows
// for the test of the same name, and init() and cleanup() surround every single row, so rows do
// not see each other's folder or dialogs.
class TestFrmCustom : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void windowFrame();
    void controlsLaidOut_data();
    void controlsLaidOut();
    void cellsLaidOut();
    void builtInPicturesNeedNoFile();
    void tabOrderAndKeys();
    void visibleCellPerColumn_data();
    void visibleCellPerColumn();
    void sameModeAgainKeepsPattern();
    void doneWritesMainWindowInOrder();
    void doneRightAfterOpening_data();
    void doneRightAfterOpening();
    void doneDisablesPrintOnlyWhenImage1ShowsNothing();
    void doneLeavesPrintEnabled_data();
    void doneLeavesPrintEnabled();
    void doneLeavesFretboardUntilView();
    void cancelAndCloseBoxWriteNothing_data();
    void cancelAndCloseBoxWriteNothing();
    void secondCustomKeepsState();
    void exitClosesEditor();
    void mainWindowFrameCloseClosesEditor();
    void editorGoesWithMainWindow();
    void helpAsksMainWindow();
    void buttonsNameTheirInterval();
    void signsBecomeLettersAtTheCursor();
    void nameHoldsAtMost24Characters();
    void nameAcceptsOnlyWindows1252_data();
    void nameAcceptsOnlyWindows1252();
    void editedPatternIsViewed_data();
    void editedPatternIsViewed();

  private:
    std::unique_ptr<Form1> makeMainWindow(bool load = true);
    frmCustom* openEditor(Form1& window);

    // Declared before m_current so that, when the fixture is destroyed, the current folder object
    // goes first and the folder it was built on goes after it.
    std::unique_ptr<PictureFolder> m_folder;
    std::optional<test::CurrentFolder> m_current;
    // The main window keeps a pointer to this member. init() assigns a new value to it rather than
    // replacing the object, so its address stays the same for the whole run.
    test::FakeDialogs m_dialogs;
    std::unique_ptr<PictureLoader> m_loader;
};

// The folder has to exist before its path can become the current one. Assigning fresh dialogs
// drops the messages and prepared save answers of the previous row.
void TestFrmCustom::init() {
    m_folder = std::make_unique<PictureFolder>();
    m_current.emplace(m_folder->path());
    m_dialogs = test::FakeDialogs();
}

void TestFrmCustom::cleanup() {
    // The current folder is released before the picture folder is, the reverse of the order in
    // init(), so the process is not left standing in a folder that is being removed.
    m_current.reset();
    m_folder.reset();
    processDeletes();
}

// Yields null when Form_Load() fails. Passing false skips that call and leaves a window whose
// fretboard cells hold no picture, a state that the print button test needs.
std::unique_ptr<Form1> TestFrmCustom::makeMainWindow(bool load) {
    // The window receives a raw pointer to this loader, and a second call would destroy the loader
    // of the first window. Call this once per test, or destroy the earlier window first.
    m_loader = std::make_unique<PictureLoader>(QStringList{});
    auto window = std::make_unique<Form1>(AppServices{&m_dialogs, m_loader.get()});
    if (load && !window->Form_Load())
        return nullptr;
    window->show();
    return window;
}

// Presses the main window's Custom and returns the editor it shows.
frmCustom* TestFrmCustom::openEditor(Form1& window) {
    QTest::mouseClick(window.findChild<QPushButton*>("Custom"), Qt::LeftButton);
    frmCustom* found = nullptr;
    // The editor has no parent widget, so a search from the main window would not be sure to find
    // it; the application's top-level widgets are searched instead. Hidden ones are passed over
    // because a closed editor can linger until its deferred deletion. No editor and two visible
    // editors both give null.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<frmCustom*>(top); editor && editor->isVisible()) {
            if (found)
                return nullptr; // never two editors
            found = editor;
        }
    return found;
}

void TestFrmCustom::windowFrame() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    // focusWidget() is null while no window of the application is active, so the focus check
    // further down needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(editor));

    QCOMPARE(editor->objectName(), "frmCustom");
    QCOMPARE(editor->windowTitle(), "Enter a custom pattern");
    // Size, minimum and maximum are equal, which is what keeps the user from resizing the window.
    QCOMPARE(editor->size(), QSize(394, 280));
    QCOMPARE(editor->minimumSize(), QSize(394, 280));
    QCOMPARE(editor->maximumSize(), QSize(394, 280));
    QVERIFY(editor->isWindow());
    QVERIFY(!editor->parentWidget());
    // A QDialog would close on Escape by itself, and tabOrderAndKeys expects the editor to stay
    // open then.
    QVERIFY(!qobject_cast<QDialog*>(editor));
    QVERIFY(!editor->isModal());
    QVERIFY(editor->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(editor->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(editor->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(editor->windowIcon().pixmap(32).toImage(), window->windowIcon().pixmap(32).toImage());
    QVERIFY(!editor->windowIcon().isNull());
    QCOMPARE(editor->palette().color(QPalette::Window), QColor(224, 224, 224));
    QVERIFY(editor->autoFillBackground());

    // The available area need not start at 0, so its left and top are added to the centring
    // offset. For an area at 0,0 of 1920 by 1040 the editor belongs at (1920 - 394) / 2 = 763 and
    // (1040 - 280) / 2 = 380.
    const QRect area = editor->screen()->availableGeometry();
    // Placed by the program before it is shown, when it has no frame yet.
    QCOMPARE(editor->pos(), QPoint(area.left() + (area.width() - 394) / 2,
                                   area.top() + (area.height() - 280) / 2));

    QCOMPARE(QApplication::focusWidget(), control(*editor, "CustomName"));
    QVERIFY(control<QRadioButton>(*editor, "optDots")->isChecked());
    QVERIFY(!control<QRadioButton>(*editor, "optNumbers")->isChecked());
    QCOMPARE(control<QLineEdit>(*editor, "CustomName")->text(), QString());
    // The root's position reads 0 in the editor's own mask although its ring is showing. The 1 for
    // the root appears in what Done writes, as doneRightAfterOpening checks.
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000000000000");
    QCOMPARE(visibleColumns(*editor), "o...........");
    // The main window stays usable.
    QVERIFY(window->isEnabled());
    QVERIFY(window->isVisible());
}

void TestFrmCustom::controlsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("lblViewUsing") << "lblViewUsing" << QRect(16, 16, 89, 17)
                                  << "View Using:" << true;
    QTest::newRow("optDots") << "optDots" << QRect(120, 20, 49, 13) << "Dots" << false;
    QTest::newRow("optNumbers") << "optNumbers" << QRect(184, 20, 65, 17) << "Numbers" << false;
    QTest::newRow("Label8") << "Label8" << QRect(16, 56, 193, 17)
                            << "Enter your pattern here:" << true;
    QTest::newRow("lblAdd") << "lblAdd" << QRect(312, 77, 25, 17) << "Add" << false;
    QTest::newRow("lblRemove") << "lblRemove" << QRect(312, 101, 49, 17) << "Remove" << false;
    QTest::newRow("Label9") << "Label9" << QRect(16, 120, 209, 17)
                            << "Give your pattern a name:" << true;
    QTest::newRow("CustomName") << "CustomName" << QRect(16, 152, 225, 19) << "" << false;
    QTest::newRow("Label10") << "Label10" << QRect(16, 192, 145, 25) << "24 characters max" << true;
    QTest::newRow("CustomView") << "CustomView" << QRect(8, 232, 121, 33) << "&Done" << false;
    QTest::newRow("CustomCancel") << "CustomCancel" << QRect(144, 232, 113, 33) << "&Cancel"
                                  << false;
    QTest::newRow("cmdHelp") << "cmdHelp" << QRect(272, 232, 113, 33) << "&Help" << false;
    // Columns are 24 pixels apart starting at 16, so slot 2 begins at 40 and slot 12 at 280. The
    // add button of slot 10, at 232, is the one exception in width with 23 pixels.
    for (int slot = 2; slot <= 12; ++slot) {
        const int left = 16 + 24 * (slot - 1);
        const QString add = QString("Command%1").arg(slot - 1);
        const QString remove = QString("Command%1").arg(slot + 10);
        QTest::newRow(qPrintable(add))
            << add << QRect(left, 80, slot == 10 ? 23 : 24, 9) << "" << false;
        QTest::newRow(qPrintable(remove)) << remove << QRect(left, 104, 24, 9) << "" << false;
    }
}

void TestFrmCustom::controlsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    QWidget* widget = control(*editor, name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Only buttons and labels have their text compared. CustomName is a line edit, so the empty
    // text in its row is not checked here.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    QCOMPARE(widget->font().bold(), bold);
    // Bold captions have a size of their own, while every other control in the table must have the
    // editor's font size.
    QCOMPARE(widget->font().pointSizeF(), bold ? 9.75 : editor->font().pointSizeF());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QVERIFY(!button->isDefault());
        // A QPushButton outside a QDialog reacts to Enter only when it is an auto-default or
        // default button. This flag is what lets Enter press the focused button in
        // tabOrderAndKeys.
        QVERIFY(button->autoDefault());
        QVERIFY(!button->isFlat());
    }
}

void TestFrmCustom::cellsLaidOut() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    // Image13 would be the dot of slot 1, and the root has no dot cell: it shows a ring in dots
    // mode and a number in numbers mode.
    QVERIFY(!control(*editor, "Image13"));
    for (int image = 1; image <= 36; ++image) {
        if (image == 13)
            continue;
        // Folds the three runs of images onto the twelve slots: Image27 gives 26 % 12 + 1 = 3.
        const int slot = (image - 1) % 12 + 1;
        auto* cell = control<PictureCell>(*editor, QString("Image%1").arg(image));
        QVERIFY(cell);
        // The cells of one slot lie exactly on top of each other, so visibility alone decides
        // which one is seen. That is why visibleColumns insists on a single visible cell per
        // column.
        QCOMPARE(cell->geometry(), QRect(16 + 24 * (slot - 1), 88, 24, 16));
        QCOMPARE(cell->toolTip(), image == 1 || image == 25 ? kRootTip : QString());
        const QString expected = image == 1    ? "o.bmp"
                                 : image <= 12 ? "space.bmp"
                                 : image <= 24
                                     ? "dot.bmp"
                                     : QString::fromLatin1(memberPicture(slot, ViewMode::Numbers));
        QCOMPARE(cell->pictureName(), expected);
    }
}

void TestFrmCustom::builtInPicturesNeedNoFile() {
    auto window = makeMainWindow();
    // Pictures in the working folder that differ from the built-in ones change nothing.
    QImage red(24, 16, QImage::Format_RGB32);
    // The red files are written after the main window has loaded and before the editor opens, so
    // only the editor could pick them up.
    red.fill(Qt::red);
    for (const char* name : {"dot.bmp", "o.bmp", "space.bmp", "7.bmp"})
        QVERIFY(red.save(m_folder->filePath(name), "BMP"));
    // Comparing this count after opening shows that no file was read, even one whose content would
    // have been ignored afterwards.
    const int reads = m_loader->readCount();

    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    QCOMPARE(m_loader->readCount(), reads);
    // A sample from each kind of cell: the ring, a blank, a dot, and the numbers of slots 1, 3 and
    // 12.
    for (int image : {1, 2, 14, 25, 27, 36}) {
        auto* cell = control<PictureCell>(*editor, QString("Image%1").arg(image));
        QCOMPARE(cell->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 artworkImage(cell->pictureName().toStdString()));
    }
}

void TestFrmCustom::tabOrderAndKeys() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QCOMPARE(QApplication::focusWidget(), control(*editor, "CustomName"));

    QStringList visited;
    // Starting from the name field there are 27 stops: four controls, 22 column buttons and the
    // name field itself. The 28th Tab shows that the round begins again at CustomView. optNumbers
    // is missing because Qt gives a group of exclusive radio buttons one tab stop, on the checked
    // one.
    for (int i = 0; i < 28; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QStringList expected{"CustomView", "CustomCancel", "optDots", "cmdHelp"};
    for (int i = 1; i <= 22; ++i)
        expected << QString("Command%1").arg(i);
    expected << "CustomName"
             << "CustomView";
    QCOMPARE(visited, expected);

    // Enter presses the focused button; Escape does nothing.
    QWidget* add4 = addButton(*editor, 4);
    add4->setFocus();
    QTest::keyClick(add4, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000100000000");
    control(*editor, "CustomName")->setFocus();
    // Enter in the name field must not trigger Done. Had it done so, the editor would be hidden
    // and Text1 would hold a mask instead of being empty.
    QTest::keyClick(control(*editor, "CustomName"), Qt::Key_Return);
    QTest::keyClick(control(*editor, "CustomName"), Qt::Key_Escape);
    QVERIFY(editor->isVisible());
    QCOMPARE(window->Text1()->text(), QString());
}

// Each step is a small command: "+3" presses the add button of slot 3, "-3" its remove button, and
// "dots" or "numbers" picks a mode. The columns and the mask are the state expected after the last
// step.
void TestFrmCustom::visibleCellPerColumn_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("mask");
    QTest::newRow("open") << QStringList{} << "o..........."
                          << "000000000000";
    QTest::newRow("add in dots") << QStringList{"+3", "+5", "+12"} << "o.d.d......d"
                                 << "001010000001";
    // Slots 3 and 7 are switched on, then slot 3 off again, which leaves a single 1 at the seventh
    // position of the mask.
    QTest::newRow("add then remove") << QStringList{"+3", "+7", "-3"} << "o.....d....."
                                     << "000000100000";
    QTest::newRow("remove never added") << QStringList{"-9"} << "o..........."
                                        << "000000000000";
    QTest::newRow("numbers") << QStringList{"numbers"} << "n..........."
                             << "000000000000";
    QTest::newRow("add in numbers") << QStringList{"numbers", "+2", "+8"} << "nn.....n...."
                                    << "010000010000";
    // Changing the mode discards the added slots in both the cells and the mask, rather than
    // redrawing them in the other style.
    QTest::newRow("switch clears") << QStringList{"+2", "+4", "numbers"} << "n..........."
                                   << "000000000000";
    QTest::newRow("switch back clears")
        << QStringList{"numbers", "+2", "+4", "dots"} << "o..........."
        << "000000000000";
    QTest::newRow("remove in numbers")
        << QStringList{"numbers", "+6", "+11", "-6"} << "n.........n."
        << "000000000010";
}

void TestFrmCustom::visibleCellPerColumn() {
    QFETCH(QStringList, steps);
    QFETCH(QString, columns);
    QFETCH(QString, mask);
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    for (const QString& step : steps) {
        if (step == "dots" || step == "numbers")
            click(control(*editor, step == "dots" ? "optDots" : "optNumbers"));
        else if (step.startsWith('+'))
            click(addButton(*editor, step.mid(1).toInt()));
        else
            click(removeButton(*editor, step.mid(1).toInt()));
        // Checked after every step, because a column showing two cells or none could be put right
        // by a later step and would then escape the final comparison. The step is printed so the
        // failing click can be told apart.
        QVERIFY2(!visibleColumns(*editor).contains('?'), qPrintable(step));
    }
    QCOMPARE(visibleColumns(*editor), columns);
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), mask);
}

void TestFrmCustom::sameModeAgainKeepsPattern() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    click(addButton(*editor, 3));
    // Dots is already the checked mode, so this click changes no mode and must not clear the
    // pattern as a real switch does.
    click(control(*editor, "optDots"));
    QCOMPARE(visibleColumns(*editor), "o.d.........");
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "001000000000");

    // This is a real switch, so slot 3 is dropped here and only slot 5, added afterwards, is
    // expected in the result.
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 5));
    click(control(*editor, "optNumbers"));
    QCOMPARE(visibleColumns(*editor), "n...n.......");
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000010000000");
}

void TestFrmCustom::doneWritesMainWindowInOrder() {
    auto window = makeMainWindow();
    setOldPattern(*window);
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    // Becomes null by itself when the editor is destroyed, so the recorder can ask about the
    // editor even if Done were to delete it in the middle of its writes.
    QPointer<frmCustom> guard(editor);
    click(control(*editor, "optNumbers"));
    for (int slot : {4, 6, 8, 11})
        click(addButton(*editor, slot));
    QTest::keyClicks(control(*editor, "CustomName"), "Minor Pentatonic");

    // Each write is seen with what has been written before it.
    QStringList writes;
    // lblPatName has no change signal to listen to, so its text is noted with each of the other
    // writes. It still reads Old at Text1 and the new name at txtFormula, which places its own
    // write between those two.
    auto record = [&](const QString& what) {
        writes << QString("%1 name=%2 editor=%3")
                      .arg(what, window->lblPatName()->text(),
                           guard && guard->isVisible() ? "open" : "gone");
    };
    // toggled fires only when the state changes, so the main window must still be in dots mode at
    // this point. Using the editor as the context object ends the connections together with the
    // editor.
    connect(window->optNumbers(), &QRadioButton::toggled, editor, [&](bool on) {
        if (on)
            record("mode");
    });
    connect(window->Text2(), &QLineEdit::textChanged, editor, [&] { record("Text2"); });
    connect(window->Text1(), &QLineEdit::textChanged, editor, [&] { record("Text1"); });
    connect(window->txtFormula(), &QLineEdit::textChanged, editor, [&] { record("txtFormula"); });

    click(control(*editor, "CustomView"));

    QCOMPARE(writes, QStringList({"mode name=Old editor=open", "Text2 name=Old editor=open",
                                  "Text1 name=Old editor=open",
                                  "txtFormula name=Minor Pentatonic editor=open"}));
    // Slots 4, 6, 8 and 11 plus the root give 1s at positions 1, 4, 6, 8 and 11. The formula has a
    // space after each of these labels, including the last one. The extra parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    QCOMPARE(mainFields(*window), (MainFields{false, true, "100101010010", "Minor Pentatonic",
                                              "Minor Pentatonic", "1 b3 4 5 b7 ", true}));
    // Done unloads the editor.
    QVERIFY(!editor->isVisible());
    processDeletes();
    QVERIFY(!guard);
    // The new editor must start empty and in dots mode, so nothing of the finished pattern may be
    // kept anywhere for the next opening.
    frmCustom* again = openEditor(*window);
    QVERIFY(again);
    QCOMPARE(visibleColumns(*again), "o...........");
    QCOMPARE(control<QLineEdit>(*again, "CustomName")->text(), QString());
    QVERIFY(control<QRadioButton>(*again, "optDots")->isChecked());
}

void TestFrmCustom::doneRightAfterOpening_data() {
    QTest::addColumn<bool>("mainInNumbers");
    QTest::addColumn<QString>("name");
    QTest::newRow("named, main in dots") << false << "Root";
    QTest::newRow("named, main in numbers") << true << "Root";
    QTest::newRow("empty name") << true << "";
}

// The editor opens in dots mode whatever the main window uses, so Done moves a main window in
// numbers mode back to dots. An untouched pattern is written as the root alone, and an empty name
// replaces the old one too.
void TestFrmCustom::doneRightAfterOpening() {
    QFETCH(bool, mainInNumbers);
    QFETCH(QString, name);
    auto window = makeMainWindow();
    setOldPattern(*window);
    window->optNumbers()->setChecked(mainInNumbers);
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    QTest::keyClicks(control(*editor, "CustomName"), name);
    click(control(*editor, "CustomView"));
    QCOMPARE(mainFields(*window),
             (MainFields{true, false, "100000000000", name, name, "1 ", true}));
}

void TestFrmCustom::doneDisablesPrintOnlyWhenImage1ShowsNothing() {
    // A main window that never loaded its fretboard shows no picture in Image1.
    auto window = makeMainWindow(false);
    QVERIFY(window->fretboardCell(1)->pixmap().isNull());
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    click(control(*editor, "optNumbers"));
    QTest::keyClicks(control(*editor, "CustomName"), "New");
    QStringList seen;
    // The button's state is sampled during two of Done's writes. It is still enabled when the mode
    // changes and already disabled when Text2 is written, so the decision falls between those two
    // steps.
    connect(window->optNumbers(), &QRadioButton::toggled, editor, [&](bool on) {
        if (on)
            seen << QString("mode print=%1").arg(window->cmdPrint()->isEnabled());
    });
    connect(window->Text2(), &QLineEdit::textChanged, editor,
            [&] { seen << QString("Text2 print=%1").arg(window->cmdPrint()->isEnabled()); });
    click(control(*editor, "CustomView"));
    QCOMPARE(seen, QStringList({"mode print=1", "Text2 print=0"}));
    QVERIFY(!window->cmdPrint()->isEnabled());
}

void TestFrmCustom::doneLeavesPrintEnabled_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("image1");
    QTest::newRow("after start-up") << ""
                                    << ""
                                    << "space.bmp";
    QTest::newRow("after View") << "C"
                                << "101011010101"
                                << "dot.bmp";
    // The pattern is the root C alone, so View leaves the open E blank. A blank picture still
    // counts as a picture, and Print has to stay enabled.
    QTest::newRow("after View leaving the open E empty") << "C"
                                                         << "100000000000"
                                                         << "space.bmp";
}

void TestFrmCustom::doneLeavesPrintEnabled() {
    QFETCH(QString, key);
    QFETCH(QString, mask);
    QFETCH(QString, image1);
    auto window = makeMainWindow();
    if (!key.isEmpty()) {
        window->Text1()->setText(mask);
        window->cboKey()->setEditText(key);
        window->cmdView_Click();
        QVERIFY(m_dialogs.messages.isEmpty());
    }
    QCOMPARE(window->fretboardCell(1)->pictureName(), image1);
    // The second round opens a new editor after a completed Done, to see that the first one left
    // nothing behind that would disable Print later.
    for (int round = 0; round < 2; ++round) {
        frmCustom* editor = openEditor(*window);
        QVERIFY(editor);
        click(control(*editor, "CustomView"));
        QVERIFY(window->cmdPrint()->isEnabled());
    }
}

void TestFrmCustom::doneLeavesFretboardUntilView() {
    auto window = makeMainWindow();
    window->Text1()->setText("101011010101");
    window->cboKey()->setEditText("C");
    window->cmdView_Click();
    // Holds the picture names of all 177 fretboard cells, so that a redraw of even one of them
    // with another picture shows up in the comparison.
    QStringList before;
    for (int cell = 1; cell <= 177; ++cell)
        before << window->fretboardCell(cell)->pictureName();

    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 2));
    click(control(*editor, "CustomView"));

    QStringList after;
    for (int cell = 1; cell <= 177; ++cell)
        after << window->fretboardCell(cell)->pictureName();
    QCOMPARE(after, before);
    // Slot 3 belongs to the viewed pattern but not to the new mask, 110000000000. The dot still
    // showing here means the interval row, like the fretboard, waits for View although Text1 has
    // already changed.
    QCOMPARE(window->findChild<PictureCell*>("Imagep3")->pictureName(), "dot.bmp");
    QCOMPARE(window->Text1()->text(), "110000000000");
}

void TestFrmCustom::cancelAndCloseBoxWriteNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

// Both ways out must discard the mode, the added slot and the typed name. The edits are made first
// because an untouched editor would prove little about what is thrown away.
void TestFrmCustom::cancelAndCloseBoxWriteNothing() {
    QFETCH(bool, closeBox);
    auto window = makeMainWindow();
    setOldPattern(*window);
    const MainFields before = mainFields(*window);
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    QPointer<frmCustom> guard(editor);
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 6));
    QTest::keyClicks(control(*editor, "CustomName"), "Dropped");

    if (closeBox)
        QVERIFY(editor->close());
    else
        click(control(*editor, "CustomCancel"));

    QVERIFY(!editor->isVisible());
    // Closing hides the editor at once, but its destruction is deferred, so the guard can be
    // expected to be null only after this call.
    processDeletes();
    QVERIFY(!guard);
    QVERIFY(mainFields(*window) == before);
    frmCustom* again = openEditor(*window);
    QVERIFY(again);
    QCOMPARE(QString::fromStdString(again->pattern().mask()), "000000000000");
    QCOMPARE(visibleColumns(*again), "o...........");
    QCOMPARE(control<QLineEdit>(*again, "CustomName")->text(), QString());
}

void TestFrmCustom::secondCustomKeepsState() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    click(control(*editor, "optNumbers"));
    click(addButton(*editor, 5));
    QTest::keyClicks(control(*editor, "CustomName"), "Half built");
    // Takes the activation away from the editor, so that pressing Custom again has to bring the
    // existing editor back to the front as well as keep its contents.
    window->activateWindow();

    QCOMPARE(openEditor(*window), editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QCOMPARE(visibleColumns(*editor), "n...n.......");
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000010000000");
    QCOMPARE(control<QLineEdit>(*editor, "CustomName")->text(), "Half built");
    QVERIFY(control<QRadioButton>(*editor, "optNumbers")->isChecked());
    QCOMPARE(window->Text1()->text(), QString());
}

void TestFrmCustom::exitClosesEditor() {
    auto window = makeMainWindow();
    setOldPattern(*window);
    const MainFields before = mainFields(*window);
    QPointer<frmCustom> editor = openEditor(*window);
    QVERIFY(editor);
    click(addButton(*editor, 3));
    QTest::mouseClick(window->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // The editor may be destroyed at once or merely hidden until its deferred deletion runs; both
    // are accepted here. Reading the null QPointer first avoids a call on a destroyed object.
    QVERIFY(!editor || !editor->isVisible());
    processDeletes();
    QVERIFY(!editor);
    // The main window is closed but still owned by the test, so its fields can be read after Exit.
    QVERIFY(mainFields(*window) == before);
}

void TestFrmCustom::mainWindowFrameCloseClosesEditor() {
    auto window = makeMainWindow();
    QPointer<frmCustom> editor = openEditor(*window);
    QVERIFY(editor);
    QVERIFY(window->close());
    processDeletes();
    QVERIFY(!editor);
}

void TestFrmCustom::editorGoesWithMainWindow() {
    auto window = makeMainWindow();
    QPointer<frmCustom> editor = openEditor(*window);
    QVERIFY(editor);
    // Here the window is destroyed without being closed first. The editor has no parent widget to
    // take it along, yet it has to be gone immediately, since processDeletes() is not called
    // before the check.
    window.reset();
    QVERIFY(!editor);
}

void TestFrmCustom::helpAsksMainWindow() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    click(addButton(*editor, 8));
    QSignalSpy help(editor, &frmCustom::helpRequested);
    click(control(*editor, "cmdHelp"));
    // Asking for help is a signal to the main window and leaves the editor open with its pattern
    // intact.
    QCOMPARE(help.count(), 1);
    QVERIFY(editor->isVisible());
    QCOMPARE(QString::fromStdString(editor->pattern().mask()), "000000010000");

    // The editor's Help and the main window's show the one help window.
    click(control(*editor, "cmdHelp"));
    QTest::mouseClick(window->findChild<QPushButton*>("cmdHelp"), Qt::LeftButton);
    // By now Help has been pressed three times, twice in the editor and once in the main window,
    // and the count must still be one.
    int helpWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<frmHelp*>(top) && top->isVisible() ? 1 : 0;
    QCOMPARE(helpWindows, 1);
    QVERIFY(editor->isVisible());
}

// A sighted user reads in a tooltip what a screen reader says for each button.
void TestFrmCustom::buttonsNameTheirInterval() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    for (int slot = 2; slot <= 12; ++slot) {
        // The label is the interval's name, for instance b3 for slot 4, and the same words must
        // serve as tooltip and accessible name.
        const QString label = QString::fromLatin1(slotLabel(slot));
        for (const auto& [button, words] :
             {std::pair{addButton(*editor, slot), "Add " + label},
              std::pair{removeButton(*editor, slot), "Remove " + label}}) {
            QVERIFY(button);
            QCOMPARE(button->toolTip(), words);
            QCOMPARE(button->accessibleName(), words);
        }
    }
    // Pointing at a button shows its tooltip.
    QPushButton* removeB3 = removeButton(*editor, 4);
    const QPoint middle(removeB3->width() / 2, removeB3->height() / 2);
    QHelpEvent help(QEvent::ToolTip, middle, removeB3->mapToGlobal(middle));
    QApplication::sendEvent(removeB3, &help);
    // The comparison is repeated until it holds or times out, since the tooltip need not be up the
    // moment the event returns.
    QTRY_COMPARE(QToolTip::text(), "Remove b3");
    QToolTip::hideText();
}

// A sign typed into the middle of the name leaves the cursor after its letter.
void TestFrmCustom::signsBecomeLettersAtTheCursor() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    auto* name = control<QLineEdit>(*editor, "CustomName");
    QTest::keyClicks(name, "C Lydian");
    // The cursor stands between C and the space. The replaced sign must go in there and leave the
    // cursor at 2; rewriting the whole text would send it to the end, and the x typed next would
    // land after Lydian.
    name->setCursorPosition(1);
    typeCharacter(name, QString::fromUtf8("♯"));
    QCOMPARE(name->text(), "C# Lydian");
    QCOMPARE(name->cursorPosition(), 2);
    QTest::keyClicks(name, "x");
    QCOMPARE(name->text(), "C#x Lydian");
    click(control(*editor, "CustomView"));
    QCOMPARE(window->Text2()->text(), "C#x Lydian");
}

void TestFrmCustom::nameHoldsAtMost24Characters() {
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    auto* name = control<QLineEdit>(*editor, "CustomName");
    QTest::keyClicks(name, "Twenty-four characters!!");
    QCOMPARE(name->text().size(), 24);
    QTest::keyClicks(name, "X");
    // The euro sign is an accepted character, so it is the length limit that turns it away here
    // and not the character check.
    typeCharacter(name, QString::fromUtf8("€"));
    QCOMPARE(name->text(), "Twenty-four characters!!");

    name->clear();
    // A paste that is too long is cut to the first 24 characters, unlike a paste with a refused
    // character, which is dropped entirely.
    QApplication::clipboard()->setText("A name that is far too long to keep");
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), "A name that is far too l");
    click(control(*editor, "CustomView"));
    QCOMPARE(window->Text2()->text(), "A name that is far too l");
}

// Each row gives a text, what remains when it is typed character by character, and what remains
// when it is pasted. Keep a text to 22 characters or fewer, because the test types "ab" in front
// of it and the field holds 24.
void TestFrmCustom::nameAcceptsOnlyWindows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    auto both = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << text << text;
    };
    // For these rows the paste result is empty, because a single refused character rejects the
    // whole pasted text.
    auto refused = [](const char* name, const QString& text, const QString& typed) {
        QTest::newRow(name) << text << typed << QString();
    };
    both("plain", "Dorian b2");
    both("Latin-1 letters", QString::fromUtf8("Phrygisch ÄÖÜ ñ ÿ ß"));
    both("no-break space", QString(QChar(0xA0)));
    both("euro and dashes", QString::fromUtf8("€ – — … ‘’ “” •"));
    both("letters at 0x80-0x9F", QString::fromUtf8("ŠšŒœŽžŸƒˆ˜™‰‹›†‡‚„"));
    refused("Greek", QString::fromUtf8("Ω"), "");
    refused("Central European", QString::fromUtf8("ő"), "");
    refused("CJK", QString::fromUtf8("音階"), "");
    refused("outside the BMP", QString::fromUtf8("🎸"), "");
    refused("tab", "\t", "");
    refused("line feed", "\n", "");
    refused("delete", QString(QChar(0x7F)), "");
    refused("C1 control", QString(QChar(0x81)), "");
    // Windows-1252 stores the euro as byte 0x80, but the character with code point 0x80 is a
    // control character. The check has to go by character and not by byte value, so this one is
    // refused while the euro itself is accepted.
    refused("C1 control where the euro sits", QString(QChar(0x80)), "");
    // Typing drops just the Greek letter, and the spaces on both sides of it stay, hence the two
    // spaces in the expected text.
    refused("mixed", QString::fromUtf8("Lydian Ω b7"), "Lydian  b7");
    // The sharp and flat signs are spelt as the key names spell them.
    QTest::newRow("sharp") << QString::fromUtf8("C♯") << "C#"
                           << "C#";
    QTest::newRow("flat") << QString::fromUtf8("♭7") << "b7"
                          << "b7";
    QTest::newRow("signs among letters")
        << QString::fromUtf8("F♯ Lydian ♭♭7 ♯11") << "F# Lydian bb7 #11"
        << "F# Lydian bb7 #11";
    // Typed, the flat becomes b and the refused letter is left out, with the space before it kept.
    // Pasted, the convertible flat does not save the text, and nothing is inserted.
    QTest::newRow("signs beside a refused character")
        << QString::fromUtf8("D♭ Ω") << "Db " << QString();
}

void TestFrmCustom::nameAcceptsOnlyWindows1252() {
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    auto* name = control<QLineEdit>(*editor, "CustomName");

    // Typed one character at a time: refused characters are left out.
    QTest::keyClicks(name, "ab");
    // Goes by code point rather than by QChar, so a character outside the BMP arrives as one key
    // press with both its surrogates, not as two broken halves.
    for (char32_t ch : text.toUcs4())
        typeCharacter(name, QString::fromUcs4(&ch, 1));
    QCOMPARE(name->text(), "ab" + typed);

    // Pasted as a whole: refused as a whole.
    name->clear();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), pasted);

    click(control(*editor, "CustomView"));
    QCOMPARE(window->Text2()->text(), pasted);
}

void TestFrmCustom::editedPatternIsViewed_data() {
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("openE");
    QTest::addColumn<QString>("noteG");
    QTest::addColumn<QString>("rowRoot");
    QTest::newRow("dots") << false << "dot.bmp"
                          << "o.bmp"
                          << "o.bmp";
    QTest::newRow("numbers") << true << "6.bmp"
                             << "1.bmp"
                             << "1.bmp";
}

// Follows one pattern the whole way: built in the editor, written by Done, drawn by View for a
// chosen key, and saved to a file.
void TestFrmCustom::editedPatternIsViewed() {
    QFETCH(bool, numbers);
    QFETCH(QString, openE);
    QFETCH(QString, noteG);
    QFETCH(QString, rowRoot);
    auto window = makeMainWindow();
    frmCustom* editor = openEditor(*window);
    QVERIFY(editor);
    if (numbers)
        click(control(*editor, "optNumbers"));
    // Together with the root these slots are the major scale, and the mask becomes 101011010101.
    for (int slot : {3, 5, 6, 8, 10, 12})
        click(addButton(*editor, slot));
    QTest::keyClicks(control(*editor, "CustomName"), "My Major");
    click(control(*editor, "CustomView"));
    // There is no trailing space here because slot 12's label ends the formula without one,
    // whereas patterns ending on an earlier slot, such as "1 b3 4 5 b7 ", do have it.
    QCOMPARE(window->txtFormula()->text(), "1 2 3 4 5 6 7");

    window->cboKey()->setCurrentIndex(7);
    QCOMPARE(window->cboKey()->currentText(), "G");
    QTest::mouseClick(window->findChild<QPushButton*>("cmdView"), Qt::LeftButton);

    QVERIFY(m_dialogs.messages.isEmpty());
    QCOMPARE(window->Text1()->text(), "101011010101");
    QCOMPARE(window->lblPatName()->text(), "My Major");
    // View rewrites the formula without the spaces that Done had put between the labels.
    QCOMPARE(window->txtFormula()->text(), "1234567");
    QCOMPARE(window->findChild<PictureCell*>("Imagep1")->pictureName(), rowRoot);
    QCOMPARE(window->findChild<PictureCell*>("Imagep2")->pictureName(), "space.bmp");
    // String 1: the open E is the sixth of G, fret 3 is G itself, fret 1 (F) is not in G major.
    QCOMPARE(window->fretboardCell(1)->pictureName(), openE);
    // F lies ten semitones above G, which is slot 11, where the mask has a 0, so the cell is
    // blank. The open E is nine above G, slot 10, where the mask has a 1.
    QCOMPARE(window->fretboardCell(2)->pictureName(), "space.bmp");
    QCOMPARE(window->fretboardCell(4)->pictureName(), noteG);
    QVERIFY(!window->fretboardCell(4)->pixmap().isNull());

    // Saved, the edited pattern is the mask, the name and a line end.
    const QString path = QDir(m_folder->path()).filePath("mine.pat");
    // The fake dialog hands out this path when the program asks where to save, so no real dialog
    // blocks the test.
    m_dialogs.saveAnswers << path;
    QTest::mouseClick(window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QVERIFY(m_dialogs.messages.isEmpty());
    QFile saved(path);
    // Opened without the Text flag, so the line end is compared as the two bytes actually written
    // and not translated on the way in.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("101011010101My Major\r\n"));
}

// Creates a QApplication, which widgets need, and runs the fixture. The moc output has to be
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestFrmCustom)
#include "tst_frmcustom.moc"
