// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Reads cell pictures by file name: from the working folder first, then from
// the program's own picture folders, so the program runs from any folder and
// a user's replacement picture in the working folder wins. Each window asks
// for its pictures at the device pixel ratio of the screen it stands on. Above
// 1 the picture's @2x variant is read instead when the folder that holds the
// picture has one; a user's own picture without one is shown as it is. At a
// ratio between whole numbers (a screen at 125 % or 150 %) the program's own
// pictures are drawn afresh at exactly that ratio, so their lines stay on
// whole device pixels instead of being resampled.

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace fretloom {

class PictureLoader {
  public:
    // `programFolders`: the program's own picture folders, searched after the working folder.
    explicit PictureLoader(QStringList programFolders);

    // The picture for a screen of `ratio` device pixels a logical pixel. Reads
    // the file anew on every call: a picture changed on disk shows at its next
    // use. A picture read from its @2x variant has a device pixel ratio of 2,
    // so it keeps its logical size.
    std::optional<QPixmap> load(const QString& fileName, double ratio);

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
    Batch loadAll(const QStringList& fileNames, double ratio);

    // The working folder followed by the program's folders, as searched.
    QStringList searchedFolders() const;

    // Number of picture files read so far; a picture read from its @2x
    // variant counts once.
    int readCount() const { return m_readCount; }

  private:
    std::optional<QString> folderHolding(const QString& fileName) const;
    bool isProgramFolder(const QString& folder) const;
    std::optional<QPixmap> readDoubleSize(const QString& folder, const QString& fileName);
    std::optional<QPixmap> read(const QString& path, int scale);
    QPixmap drawnAtRatio(const QString& fileName, double ratio);

    QStringList m_programFolders;
    int m_readCount = 0;
    // The program's own pictures drawn at a ratio between whole numbers, each
    // once, however many windows or screens ask for it.
    QHash<std::pair<QString, double>, QPixmap> m_drawn;
};

} // namespace fretloom
