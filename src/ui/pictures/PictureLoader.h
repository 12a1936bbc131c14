// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Reads cell pictures by file name: from the working folder first, then from
// the program's own picture folders, so the program runs from any folder and
// a user's replacement picture in the working folder wins. On a high-density
// screen the picture's @2x variant is read instead when the folder that holds
// the picture has one; a user's own picture without one is shown as it is.

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

namespace fretloom {

class PictureLoader {
  public:
    explicit PictureLoader(QStringList fallbackFolders = defaultPictureFolders());

    // Reads the file anew on every call: a picture changed on disk shows at its
    // next use. A picture read from its @2x variant has a device pixel ratio of
    // 2, so it keeps its logical size.
    std::optional<QPixmap> load(const QString& fileName);

    // Only the @2x variant from the folder that holds the picture, whatever the
    // screen; none when that folder has none. Printing takes these.
    std::optional<QPixmap> loadDoubleSize(const QString& fileName);

    // Only the picture itself, whatever the screen.
    std::optional<QPixmap> loadSingleSize(const QString& fileName);

    // True when the picture is read from one of the program's own picture
    // folders; false when a file of the user's replaces it or none is found.
    bool isProgramPicture(const QString& fileName) const;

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

    // Number of picture files read so far; a picture read from its @2x
    // variant counts once.
    int readCount() const { return m_readCount; }

    // 1 or 2: which pictures `load` reads. It follows the screens unless set.
    int scale() const;
    // The scale for the screens the program shows on; the sharpest screen decides.
    static int screenScale();
    void setScale(int scale) { m_scale = scale; }

    // <program folder>/pictures in the build tree, <prefix>/share/fretloom/pictures when installed.
    static QStringList defaultPictureFolders();

  private:
    std::optional<QString> folderHolding(const QString& fileName) const;
    std::optional<QPixmap> readDoubleSize(const QString& folder, const QString& fileName);
    std::optional<QPixmap> read(const QString& path, int scale);

    QStringList m_fallbackFolders;
    int m_readCount = 0;
    std::optional<int> m_scale;
};

} // namespace fretloom
