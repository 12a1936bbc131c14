// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// The view options of the main window and of the editor: each indicator
// whole inside its option, and the two options of a window alike on one
// line, whatever size the style gives its indicators. CTest runs this under
// the offscreen platform's style (Fusion) at 100 % and 200 %, and under Breeze
// where it is installed (FRETLOOM_EXPECTED_STYLE names the style the run is
// for; without it the run is skipped).

#include "support/MainWindowFixture.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <optional>

using namespace fretloom;

namespace {

// The indicator's place as the style draws it, in the window's pixels.
QRect indicatorInWindow(const QRadioButton* option) {
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    return indicator.translated(option->pos());
}

QString styleName(const QStyle* style) {
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

QString describe(const QRadioButton* option) {
    const QRect box = option->geometry();
    const QRect indicator = indicatorInWindow(option);
    return QStringLiteral("%1 at %2,%3 %4x%5, its indicator at %6,%7 %8x%9")
        .arg(option->objectName())
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .arg(indicator.x())
        .arg(indicator.y())
        .arg(indicator.width())
        .arg(indicator.height());
}

} // namespace

class TestOptionLine : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    void optionsStandWholeOnOneLine_data();
    void optionsStandWholeOnOneLine();

  private:
    std::optional<test::MainWindowFixture> m_fixture;
};

void TestOptionLine::initTestCase() {
    const QString expected = qEnvironmentVariable("FRETLOOM_EXPECTED_STYLE");
    if (!expected.isEmpty() &&
        styleName(QApplication::style()).compare(expected, Qt::CaseInsensitive) != 0)
        QSKIP(qPrintable(QStringLiteral("The %1 style is not installed").arg(expected)));
}

void TestOptionLine::optionsStandWholeOnOneLine_data() {
    QTest::addColumn<bool>("editor");
    QTest::newRow("main window") << false;
    QTest::newRow("editor") << true;
}

void TestOptionLine::optionsStandWholeOnOneLine() {
    QFETCH(bool, editor);
    auto main = m_fixture->makeWindow({.show = true});
    QVERIFY(main);
    QWidget* window = main.get();
    if (editor) {
        QTest::mouseClick(main->findChild<QPushButton*>("Custom"), Qt::LeftButton);
        window = nullptr;
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->objectName() == QLatin1String("frmCustom") && shown->isVisible())
                window = shown;
    }
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* dots = window->findChild<QRadioButton*>("optDots");
    auto* numbers = window->findChild<QRadioButton*>("optNumbers");
    QVERIFY(dots && numbers);
    const QString both = describe(dots) + QStringLiteral("; ") + describe(numbers);

    for (const QRadioButton* option : {dots, numbers})
        QVERIFY2(option->geometry().contains(indicatorInWindow(option)), qPrintable(both));
    QVERIFY2(dots->geometry().top() == numbers->geometry().top() &&
                 dots->height() == numbers->height(),
             qPrintable(both));
    QVERIFY2(indicatorInWindow(dots).top() == indicatorInWindow(numbers).top() &&
                 indicatorInWindow(dots).height() == indicatorInWindow(numbers).height(),
             qPrintable(both));
}

QTEST_MAIN(TestOptionLine)
#include "tst_optionline.moc"
