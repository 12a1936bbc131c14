// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/widgets/Controls.h"

#include "ui/widgets/GreyControls.h"

#include <QPushButton>

namespace fretloom {

// Creates labels, option buttons and push buttons as children of the given parent, which deletes
// them. The grey controls take their box in the constructor because they keep it as the base they
// grow from.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* label = new GreyCaption(text, parent, geometry);
    label->setObjectName(name);
    // Qt would otherwise guess the format and could render a text that looks like markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption,
                         QRect geometry) {
    auto* option = new GreyOption(caption, parent, geometry);
    option->setObjectName(name);
    return option;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometry, const QString& toolTip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolTip(toolTip);
    // Qt turns this on by itself only for buttons in a dialog.
    button->setAutoDefault(true);
    return button;
}

} // namespace fretloom
