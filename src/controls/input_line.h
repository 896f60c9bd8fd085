// SPDX-License-Identifier: GPL-3.0-or-later
// The input line: a read-only single-line box over the single-byte expression text, whose
// drawing, measuring and caret keys cost what the visible part costs, at any length of line.
#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <utility>

#include "controls/caret_keys.h"

namespace calc {

class SelectionMime;

// The user cannot type into the line; the caret shows, blinks and moves with the mouse and the
// caret keys (Shift selects), a double click selects a word and Ctrl+C copies the selection to
// the system clipboard. The selection survives while the line has no focus, hidden until the
// focus comes back, and entering the line by the keyboard selects the whole text.
//
// The text is held once, as the single-byte string the commands read and write; caret,
// selection and the horizontal scroll are positions into it, and only the characters in view
// are ever measured or drawn (the line is one font, drawn unshaped, with a table of the 256
// characters' advances).
//
// The lower-case members read as a line edit's, for the driver and the tests.
class InputLine final : public QWidget {
    Q_OBJECT
public:
    explicit InputLine(QWidget *parent);
    ~InputLine() override;

    // The text as the commands see it.
    const std::string &Bytes() const { return bytes; }
    int Length() const { return static_cast<int>(bytes.size()); }
    // An edit box's write: an equal text changes nothing, caret and selection included; a
    // different one replaces the text with the caret at 0 and no selection.
    void WriteText(const std::string &newText);
    // Replaces the text, even an equal one, with the caret at 0 and no selection.
    void ResetText(std::string newText);
    // A selection from the anchor to the active end, where the caret shows; both are clamped to
    // the text, and equal ends select nothing.
    void Select(int newAnchor, int newActive);
    int Anchor() const { return anchor; }
    // The first character in view.
    int FirstVisible() const { return scroll; }
    // The first character after the view: the line shows [FirstVisible, VisibleEnd).
    int VisibleEnd() const;
    // Where a position of the text is drawn, in widget coordinates, when it is in view.
    qreal XOfPosition(int position) const;
    // The text position nearest to a widget x, measured from the characters in view outwards.
    int PositionAt(qreal x) const;
    // The word around a position, as a double click selects it: [start, end).
    std::pair<int, int> WordAt(int position) const;
    void ScrollTo(int position);

    // As a line edit's.
    QString text() const;
    void setText(const QString &unicode); // caret at the end, no selection
    int cursorPosition() const { return active; }
    void setCursorPosition(int position) { Select(position, position); }
    void setSelection(int start, int length) { Select(start, start + length); }
    bool hasSelectedText() const { return anchor != active; }
    int selectionStart() const;
    int selectionLength() const;
    QString selectedText() const;
    void selectAll() { Select(0, Length()); }
    void deselect() { Select(active, active); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Move(CaretKey key);
    // After a change of caret or text: the scroll that keeps the caret in view, the blink
    // restarted, a repaint, and the screen reader told.
    void Changed();
    void KeepCaretInView();
    qreal Advance(int position) const;
    // The distance from one position to a later one, or limit + 1 once it passes the limit.
    qreal Distance(int from, int to, qreal limit) const;
    qreal Width(int from, int to) const;
    QRect LineRect() const;
    void MeasureCharacters();
    void CopyToPrimarySelection();
    void ReleasePrimarySelection();

    std::string bytes;
    int anchor = 0;
    int active = 0;
    int scroll = 0;
    std::array<qreal, 256> advances{};
    QBasicTimer caretTimer;
    bool caretShown = false;
    bool selectingWithMouse = false;
    QPointer<SelectionMime> primary;
    int reportedCaret = 0;
    int reportedSelectionStart = -1;
    int reportedSelectionEnd = -1;
    bool reportPending = false;
};

} // namespace calc
