// Two kinds of control the window is built from: the result line, and the keypad's speed button,
// which never takes the focus. The input line has a module of its own.
#pragma once

#include <QLineEdit>
#include <QToolButton>

#include "app/window_description.h"

namespace calc {

// The result line: a line edit whose caret keys are the input line's, and whose text, when the
// program writes it, starts with the caret at 0 as an edit box's does.
class ResultLine final : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultLine(QWidget *parent);

    // An equal text changes nothing; a different one puts the caret at 0 with no selection.
    void WriteText(const QString &newText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A keypad button: a caption or a painted glyph, a command tag, never the focus.
class SpeedButton final : public QToolButton {
    Q_OBJECT
public:
    SpeedButton(QWidget *parent, int tag, Glyph glyph);

    int Tag() const { return tag; }
    Glyph Picture() const { return glyph; }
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
