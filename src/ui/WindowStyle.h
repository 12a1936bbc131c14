#pragma once

#include <QColor>

class QWidget;

namespace fretloom {

// The light grey of the main window and the editor.
inline const QColor kWindowGrey{224, 224, 224};

// Fills a window's background, and that of its labels and options, with the grey.
void useGreyBackground(QWidget* window);

} // namespace fretloom
