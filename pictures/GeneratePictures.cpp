// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Writes every cell picture into a folder, each also at double size for
// high-density screens and for printing: the program's picture files are
// drawn by code, so their artwork can be read and changed like any source.

#include "draw/Artwork.h"
#include "draw/Bitmap.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

bool writePicture(const std::filesystem::path& path, const fretloom::Bitmap& picture) {
    if (fretloom::writeBmpFile(path, picture))
        return true;
    std::cerr << "cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (std::string_view name : fretloom::artwork::pictureFileNames()) {
        const std::string doubled = fretloom::artwork::doubleSizeFileName(name);
        if (!writePicture(folder / std::string(name), fretloom::artwork::drawPicture(name, 1)) ||
            !writePicture(folder / doubled, fretloom::artwork::drawPicture(name, 2)))
            return 1;
    }
    return 0;
}
