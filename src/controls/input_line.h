// SPDX-License-Identifier: GPL-3.0-or-later
// The input line: a read-only single-line box over the single-byte expression text, whose
// drawing, measuring and caret keys cost what the visible part costs, at any length of line.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "controls/caret_keys.h"
#include "controls/line_edit_parts.h"
#include "editing/edit_box.h"

namespace calc {

// The user cannot type into the line; the caret shows, blinks and moves with the mouse and the
// caret keys (Shift selects), a double click selects a word and Ctrl+C copies the selection to
// the system clipboard. The selection survives while the line has no focus, hidden until the
// focus comes back, and entering the line by the keyboard selects the whole text.
//
// The text is held once, as the single-byte string the commands read and write, in an edit box
// model (editing/edit_box.h) that holds caret, selection, words and the horizontal scroll in
// pixels; this widget draws it and routes the mouse and the keys to it. Only the characters in
// view are ever measured or drawn (the line is one font, drawn unshaped, with a table of the 256
// characters' advances). As a line edit, the view follows the caret each time the line paints.
//
// The lower-case members read as a line edit's, for the driver and the tests.
class InputLine final : public QWidget {
    Q_OBJECT
public:
    explicit InputLine(QWidget *parent);
    ~InputLine() override;

    // The text as the commands see it.
    const std::string &Bytes() const { return box.Text(); }
    int Length() const { return box.Length(); }
    const EditBox &Box() const { return box; }
    // An edit box's write: an equal text changes nothing, caret and selection included; a
    // different one replaces the text with the caret at 0 and no selection.
    void WriteText(const std::string &newText);
    // Replaces the text, even an equal one, with the caret at 0 and no selection.
    void ResetText(std::string newText);
    // A selection from the anchor to the active end, where the caret shows; both are clamped to
    // the text, and equal ends select nothing.
    void Select(int newAnchor, int newActive);
    int Anchor() const { return box.Anchor(); }
    // The characters [from, from + count) of the text; both within it.
    QString Mid(int from, int count) const;
    // The first character in view, even in part.
    int FirstVisible() const { return box.FirstVisible(); }
    // The first character after the view: the line shows [FirstVisible, VisibleEnd).
    int VisibleEnd() const;
    // Where a position of the text is drawn, in widget coordinates, when it is in view.
    qreal XOfPosition(int position) const;
    // The text position nearest to a widget x, measured from the characters in view outwards.
    int PositionAt(qreal x) const;
    // The word around a position, as a double click selects it: [start, end).
    std::pair<int, int> WordAt(int position) const;
    // As a line edit's: the caret goes there, and the view follows it.
    void ScrollTo(int position) { setCursorPosition(position); }
    // The view's scroll in pixels from the start of the text (measures the text before it).
    std::int64_t ScrollPixels() const { return box.ScrollPixels(); }
    // Where the caret is drawn, as a line edit's cursor rectangle: 5 pixels left of the caret to
    // 4 right of its bar, over the text's height and one pixel.
    QRect cursorRect() const;
    // The top of the text and its height, as a line edit lays out its one line.
    QRect LineRect() const;

    // As a line edit's.
    QString text() const;
    void setText(const QString &unicode); // caret at the end, no selection
    int cursorPosition() const { return box.Active(); }
    void setCursorPosition(int position) { Select(position, position); }
    void setSelection(int start, int length) { Select(start, start + length); }
    bool hasSelectedText() const { return box.HasSelection(); }
    int selectionStart() const;
    int selectionLength() const;
    QString selectedText() const;
    bool isReadOnly() const { return true; }
    void selectAll() { Select(0, Length()); }
    void deselect() { Select(box.Active(), box.Active()); }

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
    void Apply(const std::function<void(EditBox &)> &rule);
    // After a change of caret or text: the blink restarted, a repaint, and the screen reader
    // told.
    void Changed();
    void MeasureCharacters();
    QRect ContentsRect() const;
    // The x of a widget x in the line, for the model.
    int LineX(int widgetX) const { return widgetX - LineRect().x(); }
    void CopyToPrimarySelection() { primary.Offer(hasSelectedText()); }
    void ReleasePrimarySelection() { primary.Release(); }

    EditBox box;
    std::array<qreal, 256> advances{};
    // The caret's blink, and the window after a double click in which a press near it selects
    // the whole line.
    LineTimers timers;
    QPoint pressAt;
    // What each of the 256 characters brings to the line's height: its box above and below the
    // baseline as the font metrics bound it (none for a character without a box), and the ascent
    // and descent of the font that draws it.
    struct CharacterExtent {
        bool boxed = false;
        int top = 0;
        int bottom = 0;
        qreal ascent = 0;
        qreal descent = 0;
    };
    std::array<CharacterExtent, 256> extents{};
    // How many of each character the text holds: the line's height and ascent are those of the
    // whole text, kept by the characters a write changes, not by a pass over the line.
    std::array<std::int64_t, 256> held{};
    // The texts agree in their first prefix characters and, after those, their last suffix ones.
    void CountChange(const std::string &oldText, const std::string &newText, std::size_t prefix,
        std::size_t suffix);
    void Replace(const std::string &newText, std::size_t prefix);
    void UpdateRowMetrics();
    // The line's height as a line edit centres it (the text's bounding box, at least the font's
    // height), and the laid-out row's ascent and height.
    int lineHeight = 0;
    int rowAscent = 0;
    int rowHeight = 0;
    // The line's top as the last paint placed it: as a line edit's, the cursor rectangle stands
    // there until the next paint centres the line for the text it then holds.
    int paintedTop = 0;
    PrimarySelection primary{*this, [this] { return selectedText(); }};
    int reportedCaret = 0;
    int reportedSelectionStart = -1;
    int reportedSelectionEnd = -1;
    bool reportPending = false;
};

} // namespace calc
