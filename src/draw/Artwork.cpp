// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "draw/Artwork.h"

#include "core/Fretboard.h"
#include "core/Intervals.h"
#include "draw/PictureFiles.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace fretloom::artwork {

namespace {

// Every note picture is a piece of string with its fret at the right edge.
// Shapes are described in logical pixels and drawn by their coverage of each
// device pixel, so every scale gets the same artwork at its own sharpness.
constexpr int kCellWidth = fretboard::kPictureWidth;
constexpr int kCellHeight = fretboard::kPictureHeight;
constexpr int kStringRow = 8;               // the ninth pixel row
constexpr double kCentreX = 11.5;           // middle of the playing space left of the fret
constexpr double kCentreY = 8.5;            // middle of the string row
constexpr double kDotRadius = 4.5; // a disc 9 pixels across, as many above the string as below
constexpr double kRingOuter = 6.5; // the root ring, 13 across, clearly larger than a dot
constexpr double kRingWidth = 2.0;
constexpr double kRootDiscRadius = 7.5; // the root's dark disc in Numbers, 15 across

// Interval figures stand 11 pixels tall, centred on the string, drawn with a
// 2-pixel pen; the string stops a clear 2 pixels short of them.
constexpr double kFigureHeight = 11.0;
constexpr double kFigureTop = kCentreY - kFigureHeight / 2.0;
constexpr double kPen = 2.0;
constexpr double kFigureSpacing = 1.0;
constexpr int kStringGap = 2;

constexpr Rgb kMarker{96, 96, 96};

struct Point {
    double x;
    double y;
};
using Polyline = std::vector<Point>;

// A figure as the pen's path: polylines in a box `width` wide and
// kFigureHeight tall, top-left at (0, 0).
struct Glyph {
    char ch;
    double width;
    std::vector<Polyline> strokes;
};

// An elliptic arc from one angle to a larger one, in degrees, clockwise on
// screen (0 points right, 90 down).
Polyline arc(double cx, double cy, double rx, double ry, double from, double to) {
    Polyline line;
    const int steps = std::max(2, static_cast<int>(std::ceil((to - from) / 7.5)));
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180.0;
        line.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return line;
}

Polyline join(Polyline first, const Polyline& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Drawn for the 2-pixel pen: its centre keeps one pixel inside the 7 x 11 box
// of a digit (x 1..6, y 1..10), so the straight strokes cover whole pixels at
// every scale and the curves are smoothed by their coverage.
const std::vector<Glyph>& glyphs() {
    constexpr double l = 1.0;
    constexpr double r = 6.0;
    constexpr double t = 1.0;
    constexpr double b = 10.0;
    constexpr double cx = 3.5;
    static const std::vector<Glyph> all{
        {'1', 7.0, {{{1.5, 3.5}, {4.0, t}, {4.0, b}}, {{2.0, b}, {r, b}}}},
        {'2', 7.0, {join(arc(cx, 3.5, 2.5, 2.5, 160.0, 390.0), {{l, b}, {r, b}})}},
        {'3', 7.0, {join({{l, t}, {r, t}}, arc(cx, 7.4, 2.5, 2.6, -90.0, 150.0))}},
        {'4', 7.0, {{{5.0, b}, {5.0, t}, {l, 7.0}, {r, 7.0}}}},
        {'5', 7.0, {join({{r, t}, {l, t}, {l, 5.0}}, arc(cx, 7.5, 2.5, 2.5, -90.0, 150.0))}},
        {'6',
         7.0,
         {arc(cx, 7.5, 2.5, 2.5, 0.0, 360.0),
          join({{l, 7.5}}, arc(cx, 4.0, 2.5, 3.0, 180.0, 310.0))}},
        {'7', 7.0, {{{l, t}, {r, t}, {2.75, b}}}},
        // The flat's letter is a pixel narrower than a digit.
        {'b', 6.0, {{{l, t}, {l, b}}, arc(3.0, 7.5, 2.0, 2.5, 0.0, 360.0)}},
    };
    return all;
}

const Glyph& glyph(char ch) {
    for (const Glyph& g : glyphs())
        if (g.ch == ch)
            return g;
    throw std::invalid_argument(std::string("no figure for ") + ch);
}

double squaredDistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

// Coverage of a device pixel by a shape given by its signed distance in
// logical pixels (negative inside), sampled 4 x 4.
template <typename Distance> double coverage(int px, int py, double scale, Distance distance) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double x = (px + (sx + 0.5) / 4.0) / scale;
            const double y = (py + (sy + 0.5) / 4.0) / scale;
            hits += distance(x, y) < 0.0 ? 1 : 0;
        }
    return hits / 16.0;
}

// A pixel whose middle lies farther from the shape's edge than its corners
// is wholly inside or outside; only the pixels along the edge are sampled,
// which keeps large scales quick.
template <typename Distance>
void paintShape(Bitmap& bmp, double scale, Rgb ink, Distance distance) {
    const double halfDiagonal = std::numbers::sqrt2 / 2.0 / scale;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            const double d = distance((x + 0.5) / scale, (y + 0.5) / scale);
            if (d >= halfDiagonal)
                continue;
            bmp.blend(x, y, ink, d <= -halfDiagonal ? 1.0 : coverage(x, y, scale, distance));
        }
}

void paintDisc(Bitmap& bmp, double scale, Rgb ink, double cx, double cy, double radius) {
    paintShape(bmp, scale, ink,
               [=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; });
}

// A logical length or position in device pixels. At a scale that is not a
// whole number, edges land on the nearest device pixel edge, so lines and
// bars stay solid and pictures side by side meet without a seam.
int devicePixels(double logical, double scale) {
    return static_cast<int>(std::lround(logical * scale));
}

Bitmap blankPicture(double width, double height, double scale) {
    return Bitmap(devicePixels(width, scale), devicePixels(height, scale));
}

// Fills a rectangle given in logical pixels.
void fillLogical(Bitmap& bmp, double scale, double left, double top, double width, double height,
                 Rgb colour) {
    const int x = devicePixels(left, scale);
    const int y = devicePixels(top, scale);
    bmp.fillRect(x, y, devicePixels(left + width, scale) - x, devicePixels(top + height, scale) - y,
                 colour);
}

// Strings and frets are one logical pixel wide: a whole number of device
// pixels at every scale, so all of them look equally strong.
int lineWidth(double scale) {
    return std::max(1, static_cast<int>(std::lround(scale)));
}

// A string's row, or the part of it from `left`, `width` long, in logical pixels.
void fillStringRow(Bitmap& bmp, double scale, double top, double left, double width, Rgb colour) {
    const int x = devicePixels(left, scale);
    bmp.fillRect(x, devicePixels(top, scale), devicePixels(left + width, scale) - x,
                 lineWidth(scale), colour);
}

// A piece of string with its fret at the right edge: the ground of every note picture.
Bitmap stringCell(double scale) {
    Bitmap bmp = blankPicture(kCellWidth, kCellHeight, scale);
    fillStringRow(bmp, scale, kStringRow, 0, kCellWidth, kBlack);
    bmp.fillRect(bmp.width() - lineWidth(scale), 0, lineWidth(scale), bmp.height(), kBlack);
    return bmp;
}

// Logical width of a label's figures side by side.
double labelWidth(std::string_view label) {
    double width = -kFigureSpacing;
    for (char ch : label)
        width += glyph(ch).width + kFigureSpacing;
    return width;
}

// Where a label's figures start, centred on the string on whole pixels.
double labelLeft(std::string_view label) {
    return std::round(kCentreX - labelWidth(label) / 2.0);
}

// The label's figures centred on the string, in the given ink.
void paintFigures(Bitmap& bmp, double scale, Rgb ink, std::string_view label) {
    const double left = labelLeft(label);
    const double right = left + labelWidth(label);
    std::vector<std::pair<Point, Point>> segments;
    double x = left;
    for (char ch : label) {
        const Glyph& g = glyph(ch);
        for (const Polyline& line : g.strokes)
            for (std::size_t i = 0; i + 1 < line.size(); ++i)
                segments.push_back({{x + line[i].x, kFigureTop + line[i].y},
                                    {x + line[i + 1].x, kFigureTop + line[i + 1].y}});
        x += g.width + kFigureSpacing;
    }
    // Away from the figures' box the distance to the box is near enough:
    // it never exceeds the distance to the figures.
    const double top = kFigureTop;
    const double bottom = kFigureTop + kFigureHeight;
    paintShape(bmp, scale, ink, [&](double px, double py) {
        const double outsideX = std::max({left - px, px - right, 0.0});
        const double outsideY = std::max({top - py, py - bottom, 0.0});
        if (outsideX > 0.0 || outsideY > 0.0)
            return std::hypot(outsideX, outsideY);
        double nearest = std::numeric_limits<double>::max();
        for (const auto& [a, b] : segments)
            nearest = std::min(nearest, squaredDistanceToSegment({px, py}, a, b));
        return std::sqrt(nearest) - kPen / 2.0;
    });
}

// An interval figure on its string: the string stops short of the figures.
Bitmap drawNumber(std::string_view label, double scale) {
    Bitmap bmp = stringCell(scale);
    const int left = static_cast<int>(labelLeft(label));
    const int width = static_cast<int>(std::ceil(labelWidth(label)));
    fillStringRow(bmp, scale, kStringRow, left - kStringGap, width + 2 * kStringGap, kWhite);
    paintFigures(bmp, scale, kBlack, label);
    return bmp;
}

// The root among the figures: a light figure on a dark disc.
Bitmap drawRootNumber(std::string_view label, double scale) {
    Bitmap bmp = stringCell(scale);
    paintDisc(bmp, scale, kBlack, kCentreX, kCentreY, kRootDiscRadius);
    paintFigures(bmp, scale, kWhite, label);
    return bmp;
}

// The root among the dots: a bold ring around an empty middle; the string
// does not run through it.
Bitmap drawRing(double scale) {
    Bitmap bmp = stringCell(scale);
    paintDisc(bmp, scale, kBlack, kCentreX, kCentreY, kRingOuter);
    paintDisc(bmp, scale, kWhite, kCentreX, kCentreY, kRingOuter - kRingWidth);
    return bmp;
}

void paintMarker(Bitmap& bmp, double scale, double cx, double radius) {
    paintDisc(bmp, scale, kMarker, cx, kCentreY, radius);
}

// The nut's bar meets the fret line of the open-string cells on its left, so
// the two read as one bar; the strings run on to fret 1 on its right.
Bitmap drawNut(double scale) {
    using fretboard::kNutHeight;
    using fretboard::kNutWidth;
    Bitmap bmp = blankPicture(kNutWidth, kNutHeight, scale);
    for (int row = 0; row < fretboard::kStrings; ++row)
        fillStringRow(bmp, scale, kStringRow + kCellHeight * row, 0, kNutWidth, kBlack);
    fillLogical(bmp, scale, 0, 0, 5, kNutHeight, kBlack);
    return bmp;
}

} // namespace

std::span<const std::string_view> pictureFileNames() {
    return kPictureFiles;
}

bool isPicture(std::string_view fileName) {
    const auto& names = pictureFileNames();
    return std::find(names.begin(), names.end(), fileName) != names.end();
}

std::string doubleSizeFileName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return std::string(fileName) + "@2x";
    return std::string(fileName.substr(0, dot)) + "@2x" + std::string(fileName.substr(dot));
}

Size pictureSize(std::string_view fileName) {
    if (fileName == fretboard::kNutPicture)
        return {fretboard::kNutWidth, fretboard::kNutHeight};
    if (fileName == fretboard::kNutBlankPicture)
        return {fretboard::kNutWidth, kCellHeight};
    return {kCellWidth, kCellHeight};
}

Bitmap drawPicture(std::string_view fileName, double scale) {
    assert(scale > 0);
    if (fileName == kSpacePicture)
        return stringCell(scale);
    if (fileName == kDotPicture) {
        Bitmap bmp = stringCell(scale);
        paintDisc(bmp, scale, kBlack, kCentreX, kCentreY, kDotRadius);
        return bmp;
    }
    if (fileName == kRootRingPicture)
        return drawRing(scale);
    if (fileName == fretboard::kNutPicture)
        return drawNut(scale);
    if (fileName == fretboard::kBlankPicture || fileName == fretboard::kNutBlankPicture) {
        const Size size = pictureSize(fileName);
        return blankPicture(size.width, size.height, scale);
    }
    if (fileName == fretboard::kMarkerPicture) {
        Bitmap bmp = blankPicture(kCellWidth, kCellHeight, scale);
        paintMarker(bmp, scale, kCentreX, 3.0);
        return bmp;
    }
    if (fileName == fretboard::kOctaveMarkerPicture) {
        Bitmap bmp = blankPicture(kCellWidth, kCellHeight, scale);
        paintMarker(bmp, scale, kCentreX - 5.0, 3.0);
        paintMarker(bmp, scale, kCentreX + 5.0, 3.0);
        return bmp;
    }
    if (fileName == memberPicture(1, ViewMode::Numbers))
        return drawRootNumber(slotLabel(1), scale);
    for (int slot = 2; slot <= kSlotCount; ++slot)
        if (memberPicture(slot, ViewMode::Numbers) == fileName)
            return drawNumber(slotLabel(slot), scale);
    throw std::invalid_argument("unknown picture " + std::string(fileName));
}

} // namespace fretloom::artwork
