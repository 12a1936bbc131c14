// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Reads cell pictures by file name: from the working folder first, then from
// the program's own picture folders, so the program runs from any folder and
// a user's replacement picture in the working folder wins. A picture is read
// with its @2x file when the folder that holds it has one; a user's own
// picture without one is shown as it is. The cell that shows it takes what
// suits its screen (see Picture).

#include "ui/pictures/Picture.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

namespace fretloom {

class PictureLoader {
  public:
    // `programFolders`: the program's own picture folders, searched after the working folder.
    explicit PictureLoader(QStringList programFolders);

    // Reads the picture and its @2x file anew on every call: a picture changed
    // on disk shows at its next use. None when the picture itself is missing
    // or cannot be read; a broken @2x file leaves the picture alone.
    std::optional<Picture> load(const QString& fileName);

    // The picture for a printed sheet of `scale` device pixels a page pixel:
    // the program's own drawn at that scale, or else the user's file the scale
    // takes whole (the @2x file at an even scale, where there is one, or the
    // picture itself), with its own device pixel ratio.
    std::optional<QPixmap> loadForPaper(const QString& fileName, int scale);

    // Reads each distinct name once. On failure `missing` names the first
    // picture that could not be read and `pictures` is incomplete.
    struct Batch {
        QHash<QString, Picture> pictures;
        QString missing;
        bool complete() const { return missing.isEmpty(); }
    };
    Batch loadAll(const QStringList& fileNames);

    // The working folder followed by the program's folders, as searched.
    QStringList searchedFolders() const;

    // Number of pictures read so far; a picture and its @2x file count once.
    int readCount() const { return m_readCount; }

  private:
    std::optional<QString> folderHolding(const QString& fileName) const;
    // True when the picture is the program's own drawing, read from one of its
    // folders; false when a file of the user's replaces it.
    bool isDrawing(const QString& fileName, const QString& folder) const;
    bool isProgramFolder(const QString& folder) const;
    QPixmap readDoubleSize(const QString& folder, const QString& fileName) const;

    QStringList m_programFolders;
    int m_readCount = 0;
};

} // namespace fretloom
