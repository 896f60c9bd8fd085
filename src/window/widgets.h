// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's speed button, which never takes the focus; the other kinds of control the window
// is built from are in controls/.
#pragma once

#include <QToolButton>

#include "window/window_description.h"

namespace calc {

// A keypad button: a caption or a painted glyph, a command tag, never the focus.
class SpeedButton final : public QToolButton {
    Q_OBJECT
public:
    SpeedButton(QWidget *parent, int tag, Glyph glyph);

    int Tag() const { return tag; }
    QColor CaptionColour() const { return captionColour; }
    void SetCaptionColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int tag;
    Glyph glyph;
    QColor captionColour;
};

} // namespace calc
