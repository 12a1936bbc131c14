#include "draw/Artwork.h"

#include "core/Intervals.h"

#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string>

namespace fretloom::artwork {

namespace {

constexpr int kCellWidth = 24;
constexpr int kCellHeight = 16;
constexpr int kStringRow = 8;     // the ninth pixel row
constexpr double kCentreX = 12.0; // centre of the playing space left of the fret line
constexpr double kCentreY = 9.0;  // centre of the string row
constexpr Rgb kShade{176, 176, 176};
constexpr Rgb kMarker{96, 96, 96};

constexpr std::array<std::string_view, 20> kFileNames{
    "space.bmp", "dot.bmp", "o.bmp",     "1.bmp",      "b2.bmp",    "2.bmp",    "b3.bmp",
    "3.bmp",     "4.bmp",   "b5.bmp",    "5.bmp",      "b6.bmp",    "6.bmp",    "b7.bmp",
    "7.bmp",     "nut.bmp", "blank.bmp", "blank1.bmp", "mark1.bmp", "mark2.bmp"};

// 5 x 7 figures; 'b' is four columns wide.
struct Glyph {
    char ch;
    int width;
    std::array<std::string_view, 7> rows;
};

constexpr std::array<Glyph, 8> kGlyphs{{
    {'1', 5, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', 5, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', 5, {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', 5, {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', 5, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', 5, {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', 5, {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'b', 4, {"#...", "#...", "###.", "#..#", "#..#", "#..#", "###."}},
}};

const Glyph& glyph(char ch) {
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch)
            return g;
    throw std::invalid_argument(std::string("no figure for ") + ch);
}

// Coverage of a pixel by a shape, sampled 4 x 4 in logical coordinates.
template <typename Inside> double coverage(int px, int py, int scale, Inside inside) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double x = (px + (sx + 0.5) / 4.0) / scale;
            const double y = (py + (sy + 0.5) / 4.0) / scale;
            hits += inside(x, y) ? 1 : 0;
        }
    return hits / 16.0;
}

template <typename Inside> void paintShape(Bitmap& bmp, int scale, Inside inside) {
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            bmp.blendBlack(x, y, coverage(x, y, scale, inside));
}

void paintDisc(Bitmap& bmp, int scale, double cx, double cy, double radius) {
    paintShape(bmp, scale, [=](double x, double y) { return std::hypot(x - cx, y - cy) < radius; });
}

void clearDisc(Bitmap& bmp, int scale, double cx, double cy, double radius) {
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            if (std::hypot((x + 0.5) / scale - cx, (y + 0.5) / scale - cy) < radius)
                bmp.setPixel(x, y, kWhite);
}

void paintMarker(Bitmap& bmp, int scale, double cx, double radius) {
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            const double c = coverage(x, y, scale, [=](double lx, double ly) {
                return std::hypot(lx - cx, ly - 8.0) < radius;
            });
            if (c > 0.0) {
                auto mix = [c](std::uint8_t ink) {
                    return static_cast<std::uint8_t>(std::lround(255 - (255 - ink) * c));
                };
                bmp.setPixel(x, y, {mix(kMarker.r), mix(kMarker.g), mix(kMarker.b)});
            }
        }
}

// A piece of string with its fret at the right edge: the ground of every note picture.
Bitmap stringCell(int scale) {
    Bitmap bmp(kCellWidth * scale, kCellHeight * scale);
    bmp.fillRect(0, kStringRow * scale, kCellWidth * scale, scale, kBlack);
    bmp.fillRect((kCellWidth - 1) * scale, 0, scale, kCellHeight * scale, kBlack);
    return bmp;
}

void paintLabel(Bitmap& bmp, int scale, std::string_view label) {
    int width = -1;
    for (char ch : label)
        width += glyph(ch).width + 1;
    const int left = static_cast<int>(std::lround(kCentreX - width / 2.0));
    const int top = kStringRow - 3;

    // A white plate behind the figures so the string does not run through them.
    bmp.fillRect((left - 1) * scale, (top - 1) * scale, (width + 2) * scale, 9 * scale, kWhite);

    int x = left;
    for (char ch : label) {
        const Glyph& g = glyph(ch);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < g.width; ++col) {
                if (g.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != '#')
                    continue;
                bmp.fillRect((x + col) * scale, (top + row) * scale, scale, scale, kBlack);
            }
        x += g.width + 1;
    }

    // Grey shading on the lower right edges of the figures softens their outline.
    const Bitmap inked = bmp;
    for (int y = (top - 1) * scale; y < (top + 8) * scale; ++y)
        for (int px = (left - 1) * scale; px < (left + width + 1) * scale; ++px) {
            if (px < 0 || y < 0 || px >= bmp.width() || y >= bmp.height())
                continue;
            if (inked.pixel(px, y) != kWhite)
                continue;
            const bool leftInk = px >= scale && inked.pixel(px - scale, y) == kBlack;
            const bool aboveInk = y >= scale && inked.pixel(px, y - scale) == kBlack;
            if (leftInk || aboveInk)
                bmp.setPixel(px, y, kShade);
        }
}

Bitmap drawNumber(std::string_view label, int scale) {
    Bitmap bmp = stringCell(scale);
    paintLabel(bmp, scale, label);
    return bmp;
}

Bitmap drawNut(int scale) {
    Bitmap bmp(9 * scale, 97 * scale);
    for (int row = 0; row < 6; ++row)
        bmp.fillRect(0, (kStringRow + 16 * row) * scale, 9 * scale, scale, kBlack);
    bmp.fillRect(2 * scale, 0, 5 * scale, 97 * scale, kBlack);
    return bmp;
}

} // namespace

const std::array<std::string_view, 20>& pictureFileNames() {
    return kFileNames;
}

std::string doubleSizeFileName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return std::string(fileName) + "@2x";
    return std::string(fileName.substr(0, dot)) + "@2x" + std::string(fileName.substr(dot));
}

Size pictureSize(std::string_view fileName) {
    if (fileName == "nut.bmp")
        return {9, 97};
    if (fileName == "blank1.bmp")
        return {9, 16};
    return {kCellWidth, kCellHeight};
}

Bitmap drawPicture(std::string_view fileName, int scale) {
    assert(scale >= 1);
    if (fileName == "space.bmp")
        return stringCell(scale);
    if (fileName == "dot.bmp") {
        Bitmap bmp = stringCell(scale);
        paintDisc(bmp, scale, kCentreX, kCentreY, 4.0);
        return bmp;
    }
    if (fileName == "o.bmp") {
        Bitmap bmp = stringCell(scale);
        clearDisc(bmp, scale, kCentreX, kCentreY, 4.0);
        paintShape(bmp, scale, [](double x, double y) {
            const double d = std::hypot(x - kCentreX, y - kCentreY);
            return d < 4.0 && d >= 3.0;
        });
        return bmp;
    }
    if (fileName == "nut.bmp")
        return drawNut(scale);
    if (fileName == "blank.bmp" || fileName == "blank1.bmp") {
        const Size size = pictureSize(fileName);
        return Bitmap(size.width * scale, size.height * scale);
    }
    if (fileName == "mark1.bmp") {
        Bitmap bmp(kCellWidth * scale, kCellHeight * scale);
        paintMarker(bmp, scale, kCentreX, 3.0);
        return bmp;
    }
    if (fileName == "mark2.bmp") {
        Bitmap bmp(kCellWidth * scale, kCellHeight * scale);
        paintMarker(bmp, scale, kCentreX - 5.0, 3.0);
        paintMarker(bmp, scale, kCentreX + 5.0, 3.0);
        return bmp;
    }
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (memberPicture(slot, ViewMode::Numbers) == fileName)
            return drawNumber(slotLabel(slot), scale);
    throw std::invalid_argument("unknown picture " + std::string(fileName));
}

} // namespace fretloom::artwork
