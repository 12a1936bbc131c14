// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/pictures/PictureLoader.h"

#include "draw/Artwork.h"
#include "ui/pictures/BitmapImage.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace fretloom {

namespace {

// A null pixmap when the file cannot be read.
QPixmap read(const QString& path, int scale) {
    const QImage image = QImageReader(path).read();
    return image.isNull() ? QPixmap() : toPixmap(image, scale);
}

} // namespace

PictureLoader::PictureLoader(QStringList programFolders)
    : m_programFolders(std::move(programFolders)) {}

QStringList PictureLoader::searchedFolders() const {
    // The working folder is asked for at each search, so a change of it while the program runs
    // takes effect at the next load.
    return QStringList{QDir::currentPath()} + m_programFolders;
}

std::optional<QString> PictureLoader::folderHolding(const QString& fileName) const {
    // The first folder with a regular file of that name wins, readable or not: a broken file in
    // the working folder makes the load fail instead of falling back to the program's picture.
    for (const QString& folder : searchedFolders())
        if (QFileInfo(QDir(folder).filePath(fileName)).isFile())
            return folder;
    return std::nullopt;
}

QPixmap PictureLoader::readDoubleSize(const QString& folder, const QString& fileName) const {
    // Only the folder that held the picture is searched, so a user's picture is never paired with
    // the program's @2x file. A missing and an unreadable @2x file both give a null pixmap.
    const QString path = QDir(folder).filePath(
        QString::fromStdString(artwork::doubleSizeFileName(fileName.toStdString())));
    return QFileInfo(path).isFile() ? read(path, 2) : QPixmap();
}

std::optional<Picture> PictureLoader::load(const QString& fileName) {
    const std::optional<QString> folder = folderHolding(fileName);
    if (!folder)
        return std::nullopt;
    // Counted once the file is found and before it is decoded, so a picture that then fails to
    // decode counts as well.
    ++m_readCount;
    // The file is read even where the drawing is shown: a picture that
    // cannot be read fails here, at whatever scale the screen has.
    QPixmap single = read(QDir(*folder).filePath(fileName), 1);
    if (single.isNull())
        return std::nullopt;
    QPixmap doubled = readDoubleSize(*folder, fileName);
    if (isDrawing(fileName, *folder))
        return Picture::programFiles(fileName, std::move(single), std::move(doubled));
    return Picture::files(std::move(single), std::move(doubled));
}

std::optional<QPixmap> PictureLoader::loadForPaper(const QString& fileName, int scale) {
    const std::optional<QString> folder = folderHolding(fileName);
    if (!folder)
        return std::nullopt;
    // A program drawing returns before the counter, since no picture file is read for it.
    if (isDrawing(fileName, *folder))
        return artworkPixmap(fileName.toStdString(), scale);
    ++m_readCount;
    // An @2x file can be enlarged by a whole factor only at an even scale: at 4 each of its pixels
    // becomes 2 x 2, while at 3 the single picture is used and enlarged threefold.
    if (scale % 2 == 0)
        if (QPixmap doubled = readDoubleSize(*folder, fileName); !doubled.isNull())
            return doubled;
    QPixmap single = read(QDir(*folder).filePath(fileName), 1);
    if (single.isNull())
        return std::nullopt;
    return single;
}

bool PictureLoader::isDrawing(const QString& fileName, const QString& folder) const {
    // Both tests are needed: a file with an artwork name in a folder of the user's is a
    // replacement and must be shown as read.
    return artwork::isPicture(fileName.toStdString()) && isProgramFolder(folder);
}

bool PictureLoader::isProgramFolder(const QString& folder) const {
    // Started inside a picture folder of the program, its pictures are still its own.
    const QString holding = QFileInfo(folder).canonicalFilePath();
    // Canonical paths are compared, so a relative path or a symbolic link to a program folder
    // still matches.
    for (const QString& programFolder : m_programFolders)
        if (QFileInfo(programFolder).canonicalFilePath() == holding)
            return true;
    return false;
}

PictureLoader::Batch PictureLoader::loadAll(const QStringList& fileNames) {
    Batch batch;
    for (const QString& name : fileNames) {
        // For the names a, b, a the second a is skipped, which leaves two loads.
        if (batch.pictures.contains(name))
            continue;
        std::optional<Picture> picture = load(name);
        if (!picture) {
            // Stops at the first failure; the pictures loaded before it stay in the batch.
            batch.missing = name;
            break;
        }
        batch.pictures.insert(name, *picture);
    }
    return batch;
}

} // namespace fretloom
