// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/PictureFolder.h"

#include "draw/Artwork.h"
#include "ui/pictures/BitmapImage.h"

#include <QDir>

namespace fretloom::test {

namespace {

// Draws the artwork's pictures and stores them as BMP files under the names the artwork lists. The
// PictureFolder constructor fills its temporary folder through writePictures, which also serves
// other folders. A failed write ends the test program through qFatal, so no test goes on with an
// incomplete set.
void writePicture(const QString& path, const Bitmap& picture) {
    if (!writeBmpFile(path.toStdString(), picture))
        qFatal("cannot write test picture %s", qPrintable(path));
}

} // namespace

PictureFolder::PictureFolder(Sizes sizes) {
    writePictures(m_dir.path(), sizes);
}

void writePictures(const QString& folder, PictureFolder::Sizes sizes) {
    const QDir dir(folder);
    for (std::string_view name : artwork::pictureFileNames()) {
        // The length is passed because a string_view need not end in a zero byte.
        const QString fileName = QString::fromLatin1(name.data(), qsizetype(name.size()));
        writePicture(dir.filePath(fileName), artwork::drawPicture(name, 1));
        if (sizes == PictureFolder::Sizes::WithDoubleSize)
            writePicture(dir.filePath(doubleSizeName(fileName)), artwork::drawPicture(name, 2));
    }
}

QString doubleSizeName(const QString& fileName) {
    return QString::fromStdString(artwork::doubleSizeFileName(fileName.toStdString()));
}

QImage artworkImage(const QString& fileName, double scale) {
    return toQImage(artwork::drawPicture(fileName.toStdString(), scale));
}

} // namespace fretloom::test
