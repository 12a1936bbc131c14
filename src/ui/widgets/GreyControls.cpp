// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/widgets/GreyControls.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace fretloom {

namespace {

// Pixels kept clear between a grown box and the control beside it.
constexpr int kGap = 4;

// True for the notices after which a caption may need another width.
bool changesCaptionWidth(const QEvent* event) {
    return event->type() == QEvent::Polish || event->type() == QEvent::FontChange ||
           event->type() == QEvent::StyleChange;
}

// Where a box on its line may end at most: before the nearest shown control
// to its right that shares some of its height, or at the window's edge.
int rightLimit(const QWidget* control, QRect box) {
    const QWidget* window = control->parentWidget();
    if (!window)
        return box.right();
    int limit = window->width() - 1;
    for (const QObject* child : window->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == control || other->isHidden() || other->isWindow())
            continue;
        const QRect place = other->geometry();
        const bool sameLine = place.top() <= box.bottom() && place.bottom() >= box.top();
        if (sameLine && place.left() > box.right())
            limit = std::min(limit, place.left() - kGap - 1);
    }
    return std::max(limit, box.right());
}

// The box given, or wider by what its caption lacks, as far as there is room.
QRect grownBox(const QWidget* control, QRect box, int lacking) {
    if (lacking <= 0)
        return box;
    QRect grown = box;
    grown.setRight(std::min(box.right() + lacking, rightLimit(control, box)));
    return grown;
}

int captionAdvance(const QFontMetrics& metrics, QString caption) {
    // "&" marks the access key and is not drawn.
    return metrics.horizontalAdvance(caption.remove(QLatin1Char('&')));
}

} // namespace

GreyCaption::GreyCaption(const QString& text, QWidget* parent, QRect box)
    : QLabel(text, parent), m_box(box) {
    setGeometry(box);
}

bool GreyCaption::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (changesCaptionWidth(event))
        fitCaption();
    return handled;
}

void GreyCaption::fitCaption() {
    // Only a single line that starts at the box's left edge grows to its right.
    if (wordWrap() || text().contains(QLatin1Char('\n')) || !(alignment() & Qt::AlignLeft)) {
        setGeometry(m_box);
        return;
    }
    const QMargins margins = contentsMargins();
    const int room = m_box.width() - margins.left() - margins.right() - 2 * margin();
    setGeometry(grownBox(this, m_box, captionAdvance(fontMetrics(), text()) - room));
}

GreyOption::GreyOption(const QString& caption, QWidget* parent, QRect box)
    : QRadioButton(caption, parent), m_box(box) {
    setGeometry(box);
}

bool GreyOption::event(QEvent* event) {
    const bool handled = QRadioButton::event(event);
    if (changesCaptionWidth(event))
        fitLine();
    return handled;
}

QList<GreyOption*> GreyOption::optionsOnLine() const {
    QList<GreyOption*> line;
    if (!parentWidget())
        return {const_cast<GreyOption*>(this)};
    for (QObject* child : parentWidget()->children())
        if (auto* option = qobject_cast<GreyOption*>(child);
            option && option->m_box.top() == m_box.top())
            line << option;
    return line;
}

// The height the option's indicator and a line of its caption take. The
// style's size hint adds a margin around the caption for its focus frame,
// which the layout's boxes have never held room for.
int GreyOption::neededHeight() {
    QStyleOptionButton option;
    initStyleOption(&option);
    return std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                    fontMetrics().height());
}

void GreyOption::fitLine() {
    const QList<GreyOption*> line = optionsOnLine();
    int boxHeight = 0;
    int height = 0;
    for (GreyOption* option : line) {
        boxHeight = std::max(boxHeight, option->m_box.height());
        height = std::max(height, option->neededHeight());
    }
    height = std::max(height, boxHeight);
    // Taller than the line's boxes, the options grow up and down alike, so
    // their indicators and captions stay level with the caption beside them.
    const int top = m_box.top() - (height - boxHeight) / 2;
    for (GreyOption* option : line)
        option->fitBox(top, height);
}

void GreyOption::fitBox(int top, int height) {
    const QRect box(m_box.left(), top, m_box.width(), height);
    // The caption's room as the style lays out an option of that box.
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = QRect(QPoint(0, 0), box.size());
    option.text = text();
    const QRect caption = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int room = std::min(caption.right(), box.width() - 1) - caption.left() + 1;
    setGeometry(grownBox(this, box, captionAdvance(fontMetrics(), text()) - room));
}

} // namespace fretloom
