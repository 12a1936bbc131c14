// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/pictures/PictureLoader.h"

#include "draw/Artwork.h"
#include "ui/pictures/BitmapImage.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace fretloom {

PictureLoader::PictureLoader(QStringList programFolders)
    : m_programFolders(std::move(programFolders)) {}

QStringList PictureLoader::searchedFolders() const {
    return QStringList{QDir::currentPath()} + m_programFolders;
}

std::optional<QString> PictureLoader::folderHolding(const QString& fileName) const {
    for (const QString& folder : searchedFolders())
        if (QFileInfo(QDir(folder).filePath(fileName)).isFile())
            return folder;
    return std::nullopt;
}

std::optional<QPixmap> PictureLoader::read(const QString& path, int scale) {
    ++m_readCount;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return toPixmap(image, scale);
}

std::optional<QPixmap> PictureLoader::readDoubleSize(const QString& folder,
                                                     const QString& fileName) {
    const QString path = QDir(folder).filePath(
        QString::fromStdString(artwork::doubleSizeFileName(fileName.toStdString())));
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return read(path, 2);
}

std::optional<QPixmap> PictureLoader::load(const QString& fileName, double ratio) {
    const std::optional<QString> folder = folderHolding(fileName);
    if (!folder)
        return std::nullopt;
    // The file is read all the same: a picture that cannot be read fails
    // here as it does on any other screen.
    if (ratio != std::floor(ratio) && artwork::isPicture(fileName.toStdString()) &&
        isProgramFolder(*folder)) {
        if (!read(QDir(*folder).filePath(fileName), 1))
            return std::nullopt;
        return drawnAtRatio(fileName, ratio);
    }
    // Any other ratio above 1 takes the double-size pictures; Qt fits them to the screen.
    // A broken @2x file still leaves the picture itself to show.
    if (ratio > 1.0)
        if (std::optional<QPixmap> sharp = readDoubleSize(*folder, fileName))
            return sharp;
    return read(QDir(*folder).filePath(fileName), 1);
}

QPixmap PictureLoader::drawnAtRatio(const QString& fileName, double ratio) {
    const std::pair<QString, double> key{fileName, ratio};
    auto drawn = m_drawn.find(key);
    if (drawn == m_drawn.end())
        drawn = m_drawn.insert(key, artworkPixmap(fileName.toStdString(), ratio));
    return *drawn;
}

std::optional<QPixmap> PictureLoader::loadDoubleSize(const QString& fileName) {
    const std::optional<QString> folder = folderHolding(fileName);
    if (!folder)
        return std::nullopt;
    return readDoubleSize(*folder, fileName);
}

std::optional<QPixmap> PictureLoader::loadSingleSize(const QString& fileName) {
    const std::optional<QString> folder = folderHolding(fileName);
    if (!folder)
        return std::nullopt;
    return read(QDir(*folder).filePath(fileName), 1);
}

bool PictureLoader::isProgramPicture(const QString& fileName) const {
    const std::optional<QString> folder = folderHolding(fileName);
    return folder && isProgramFolder(*folder);
}

bool PictureLoader::isProgramFolder(const QString& folder) const {
    // Started inside a picture folder of the program, its pictures are still its own.
    const QString holding = QFileInfo(folder).canonicalFilePath();
    for (const QString& programFolder : m_programFolders)
        if (QFileInfo(programFolder).canonicalFilePath() == holding)
            return true;
    return false;
}

PictureLoader::Batch PictureLoader::loadAll(const QStringList& fileNames, double ratio) {
    Batch batch;
    for (const QString& name : fileNames) {
        if (batch.pixmaps.contains(name))
            continue;
        std::optional<QPixmap> pixmap = load(name, ratio);
        if (!pixmap) {
            batch.missing = name;
            break;
        }
        batch.pixmaps.insert(name, *pixmap);
    }
    return batch;
}

} // namespace fretloom
