// SPDX-License-Identifier: GPL-3.0-or-later
// An editable single line over any Unicode text, without a window: its UTF-16 text in a gap
// buffer, caret, selection, the word rules of its caret keys and double click, and an undo
// history grouped as a toolkit's line edit groups it. An edit at the caret costs what it
// changes, not the length of the line. The result line draws it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editing/edit_box.h"

namespace calc {

// The text as a gap buffer of UTF-16 code units: inserting or removing where the last change
// was moves no more than the distance between the two places.
class GapText {
public:
    std::size_t size() const { return units.size() - gapLength; }
    char16_t at(std::size_t i) const { return i < gapStart ? units[i] : units[i + gapLength]; }
    void Insert(std::size_t at, std::u16string_view text);
    void Erase(std::size_t from, std::size_t count);
    void Assign(std::u16string_view text);
    // The units [from, from + count) copied out, or into room for count units.
    std::u16string Mid(std::size_t from, std::size_t count) const;
    void CopyTo(char16_t *out, std::size_t from, std::size_t count) const;
    // Whether the text is this string, compared by length first.
    bool Equals(std::u16string_view text) const;

private:
    void MoveGap(std::size_t to);
    void Reserve(std::size_t extra);

    std::vector<char16_t> units;
    std::size_t gapStart = 0;
    std::size_t gapLength = 0;
};

// Unicode's spaces as the line's words see them: the C0 blanks, NEL and the separators.
bool IsUnicodeSpace(char16_t c);

class TextBox {
public:
    // What an edit changed, for the screen reader's events: the units removed at a position and
    // those inserted there.
    struct Change {
        int position = 0;
        std::u16string removed;
        std::u16string inserted;
    };

    const GapText &Text() const { return text; }
    int Length() const { return static_cast<int>(text.size()); }
    char16_t At(int i) const { return text.at(static_cast<std::size_t>(i)); }
    std::u16string Mid(int from, int count) const;
    // The same range clamped to the text: where it starts and how many units it has.
    std::pair<int, int> Clamp(int from, int count) const;
    std::u16string SelectedText() const {
        return Mid(SelectionStart(), SelectionEnd() - SelectionStart());
    }

    int Anchor() const { return anchor; }
    int Cursor() const { return cursor; }
    int SelectionStart() const { return anchor < cursor ? anchor : cursor; }
    int SelectionEnd() const { return anchor < cursor ? cursor : anchor; }
    bool HasSelection() const { return anchor != cursor; }
    bool AllSelected() const { return SelectionStart() == 0 && SelectionEnd() == Length(); }

    // A program's write: the text replaced, caret at the given place (the end when it is out of
    // the text), no selection, the history cleared. Returns what changed, trimmed to the part
    // between what the two texts share at their start and end.
    Change SetText(std::u16string_view newText, int caret);

    // Caret and selection; ends are clamped to the text and never split a surrogate pair. A
    // move of the caret ends the run of typing that one undo takes back.
    void Select(int newAnchor, int newCursor);
    void MoveCursor(int position, bool mark) { Select(mark ? anchor : position, position); }
    void Move(CaretMove move, bool select);

    // The user's edits, each recorded for undo. Each returns what it changed, in order (a
    // removed selection, then the insert).
    std::vector<Change> Insert(std::u16string_view inserted);
    std::vector<Change> Backspace();
    std::vector<Change> Delete();
    std::vector<Change> RemoveSelection();
    // The insert of a pasted or dropped text, a group of its own for undo.
    std::vector<Change> InsertSeparately(std::u16string_view inserted);
    // Ctrl+Backspace and Ctrl+Delete: the selection, or the text back to the previous (on to the
    // next) word boundary.
    std::vector<Change> DeleteWordBack();
    std::vector<Change> DeleteWordForward();
    // Ends the current group of the history: the next edit is undone on its own.
    void Separate() { separator = true; }

    bool CanUndo() const { return undoState > 0; }
    bool CanRedo() const { return undoState < static_cast<int>(history.size()); }
    std::vector<Change> Undo();
    std::vector<Change> Redo();

    // The character boundaries next to a position: a surrogate pair is one character.
    int PreviousCharacter(int position) const;
    int NextCharacter(int position) const;
    int WordBoundary(int position, bool forward) const;
    // [start, end) of the word a double click at the position selects.
    std::pair<int, int> WordAt(int position) const;

private:
    enum class Kind { Separator, Insert, Remove, Delete, RemoveSelection };
    // One step of the history: a run of units inserted or removed at a position, with the caret
    // and selection as they were before it.
    struct Step {
        Kind kind;
        int position;
        std::u16string units;
        int cursorBefore;
        int anchorBefore;
    };

    void AddStep(Step step);
    Change InsertAtCursor(std::u16string_view inserted);
    Change RemoveRange(int from, int to, Kind kind);
    std::vector<Change> RemoveSelectionStep();
    int Snap(int position) const;

    GapText text;
    int anchor = 0;
    int cursor = 0;
    std::vector<Step> history;
    int undoState = 0;
    bool separator = false;
};

} // namespace calc
