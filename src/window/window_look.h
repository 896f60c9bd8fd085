// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own light palette and style, which its fixed caption colours were chosen for.
#pragma once

#include <QPalette>

class QWidget;

namespace calc {

// The light button face, the white edit bases, the black text and the usual highlight, whatever
// theme the desktop has. Fonts, scaling and the title bar still follow the desktop.
QPalette WindowPalette();

// A style that paints with the window's palette, given to the window and every control it holds
// at the time: a widget's style does not pass to its children.
void ApplyWindowStyle(QWidget &window);

} // namespace calc
