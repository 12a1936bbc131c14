#include "PictureFolder.h"

#include "Artwork.h"

#include <QDir>
#include <QFile>

namespace fretloom::test {

PictureFolder::PictureFolder() { writePictures(m_dir.path()); }

void writePictures(const QString& folder) {
    for (std::string_view name : artwork::pictureFileNames()) {
        const auto bytes = encodeBmp(artwork::drawPicture(name));
        QFile file(QDir(folder).filePath(QString::fromLatin1(name.data(), qsizetype(name.size()))));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write test picture %s", qPrintable(file.fileName()));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
}

} // namespace fretloom::test
