#pragma once

// Reads cell pictures by file name: from the working folder first, then from
// the program's own picture folders, so the program runs from any folder and
// a user's replacement picture in the working folder wins.

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

namespace fretloom {

class PictureLoader {
public:
    explicit PictureLoader(QStringList fallbackFolders = defaultPictureFolders());

    // Reads the file anew on every call: a picture changed on disk shows at its next use.
    std::optional<QPixmap> load(const QString& fileName);

    // Reads each distinct name once. On failure `missing` names the first
    // picture that could not be read and `pixmaps` is incomplete.
    struct Batch {
        QHash<QString, QPixmap> pixmaps;
        QString missing;
        bool complete() const { return missing.isEmpty(); }
    };
    Batch loadAll(const QStringList& fileNames);

    // The working folder followed by the fallback folders, as searched.
    QStringList searchedFolders() const;

    // Number of picture files read so far.
    int readCount() const { return m_readCount; }

    // <program folder>/pictures in the build tree, <prefix>/share/fretloom/pictures when installed.
    static QStringList defaultPictureFolders();

private:
    QStringList m_fallbackFolders;
    int m_readCount = 0;
};

} // namespace fretloom
