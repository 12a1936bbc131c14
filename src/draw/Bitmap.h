// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A small RGB raster and its BMP encoding, enough to draw the cell pictures
// without any toolkit.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fretloom {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

class Bitmap {
  public:
    Bitmap(int width, int height, Rgb fill = kWhite);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb colour);
    void fillRect(int left, int top, int width, int height, Rgb colour);
    // Mixes a colour into a pixel by the given coverage (0..1), for smooth edges.
    void blend(int x, int y, Rgb colour, double coverage);

  private:
    std::size_t index(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

// An uncompressed 24-bit Windows bitmap file.
std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap);

// Writes the bitmap as a BMP file, replacing any file of that name. False
// when the file could not be written.
bool writeBmpFile(const std::filesystem::path& path, const Bitmap& bitmap);

} // namespace fretloom
