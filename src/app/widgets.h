// The two kinds of control the window is built from: the read-only input line with a caret of
// its own, and the keypad's speed button, which never takes the focus.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QToolButton>

#include "app/window_description.h"

namespace calc {

// A line edit that the user cannot type into, yet whose caret shows and moves with the mouse,
// the arrow keys, Home and End (Shift selects). Its selection survives while it has no focus,
// hidden until the focus comes back.
class InputLine final : public QLineEdit {
    Q_OBJECT
public:
    explicit InputLine(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void timerEvent(QTimerEvent *event) override;

private:
    void RestartCaretBlink();
    void ShowSelection(bool shown);

    QBasicTimer caretTimer;
    bool caretShown = false;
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
