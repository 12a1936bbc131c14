#pragma once

// A temporary folder holding the program's cell pictures, drawn by the same
// artwork code the build uses.

#include <QString>
#include <QTemporaryDir>

namespace fretloom::test {

class PictureFolder {
public:
    PictureFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Writes every picture file into a folder.
void writePictures(const QString& folder);

} // namespace fretloom::test
