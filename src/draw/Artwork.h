// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The artwork of every cell picture: strings, frets, the nut, position
// markers, pattern dots, the root's bold ring, interval figures and the root's
// light figure on a dark disc. The same drawing serves the picture files
// beside the program and the editor's built-in pictures.

#include "draw/Bitmap.h"

#include <span>
#include <string>
#include <string_view>

namespace fretloom::artwork {

// The file names of all pictures the fretboard and the formula row use.
std::span<const std::string_view> pictureFileNames();

// True for the name of one of the program's own pictures.
bool isPicture(std::string_view fileName);

// Draws a named picture at a scale: 2 gives the double-size variant, and a
// scale between whole numbers (1.5 for a screen at 150 %) draws every line on
// whole device pixels of that scale. The name must be one of pictureFileNames().
Bitmap drawPicture(std::string_view fileName, double scale = 1);

// The file of a picture's double-size variant, for screens and printers with
// more than one pixel per logical pixel: "dot.bmp" gives "dot@2x.bmp".
std::string doubleSizeFileName(std::string_view fileName);

// Logical size of a picture at scale 1.
struct Size {
    int width;
    int height;
};
Size pictureSize(std::string_view fileName);

} // namespace fretloom::artwork
