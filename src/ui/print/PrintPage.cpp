// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/PrintPage.h"

#include "ui/look/WindowLook.h"
#include "ui/print/PrintPageLayout.h"
#include "ui/widgets/PictureCell.h"

#include <QLabel>

#include <algorithm>

namespace fretloom {

namespace {

// A label of the text line under the fretboard: plain text at its top-left corner.
QLabel* makeTextLineLabel(QWidget* parent, const ControlPlace& place, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(place.objectName));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->setGeometry(place.rect);
    return label;
}

QFont taglineFont() {
    QFont font = boldFont(8.25);
    font.setWeight(QFont::Normal);
    font.setItalic(true);
    return font;
}

} // namespace

PrintPage::PrintPage(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_board(this) {
    setObjectName(QStringLiteral("frmPrint"));
    setFixedSize(kWidth, kHeight);

    // The page is paper: black ink on white under a dark theme too, where the
    // theme's window colours would print a dark block with pale text.
    usePaperColours(this);
    setAutoFillBackground(true);

    createLabels();
}

void PrintPage::createLabels() {
    const QFont caption = boldFont(12);
    m_keyLabel = makeTextLineLabel(this, printlayout::kKey, caption);
    m_patternNameLabel = makeTextLineLabel(this, printlayout::kPatternName, caption);
    m_formulaCaption = makeTextLineLabel(this, printlayout::kFormulaCaption, caption);
    m_formulaCaption->setText(QStringLiteral("Formula:"));
    m_formulaLabel = makeTextLineLabel(this, printlayout::kFormula, caption);

    m_tagline = makeTextLineLabel(this, printlayout::kTagline, taglineFont());
    m_tagline->setText(QStringLiteral("Fretloom"));
    const QFontMetrics tagline(m_tagline->font());
    m_tagline->resize(tagline.horizontalAdvance(m_tagline->text()), tagline.height());

    for (QLabel* label : {m_keyLabel, m_patternNameLabel, m_formulaLabel})
        setGrowingLabelText(label, QString());
}

// Keeps the label's left edge and widens it to the right with its text; what
// reaches past the page's right edge is cut off there.
void PrintPage::setGrowingLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    const QFontMetrics metrics(label->font());
    const int width = std::min(metrics.horizontalAdvance(text), kWidth - label->x());
    label->resize(width, std::max(printlayout::kLineHeight, metrics.height()));
}

PictureCell* PrintPage::fretboardCell(int cell) const {
    return m_board.cell(cell);
}

void PrintPage::fill(const PrintPageContent& content) {
    setGrowingLabelText(m_keyLabel, content.key);
    setGrowingLabelText(m_patternNameLabel, content.patternName);
    setGrowingLabelText(m_formulaLabel, content.formulaText);
    m_board.show(content.board);
    m_content = content;
}

QList<PrintPage::Text> PrintPage::texts() const {
    QList<Text> texts;
    for (const QLabel* label :
         {m_keyLabel, m_patternNameLabel, m_formulaCaption, m_formulaLabel, m_tagline})
        texts.append({label->geometry(), label->font(), label->alignment(), label->text()});
    return texts;
}

} // namespace fretloom
