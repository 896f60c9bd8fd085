// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of control the window is built from besides the input line, which has a module of
// its own: the result line, the keypad's speed button, which never takes the focus, and the
// announcement.
#pragma once

#include <QLineEdit>
#include <QToolButton>

#include <utility>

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

    // The part of the text that can be in view, [first, end): no further from the caret, which
    // the line keeps in view, than the line is wide, since every character takes a pixel at
    // least. Its cost does not grow with the text.
    std::pair<int, int> VisibleRange() const;
    // Where a character is drawn, in widget coordinates; empty when it is out of view.
    QRect CharacterBox(int offset) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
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
