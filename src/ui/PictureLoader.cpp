/*
 * Finds a picture by trying the name in each searched folder in turn, and decodes the first file
 * that exists. Batch loading goes through the same single-picture path, keyed by name, and stops
 * at the first failure.
 */
#include "PictureLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace fretloom {

PictureLoader::PictureLoader(QStringList fallbackFolders)
    : m_fallbackFolders(std::move(fallbackFolders)) {}

QStringList PictureLoader::defaultPictureFolders() {
    const QDir appDir(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(appDir.filePath(QStringLiteral("pictures"))),
            QDir::cleanPath(appDir.filePath(QStringLiteral("../share/fretloom/pictures")))};
}

QStringList PictureLoader::searchedFolders() const {
    // The working folder is looked up on each call, so a change of folder takes effect at the next
    // load.
    return QStringList{QDir::currentPath()} + m_fallbackFolders;
}

std::optional<QPixmap> PictureLoader::load(const QString& fileName) {
    for (const QString& folder : searchedFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        ++m_readCount;
        QImageReader reader(path);
        const QImage image = reader.read();
        // The first file found decides: if it cannot be decoded, later folders are not tried. The
        // read is counted either way.
        if (image.isNull())
            return std::nullopt;
        return QPixmap::fromImage(image);
    }
    return std::nullopt;
}

PictureLoader::Batch PictureLoader::loadAll(const QStringList& fileNames) {
    Batch batch;
    for (const QString& name : fileNames) {
        if (batch.pixmaps.contains(name))
            continue;
        std::optional<QPixmap> pixmap = load(name);
        if (!pixmap) {
            batch.missing = name;
            break;
        }
        batch.pixmaps.insert(name, *pixmap);
    }
    return batch;
}

} // namespace fretloom
