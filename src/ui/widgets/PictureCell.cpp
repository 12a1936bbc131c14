// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/widgets/PictureCell.h"

#include <QPainter>
#include <QStyle>

namespace fretloom {

PictureCell::PictureCell(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
}

void PictureCell::showPicture(const QString& fileName, const Picture& picture) {
    m_pictureName = fileName;
    m_picture = picture;
    const QPixmap now = shown();
    // The label holds a picture for what Qt tells a screen reader of it (a
    // graphic); what is painted is chosen in paintEvent.
    setPixmap(now);
    resize(now.deviceIndependentSize().toSize());
}

void PictureCell::paintEvent(QPaintEvent*) {
    const QPixmap picture = shown();
    if (picture.isNull())
        return;
    QPainter painter(this);
    style()->drawItemPixmap(&painter, contentsRect(), alignment(), picture);
}

} // namespace fretloom
