// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Every caption fits its box, whatever font the desktop sets. CTest runs this
// at the desktop's defaults, with a font resolution of 144 dots an inch and no
// window scaling, and at 125 %, 150 % and 200 %; each run also tries a
// 12-point application font. It runs again with each common sans-serif face
// standing in for Liberation Sans (FRETLOOM_EXPECTED_FACE names the face the
// windows must then be drawn in).

#include "support/MainWindowFixture.h"
#include "ui/look/WindowLook.h"
#include "ui/main/MainWindow.h"
#include "ui/print/PrintPage.h"
#include "ui/services/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

using namespace fretloom;

namespace {

// What is cut off of a control's caption, empty when it fits. A caption's "&"
// marks its access key and is not drawn.
QString cutOff(QWidget* widget) {
    const QFontMetrics metrics(widget->font(), widget);
    const auto tooWide = [&](const QString& text, int room) {
        const int needed = metrics.horizontalAdvance(QString(text).remove('&'));
        return needed > room ? QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                   .arg(text)
                                   .arg(needed)
                                   .arg(room)
                             : QString();
    };
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        const QRect caption =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
        return tooWide(option->text(),
                       std::min(caption.right(), option->width() - 1) - caption.left() + 1);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton style;
        style.initFrom(button);
        style.text = button->text();
        style.icon = button->icon();
        style.iconSize = button->iconSize();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return tooWide(button->text(), contents.width() - icon);
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        QString cut;
        // The text field inside keeps two pixels clear on either side.
        const int room = box->lineEdit()->contentsRect().width() - 4;
        for (int key = 0; key < box->count() && cut.isEmpty(); ++key)
            cut = tooWide(box->itemText(key), room);
        return cut;
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return tooWide(field->text(), field->contentsRect().width() - 4);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed > label->height()
                       ? QStringLiteral("\"%1\" needs %2 lines of pixels, has %3")
                             .arg(label->text())
                             .arg(needed)
                             .arg(label->height())
                       : QString();
        }
        // A caption of several lines needs its widest line and all its lines.
        QString cut;
        const QStringList lines = label->text().split('\n');
        for (const QString& line : lines)
            if (cut.isEmpty())
                cut = tooWide(line, label->contentsRect().width());
        const int height = metrics.lineSpacing() * static_cast<int>(lines.size());
        if (cut.isEmpty() && lines.size() > 1 &&
            height > label->contentsRect().height() + metrics.leading())
            cut = QStringLiteral("%1 lines need %2 pixels, have %3")
                      .arg(lines.size())
                      .arg(height)
                      .arg(label->contentsRect().height());
        return cut;
    }
    return QStringLiteral("not a control with a caption");
}

// The program's message boxes, each with the longest text it shows.
struct ProgramBox {
    const char* name;
    QString title;
    QString text;
    QString reason; // the line below the text; none when empty
};
const QList<ProgramBox> kProgramBoxes{
    {"no key", "No Key Selected", "You must select a key!", {}},
    // A file error says why below its text, on one line as wide as the
    // program makes it.
    {"open failed", "Text editor", "Error opening file",
     QStringLiteral("Fretloom could not open \u201CIonian.pat\u201D in /home/ana: "
                    "there is no such file.")},
    {"not printed",
     "Fretloom",
     "No printer is available, so the page was not printed.\n\n"
     "Set up a printer as the default printer, then press Print again.",
     {}},
    {"PDF not saved", "Fretloom", "The page was not saved as a PDF.",
     QStringLiteral("Fretloom could not save \u201CIonian in C.pdf\u201D in /home/ana: "
                    "the disk is full.")},
};

// A title font twice the size of the box's text, bold, as a desktop may set
// for its title bars.
QFont largeTitleFont(const QWidget& box) {
    QFont font = box.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 2);
    else
        font.setPointSizeF(font.pointSizeF() * 2);
    font.setWeight(QFont::Bold);
    return font;
}

QWidget* shownWindow(const char* objectName) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(objectName) && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionFitsItsBox_data();
    void captionFitsItsBox();
    void messageBoxShowsItsWholeText_data();
    void messageBoxShowsItsWholeText();
    void messageBoxHoldsItsTitle_data();
    void messageBoxHoldsItsTitle();

  private:
    void useFont(bool twelvePoints);

    std::optional<test::MainWindowFixture> m_fixture;
    QFont m_desktopFont;
};

void TestCaptionFit::initTestCase() {
    // A face that is not installed would leave another in its place unseen.
    const QString face = qEnvironmentVariable("FRETLOOM_EXPECTED_FACE");
    // Qt names the foundry where faces of one name come from several: "Nimbus Sans [urw]".
    if (!face.isEmpty())
        QCOMPARE(QFontInfo(dialogFont()).family().section(QStringLiteral(" ["), 0, 0), face);
}

void TestCaptionFit::init() {
    m_desktopFont = QApplication::font();
    m_fixture.emplace();
}

void TestCaptionFit::cleanup() {
    m_fixture.reset();
    QApplication::setFont(m_desktopFont);
}

void TestCaptionFit::useFont(bool twelvePoints) {
    if (!twelvePoints)
        return;
    QFont large = QApplication::font();
    large.setPointSize(12);
    QApplication::setFont(large);
}

void TestCaptionFit::captionFitsItsBox_data() {
    QTest::addColumn<bool>("twelvePoints");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    const QList<std::pair<const char*, QStringList>> windows{
        {"Form1",
         {"txtKey", "cboKey", "lblPattern", "lblView", "optDots", "optNumbers", "lblFormula",
          "txtFormula", "lblPatName", "cmdOpen", "cmdView", "cmdSave", "cmdPrint", "Custom",
          "cmdHelp", "cmdExit"}},
        {"frmCustom",
         {"lblViewUsing", "optDots", "optNumbers", "Label8", "lblAdd", "lblRemove", "Label9",
          "Label10", "CustomView", "CustomCancel", "cmdHelp"}},
        // The page's fixed texts, by what they say.
        {"frmPrint", {"Formula:", "Fretloom"}},
    };
    for (bool twelvePoints : {false, true})
        for (const auto& [window, controls] : windows)
            for (const QString& control : controls)
                QTest::addRow("%s font, %s %s", twelvePoints ? "12-point" : "desktop", window,
                              qPrintable(control))
                    << twelvePoints << QString(window) << control;
}

void TestCaptionFit::captionFitsItsBox() {
    QFETCH(bool, twelvePoints);
    QFETCH(QString, window);
    QFETCH(QString, control);
    useFont(twelvePoints);

    auto main = m_fixture->makeWindow({.show = true});
    QVERIFY(main);
    // The longest texts the main window shows: a name of 24 characters and
    // the formula of all twelve intervals as the editor writes it.
    main->findChild<QLabel*>("lblPatName")->setText("Harmonic minor (Aeolian)");
    main->findChild<QLineEdit*>("txtFormula")->setText("1 b2 2 b3 3 4 b5 5 b6 6 b7 7");
    if (window == "frmPrint") {
        // The page draws its fixed texts in boxes of their own.
        const PrintPage page(main->printPageContent());
        const auto found =
            std::find_if(page.texts().begin(), page.texts().end(),
                         [&control](const PrintPage::Text& text) { return text.text == control; });
        QVERIFY(found != page.texts().end());
        const PrintPage::Text& text = *found;
        const int needed = QFontMetrics(text.font).horizontalAdvance(text.text);
        QVERIFY2(needed <= text.rect.width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                .arg(text.text)
                                .arg(needed)
                                .arg(text.rect.width())));
        return;
    }
    QWidget* shown = main.get();
    if (window == "frmCustom") {
        QTest::mouseClick(main->findChild<QPushButton*>("Custom"), Qt::LeftButton);
        shown = shownWindow("frmCustom");
    }
    QVERIFY(shown);
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QString cut = cutOff(widget);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

void TestCaptionFit::messageBoxShowsItsWholeText_data() {
    QTest::addColumn<bool>("twelvePoints");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // the line below the text; none when empty
    for (bool twelvePoints : {false, true}) {
        const char* font = twelvePoints ? "12-point" : "desktop";
        for (const ProgramBox& box : kProgramBoxes)
            QTest::addRow("%s font, %s", font, box.name)
                << twelvePoints << box.title << box.text << box.reason;
    }
}

// The program's real message box, answered as a user would.
void TestCaptionFit::messageBoxShowsItsWholeText() {
    QFETCH(bool, twelvePoints);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    useFont(twelvePoints);

    QStringList cut;
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) {
                shown << label->text();
                if (const QString c = cutOff(label); !c.isEmpty())
                    cut << c;
                // A reason of up to 80 characters is one line, not broken
                // after every few words.
                if (label->text() == reason &&
                    label->heightForWidth(label->width()) > label->heightForWidth(QWIDGETSIZE_MAX))
                    cut << QStringLiteral("\"%1\" is broken into lines").arg(reason);
            }
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (const QString c = cutOff(button); !c.isEmpty())
                cut << c;
        box->done(QMessageBox::Ok);
    });
    QtDialogs dialogs;
    dialogs.showMessage(nullptr, {title, text, reason, MessageButtons::OkCancel});
    QStringList expected{text};
    if (!reason.isEmpty())
        expected << reason;
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

void TestCaptionFit::messageBoxHoldsItsTitle_data() {
    QTest::addColumn<bool>("largeTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    for (bool largeTitle : {false, true}) {
        const char* font = largeTitle ? "large title font" : "desktop's title font";
        for (const ProgramBox& box : kProgramBoxes)
            QTest::addRow("%s, %s", font, box.name)
                << largeTitle << box.title << box.text << box.reason;
    }
}

// The frame draws the box's title whole, with its icon and buttons beside it.
void TestCaptionFit::messageBoxHoldsItsTitle() {
    QFETCH(bool, largeTitle);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const QtDialogs::TitleFont titleFont = largeTitle ? largeTitleFont : titleBarFont;

    QString shownTitle;
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownTitle = box->windowTitle();
        width = box->width();
        needed =
            QFontMetrics(titleFont(*box), box).horizontalAdvance(shownTitle) + kTitleBarFrameRoom;
        box->done(QMessageBox::Ok);
    });
    QtDialogs dialogs(titleFont);
    dialogs.showMessage(nullptr, {title, text, reason, MessageButtons::OkCancel});
    QCOMPARE(shownTitle, title);
    QVERIFY2(width >= needed,
             qPrintable(QStringLiteral("\"%1\" and the frame need %2 pixels, the box is %3")
                            .arg(title)
                            .arg(needed)
                            .arg(width)));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
