// SPDX-License-Identifier: GPL-3.0-or-later
// The result line: a line edit whose caret keys are the input line's, drawn and measured at the
// cost of the part in view.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>

#include <utility>

namespace calc {

// The result line: a line edit whose caret keys are the input line's, and whose text, when the
// program writes it, starts with the caret at 0 as an edit box's does.
//
// The line edit keeps the text, caret, selection, undo, input method and menu. The line draws
// itself and maps mouse positions itself, from the characters in view only: the line edit's own
// drawing measures the whole text on every repaint (each caret blink), which costs seconds at
// millions of characters. Caret moves and selections go through setSelection and
// setCursorPosition, which leave the line edit's layout alone, for the same reason.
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
    // The first character in view, and the one after the view.
    int FirstVisible() const { return scroll; }
    int VisibleEnd() const;
    // Where a position of the text is drawn, in widget coordinates, when it is in view.
    qreal XOfPosition(int position) const;
    // The text position nearest to a widget x, measured from the characters in view outwards.
    int PositionAt(qreal x) const;
    // The other end of the selection from the caret; the caret when nothing is selected.
    int Anchor() const;

    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // After a change of text, caret or selection: the view follows the caret, the caret shows
    // and blinks anew, and the line is drawn again.
    void Changed();
    void KeepCaretInView();
    void Select(int anchor, int active);
    qreal Advance(const QString &line, int position) const;
    qreal PreeditWidth() const;
    QRect LineRect() const;
    int PreviousCharacter(int position) const;
    int NextCharacter(int position) const;
    int WordBoundary(int position, bool forward) const;
    std::pair<int, int> WordAt(int position) const;

    int scroll = 0;
    QString preedit;
    QBasicTimer caretTimer;
    // Runs for a double click's interval after one, where a press near it selects the line.
    QBasicTimer tripleClickTimer;
    QPoint tripleClickPoint;
    bool caretShown = false;
    bool selectingWithMouse = false;
};

} // namespace calc
