// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The captions and option buttons that stand on a window's fixed grey. They
// have classes of their own so that the text colour that goes with the grey
// reaches all of them through one palette per class, also where the desktop's
// theme gives labels and option buttons palettes of their own, which would
// otherwise win over the window's.

#include <QLabel>
#include <QRadioButton>

namespace fretloom {

class GreyCaption : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
};

class GreyOption : public QRadioButton {
    Q_OBJECT
  public:
    using QRadioButton::QRadioButton;
};

} // namespace fretloom
