// Writes every cell picture into a folder: the program's picture files are
// drawn by code, so their artwork can be read and changed like any source.

#include "Artwork.h"
#include "Bitmap.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (std::string_view name : fretloom::artwork::pictureFileNames()) {
        const auto bytes = fretloom::encodeBmp(fretloom::artwork::drawPicture(name));
        std::ofstream out(folder / std::string(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "cannot write " << (folder / std::string(name)) << '\n';
            return 1;
        }
    }
    return 0;
}
