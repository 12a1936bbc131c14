// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// The yardstick for start-up: a plain Qt Widgets window with the main
// window's structure and nothing of the program's own. The same standard
// controls where the main window has them (five labels, the editable key box
// with its twelve keys, the two options, the read-only formula field, two
// hidden fields, seven buttons with tooltips) and the 189 picture cells, the
// fretboard's showing the six start-up pictures, each read once from its BMP
// file in the working folder and shared. Default font, default look, no icon.

#include "QuitWhenShown.h"
#include "core/Fretboard.h"
#include "core/Intervals.h"
#include "ui/main/MainWindowLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace fretloom;

namespace {

QLabel* label(QWidget* window, const ControlPlace& place, const QString& text) {
    auto* made = new QLabel(text, window);
    made->setObjectName(QLatin1String(place.objectName));
    made->setGeometry(place.rect);
    return made;
}

void addControls(QWidget* window) {
    using namespace mainlayout;
    label(window, kPatternName, QString());
    label(window, kKeyCaption, QStringLiteral("Key:"));
    auto* keyBox = new QComboBox(window);
    keyBox->setEditable(true);
    keyBox->setGeometry(kKeyBox.rect);
    for (std::string_view key : keyNames())
        keyBox->addItem(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
    keyBox->setCurrentIndex(-1);
    keyBox->setToolTip(QStringLiteral("Select the key."));
    label(window, kPatternCaption, QStringLiteral("Pattern:"));
    label(window, kViewCaption, QStringLiteral("View Using:"));
    auto* dots = new QRadioButton(QStringLiteral("Dots"), window);
    dots->setGeometry(kDotsOption.rect);
    dots->setChecked(true);
    (new QRadioButton(QStringLiteral("Numbers"), window))->setGeometry(kNumbersOption.rect);
    label(window, kFormulaCaption, QStringLiteral("Formula:"));
    auto* formula = new QLineEdit(window);
    formula->setGeometry(kFormulaText.rect);
    formula->setReadOnly(true);
    for (int i = 0; i < 2; ++i)
        (new QLineEdit(window))->hide();
    const char* buttons[] = {"&Open", "&View", "&Save", "&Print", "&Custom", "&Help", "E&xit"};
    for (int i = 0; i < 7; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i]), window);
        button->setGeometry(buttonRect(i));
        button->setToolTip(QStringLiteral("What this button does."));
    }
}

void addCells(QWidget* window) {
    for (int slot = 1; slot <= 12; ++slot)
        (new QLabel(window))->setGeometry(mainlayout::formulaCellRect(slot));
    QHash<QString, QPixmap> pictures;
    for (int cell = 1; cell <= fretboard::kCells; ++cell) {
        const QString name = QString::fromStdString(std::string(fretboard::startupPicture(cell)));
        auto picture = pictures.find(name);
        if (picture == pictures.end())
            picture = pictures.insert(name, QPixmap(name));
        const fretboard::Rect r = fretboard::cellRect(cell);
        auto* made = new QLabel(window);
        made->setGeometry(r.left, r.top, r.width, r.height);
        made->setPixmap(*picture);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fretloom"));
    window.resize(mainlayout::kWindowSize);
    addControls(&window);
    addCells(&window);
    bench::QuitWhenShown quit(window);
    window.show();
    return QApplication::exec();
}
