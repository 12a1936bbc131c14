#pragma once

// How a page window goes onto a sheet of paper: at its natural size of 96
// pixels to the inch, centred across the sheet, at the top of the printable
// area; shrunk only when the printable area is narrower than the page.

#include <QRectF>
#include <QSize>

class QPrinter;
class QWidget;

namespace fretloom {

inline constexpr double kPagePixelsPerInch = 96.0;

// The page's place in device pixels, relative to the printable area's top-left.
// `paper` and `printable` are in device pixels of a device with `deviceDpi`.
QRectF pageRectOnSheet(QSize page, const QRectF& paper, const QRectF& printable, double deviceDpi);

// Paints the page onto one sheet of the printer: its background, then its
// labels and picture cells in stacking order, text as text at the printer's
// resolution and pictures enlarged without smoothing. False when the printer
// could not be painted on or reported an error.
bool paintPageOnPrinter(QWidget& page, QPrinter& printer);

} // namespace fretloom
