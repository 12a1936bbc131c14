// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "draw/Bitmap.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fstream>

namespace fretloom {

// Holds pixels in one array, row after row from the top, and turns them into the bytes of a BMP
// file. The drawing methods change pixels through setPixel, which ignores positions outside the
// raster, so shapes may overhang its edges; reading through pixel requires a position inside.
// encodeBmp reads the raster back pixel by pixel, and writeBmpFile stores the result on disk.
Bitmap::Bitmap(int width, int height, Rgb fill)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
    assert(width > 0 && height > 0);
}

// Does no range check, so callers test x and y first. In a bitmap 10 wide, (3, 2) gives 2 * 10 + 3
// = 23.
std::size_t Bitmap::index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
           static_cast<std::size_t>(x);
}

Rgb Bitmap::pixel(int x, int y) const {
    assert(x >= 0 && x < m_width && y >= 0 && y < m_height);
    return m_pixels[index(x, y)];
}

void Bitmap::setPixel(int x, int y, Rgb colour) {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return;
    m_pixels[index(x, y)] = colour;
}

void Bitmap::fillRect(int left, int top, int width, int height, Rgb colour) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            setPixel(x, y, colour);
}

void Bitmap::blend(int x, int y, Rgb colour, double coverage) {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height || coverage <= 0.0)
        return;
    // Coverage above 1 would push the mix past the target colour and out of the byte range.
    const double c = std::min(coverage, 1.0);
    const Rgb p = pixel(x, y);
    // The bytes are promoted to int, so the difference may be negative: 255 under 0 at 0.25 gives
    // 191.25, rounded to 191.
    auto mix = [c](std::uint8_t under, std::uint8_t over) {
        return static_cast<std::uint8_t>(std::lround(under + (over - under) * c));
    };
    setPixel(x, y, {mix(p.r, colour.r), mix(p.g, colour.g), mix(p.b, colour.b)});
}

std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap) {
    const int w = bitmap.width();
    const int h = bitmap.height();
    // Integer division rounds the row up to a multiple of four: 5 pixels take 15 bytes, and 18 / 4
    // * 4 gives 16.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes * h);
    const std::uint32_t headerBytes = 14 + 40;

    std::vector<std::uint8_t> out;
    out.reserve(headerBytes + imageBytes);
    // Low byte first, as BMP requires, whatever the machine's own byte order.
    auto u16 = [&out](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto u32 = [&u16](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };

    out.push_back('B');
    out.push_back('M');
    u32(headerBytes + imageBytes);
    u32(0);
    u32(headerBytes);

    u32(40);
    u32(static_cast<std::uint32_t>(w));
    // A positive height declares bottom-up rows, so it must agree with the loop below.
    u32(static_cast<std::uint32_t>(h));
    u16(1);  // planes
    u16(24); // bits per pixel
    u32(0);  // no compression
    u32(imageBytes);
    u32(3780); // 96 dpi in pixels per metre
    u32(3780);
    u32(0);
    u32(0);

    // Rows are stored bottom-up, blue first, padded to four bytes.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Rgb p = bitmap.pixel(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (int pad = w * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

bool writeBmpFile(const std::filesystem::path& path, const Bitmap& bitmap) {
    const std::vector<std::uint8_t> bytes = encodeBmp(bitmap);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the state tested
    // next.
    out.close();
    return static_cast<bool>(out);
}

} // namespace fretloom
