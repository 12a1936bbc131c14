// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

// Writes every cell picture into a folder, each also at double size for
// high-density screens and for printing: the program's picture files are
// drawn by code, so their artwork can be read and changed like any source.

#include "draw/Artwork.h"
#include "draw/Bitmap.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace {

bool writePicture(const std::filesystem::path& path, const fretloom::Bitmap& picture) {
    if (fretloom::writeBmpFile(path, picture))
        return true;
    std::cerr << "cannot write " << path << '\n';
    return false;
}

// The build declares the files it expects by name, without ".bmp"; a picture
// drawn here but not declared there would not be drawn again once deleted.
bool namesAgree(const std::set<std::string>& declared) {
    std::set<std::string> drawn;
    for (std::string_view name : fretloom::artwork::pictureFileNames())
        drawn.insert(std::filesystem::path(name).stem().string());
    if (drawn == declared)
        return true;
    std::cerr << "the build's list of pictures differs from the pictures drawn:";
    for (const std::string& name : drawn)
        if (!declared.count(name))
            std::cerr << " +" << name;
    for (const std::string& name : declared)
        if (!drawn.count(name))
            std::cerr << " -" << name;
    std::cerr << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT-FOLDER [PICTURE-NAME...]\n";
        return 2;
    }
    if (argc > 2 && !namesAgree(std::set<std::string>(argv + 2, argv + argc)))
        return 1;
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
