// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The captions and option buttons that stand on a window's fixed grey. They
// have classes of their own so that the text colour that goes with the grey
// reaches all of them through one palette per class, also where the desktop's
// theme gives labels and option buttons palettes of their own, which would
// otherwise win over the window's.
//
// Each keeps the box the window's layout gives it while its caption fits. A
// sans-serif face wider than the one the layout was made for (where the
// desktop has no Liberation Sans) can need more: the box then grows to the
// right by what the caption lacks, as far as the window has room beside it.
//
// An option also needs the height its style gives its indicator and caption,
// which some styles and scales make taller than the box. The options whose
// boxes start on one line of a window stand there alike: as tall as the
// tallest of their boxes, or as the style needs, centred on that line.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>

namespace fretloom {

class GreyCaption : public QLabel {
    Q_OBJECT
  public:
    GreyCaption(const QString& text, QWidget* parent, QRect box);

  protected:
    bool event(QEvent* event) override;

  private:
    void fitCaption();

    QRect m_box;
};

class GreyOption : public QRadioButton {
    Q_OBJECT
  public:
    GreyOption(const QString& caption, QWidget* parent, QRect box);

  protected:
    bool event(QEvent* event) override;

  private:
    void fitLine();
    void fitBox(int top, int height);
    int neededHeight();
    QList<GreyOption*> optionsOnLine() const;

    QRect m_box;
};

// The key box and the name field, which stand on the grey with a ground of
// their own; classes of their own for the same reason as above.
class ComboBoxOnGrey : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
};

class LineEditOnGrey : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;
};

} // namespace fretloom
