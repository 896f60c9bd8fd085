// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's pictures and the window icon, painted as vectors so they stay sharp at any scale.
#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

#include "window/window_description.h"

class QPainter;

namespace calc {

// Paints the figure of a glyph in colour, centred in the 25 x 25 design box of a button that
// lies centred in rect. The ground stays transparent.
void PaintGlyph(QPainter &painter, const QRectF &rect, Glyph glyph, const QColor &colour);

// The 48 x 48 window icon, painted at whatever size it is asked for.
QIcon WindowIcon();
void PaintWindowIcon(QPainter &painter, const QRectF &rect);

} // namespace calc
