// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/PrintPage.h"

#include "ui/look/FixedLayoutStyle.h"
#include "ui/look/WindowLook.h"
#include "ui/widgets/PictureCell.h"

#include <QLabel>

#include <algorithm>

namespace fretloom {

namespace {

// A label that grows is one text line high, also while it is empty.
constexpr int kLineHeight = 20;

// A label of the text line under the fretboard: plain text at its top-left corner.
QLabel* makeTextLineLabel(QWidget* parent, const char* name, const QFont& font, QPoint topLeft) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->move(topLeft);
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
    FixedLayoutStyle::useFor(this);
    usePaperColours(this);
    setAutoFillBackground(true);

    createLabels();
}

void PrintPage::createLabels() {
    const QFont caption = boldFont(12);
    m_keyLabel = makeTextLineLabel(this, "Label1", caption, QPoint(24, 136));
    m_patternNameLabel = makeTextLineLabel(this, "Label2", caption, QPoint(88, 136));
    m_formulaCaption = makeTextLineLabel(this, "Label3", caption, QPoint(328, 136));
    m_formulaCaption->setText(QStringLiteral("Formula:"));
    m_formulaCaption->resize(79, 15);
    m_formulaLabel = makeTextLineLabel(this, "lblFormula", caption, QPoint(416, 136));

    m_tagline = makeTextLineLabel(this, "Label4", taglineFont(), QPoint(504, 160));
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
    label->resize(width, std::max(kLineHeight, metrics.height()));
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
