// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A temporary folder holding the program's cell pictures, drawn by the same
// artwork code the build uses, optionally with their @2x variants.

#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace fretloom::test {

class PictureFolder {
  public:
    enum class Sizes { Normal, WithDoubleSize };
    explicit PictureFolder(Sizes sizes = Sizes::Normal);
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

  private:
    QTemporaryDir m_dir;
};

// Writes every picture file into a folder.
void writePictures(const QString& folder,
                   PictureFolder::Sizes sizes = PictureFolder::Sizes::Normal);

// The @2x file name of a picture.
QString doubleSizeName(const QString& fileName);

// A picture as the program's artwork draws it, at a scale.
QImage artworkImage(const QString& fileName, double scale = 1);

} // namespace fretloom::test
