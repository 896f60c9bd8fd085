// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's speed button.
#include "window/widgets.h"

#include <QApplication>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "window/pictures.h"

namespace calc {

SpeedButton::SpeedButton(QWidget *parent, int tag, Glyph glyph)
    : QToolButton(parent), tag(tag), glyph(glyph) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SpeedButton::SetCaptionColour(const QColor &colour) {
    captionColour = colour;
    update();
}

void SpeedButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The bevel is drawn with the palette that all keys share, so that the style renders it
    // once for the whole keypad; only the caption or picture has the key's own colour.
    QStyleOptionToolButton bevel = option;
    bevel.text.clear();
    bevel.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, bevel);

    const QColor colour
        = isEnabled() ? captionColour : palette().color(QPalette::Disabled, QPalette::ButtonText);
    if (glyph != Glyph::None) {
        QRectF box = rect();
        if (isDown())
            box.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        PaintGlyph(painter, box, glyph, colour);
        return;
    }
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    QStyleOptionToolButton label = option;
    label.rect = rect().adjusted(frame, frame, -frame, -frame);
    label.palette.setColor(QPalette::ButtonText, colour);
    painter.drawControl(QStyle::CE_ToolButtonLabel, label);
}

} // namespace calc
