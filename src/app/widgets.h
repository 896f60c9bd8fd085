// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of control the window is built from: the read-only input line with a caret of its
// own, the keypad's speed button, which never takes the focus, and the announcement.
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

    // The caret is drawn this far right of the left edge of the line's cursor rectangle, where
    // an editable line edit draws it.
    static constexpr int CaretInset = 5;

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
    QColor CaptionColour() const { return captionColour; }
    void SetCaptionColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int tag;
    Glyph glyph;
    QColor captionColour;
};

// What the window tells assistive technologies without moving the focus: an object that
// appears with the text as its name, which a screen reader speaks as it appears. It takes no
// room and no input.
class Announcement final : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget *parent);

    // Tells the text, even when it is the one told last.
    void Announce(const QString &text);
    // Takes the last announcement away once it no longer holds.
    void Withdraw();
};

} // namespace calc
