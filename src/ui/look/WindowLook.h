// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// How the program's windows look: the dialog fonts, the grey of the main
// window and the editor, the shared window icon, and first placement.

#include <QColor>
#include <QFont>
#include <QIcon>

class QScreen;
class QWidget;
struct QMetaObject;

namespace fretloom {

// The windows are laid out in fixed pixels, so their fonts are sized in the
// same pixels: a caption fits its box whatever font size or resolution the
// desktop sets, and grows with the layout when the screen scales it. A point
// is taken at the layout's pixels an inch, rounded to whole pixels.
inline constexpr double kLayoutDpi = 96.0;
int layoutPixels(double points);

// The windows' small sans-serif dialog font. The layout is measured for an
// 8-point face of MS Sans Serif's size; Liberation Sans stands in for it.
QFont dialogFont();

// The bold caption font, given in the layout's points.
QFont boldFont(double pointSize);

// The font the desktop draws a window's title in: the one its platform theme
// names (KDE's does), or, where the theme names none apart from its general
// font, a bold face of the window's own font, as GNOME's title bars use.
QFont titleBarFont(const QWidget& window);

// Room beside the title that a window frame takes for its icon and buttons,
// in the window's logical pixels: the window menu's icon and minimise,
// maximise and close boxes, about 24 pixels each with their spacing in
// Breeze's and Adwaita's frames, and the padding at either end. A title
// centred in the frame needs as much on either side as its busier side
// takes, which this covers too.
inline constexpr int kTitleBarFrameRoom = 4 * 28;

// The light grey of the main window and the editor, and the text that goes
// with it in every theme.
inline const QColor kWindowGrey{224, 224, 224};
inline const QColor kTextOnGrey{0, 0, 0};

// Gives every widget of one of the program's classes (a window, or the
// captions and options on it) the grey as its ground, and its text the colour
// that reads on it, over the palette the theme gives that kind of widget. Set
// on the application once, before any widget of the class is built: all of
// them share one palette. A window fills its background itself.
void useGreyBackground(const QMetaObject& kind);

// A read-only text field that shows its text on the window's grey.
void useGreyField(QWidget* field);

// The controls that stand on the grey and draw a ground of their own (the
// option buttons' circles, the key box, the name field) are drawn as on a
// light desktop whatever the theme: a white ground with black text and a
// black mark, framed in greys that go with the window's, so that the chosen
// option reads as chosen and the fields belong to the grey around them. The
// theme's selection colours stay. Set once for each of the program's classes
// of such controls, as useGreyBackground.
void useLightControlColours(const QMetaObject& kind);

// Paper: black ink on white, whatever the desktop's theme, for the help
// document and the printed page.
inline const QColor kPaper{255, 255, 255};
inline const QColor kInk{0, 0, 0};
// Gives the text every view of one of the program's classes shows the paper's
// colours; their frames and scroll bars keep the theme's. Set on the
// application once, as useGreyBackground.
void usePaperForText(const QMetaObject& viewKind);

// The window icon shared by all of the program's windows, drawn once.
QIcon programIcon();

// Centres a top-level window on a screen's available area: `screen`, or the
// window's own when none is given. The program places its windows itself:
// there may be no window manager to do it. (On Wayland the desktop places
// every window and takes no position from the program.)
void centreOnScreen(QWidget* window, QScreen* screen = nullptr);

} // namespace fretloom
