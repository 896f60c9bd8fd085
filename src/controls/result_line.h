// SPDX-License-Identifier: GPL-3.0-or-later
// The result line: an editable single-line box over any Unicode text, whose drawing, measuring
// and editing cost what the part in view and the change cost, at any length of line.
#pragma once

#include <QClipboard>
#include <QString>
#include <QWidget>

#include <string_view>
#include <utility>
#include <vector>

#include "controls/line_edit_parts.h"
#include "editing/text_box.h"

class QMenu;
class QStyleOptionFrame;

namespace calc {

// The line holds its text once, in an editing model (editing/text_box.h) with caret, selection,
// words and an undo history grouped as a line edit's; this widget draws it, routes keys, mouse,
// input methods, the clipboard and drops to it, and tells assistive technology what changed.
// It behaves as a line edit: typing, Backspace and Delete (with Ctrl by words), the caret keys
// of the input line (Shift selects), undo and redo, cut, copy and paste (and the X11 primary
// selection), the line edit's context menu, composed text from input methods. Only the
// characters in view are measured or drawn; a program's write (WriteText) clears the history,
// as a line edit's setText does.
//
// The lower-case members read as a line edit's, for the window, the driver and the tests.
class ResultLine final : public QWidget {
    Q_OBJECT
public:
    explicit ResultLine(QWidget *parent);
    ~ResultLine() override;

    // An equal text changes nothing; a different one puts the caret at 0 with no selection.
    void WriteText(const QString &newText);
    // Whether the line holds this text: the lengths are compared first, so that a long line
    // costs a pass only when the lengths agree.
    bool Holds(const QString &other) const;
    int Length() const { return box.Length(); }
    const TextBox &Box() const { return box; }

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
    int Anchor() const { return box.Anchor(); }
    // The units [from, from + count) of the text.
    QString Mid(int from, int count) const;
    // The line edit's context menu for the line as it is now; the caller owns it.
    QMenu *CreateContextMenu();

    // As a line edit's.
    QString text() const { return Mid(0, Length()); }
    void setText(const QString &newText); // caret at the end, no selection, no history
    int cursorPosition() const { return box.Cursor(); }
    void setCursorPosition(int position) { Select(position, position); }
    void setSelection(int start, int length) { Select(start, start + length); }
    bool hasSelectedText() const { return box.HasSelection(); }
    int selectionStart() const { return box.HasSelection() ? box.SelectionStart() : -1; }
    int selectionEnd() const { return box.HasSelection() ? box.SelectionEnd() : -1; }
    int selectionLength() const { return box.SelectionEnd() - box.SelectionStart(); }
    QString selectedText() const;
    void selectAll() { Select(0, Length()); }
    void deselect() { Select(box.Cursor(), box.Cursor()); }
    void end(bool mark) { Select(mark ? Anchor() : Length(), Length()); }
    void home(bool mark) { Select(mark ? Anchor() : 0, 0); }
    bool isReadOnly() const { return false; }
    bool isUndoAvailable() const { return box.CanUndo(); }
    bool isRedoAvailable() const { return box.CanRedo(); }
    void insert(const QString &inserted);
    void backspace();
    void del();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);

    using QWidget::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Where the text that input methods see around the caret begins: they get at most a few
    // hundred characters either side, whatever the line's length.
    int SurroundingStart() const;

signals:
    // The text changed, by the user or the program; read it with text() or Holds() if needed.
    void TextChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // After a change of text, caret or selection: the view follows the caret, the caret shows
    // and blinks anew, assistive technology and the primary selection are told, and the line is
    // drawn again.
    void Changed();
    // The model's edits done: their events sent, then what any change does.
    void Edited(const std::vector<TextBox::Change> &changes);
    void Select(int anchor, int active);
    // A program's write, the caret at the place given (the end for -1).
    void Write(const QString &newText, int caret);
    void ResetInputMethod();
    void CommitPreedit();
    void KeepCaretInView();
    void CopyToPrimarySelection() { primary.Offer(hasSelectedText()); }
    void ReleasePrimarySelection() { primary.Release(); }
    bool ProcessShortcut(QKeyEvent *event);
    qreal Advance(int position) const;
    qreal PreeditWidth() const;
    QRect LineRect() const;
    void InitStyleOption(QStyleOptionFrame *option) const;

    TextBox box;
    int scroll = 0;
    QString preedit;
    // The caret's blink, and the window after a double click in which a press near it selects
    // the whole line.
    LineTimers timers;
    bool selectingWithMouse = false;
    PrimarySelection primary{*this, [this] { return selectedText(); }};
    // What assistive technology was last told of caret and selection.
    int reportedCursor = 0;
    int reportedStart = -1;
    int reportedEnd = -1;
};

} // namespace calc
