// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/widgets/PictureCell.h"

namespace fretloom {

PictureCell::PictureCell(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
}

void PictureCell::showPicture(const QString& fileName, const QPixmap& pixmap) {
    m_pictureName = fileName;
    setPixmap(pixmap);
    resize(pixmap.deviceIndependentSize().toSize());
}

} // namespace fretloom
