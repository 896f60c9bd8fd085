// SPDX-License-Identifier: GPL-3.0-or-later
// The editable single line: gap buffer, caret and selection, words, undo.
#include "editing/text_box.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace calc {

namespace {

// Keeps one editable line of UTF-16 text in a gap buffer, with a caret, an anchor and an undo
// history. Typing and deleting go through InsertAtCursor and RemoveRange, which record a step with
// AddStep before they touch the text, because the step holds the caret and anchor from before the
// edit. In history, the steps before undoState are done and those from it on can be redone. Edits
// return their changes in the order applied, each position counted in the text as the changes
// before it left it. Positions count 16-bit units, and Snap keeps the caret out of the middle of a
// surrogate pair.
bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

// The characters that a word move stops at, as a line edit's words have them.
bool IsWordSeparatorUnit(char16_t c) {
    // The range test must come before the cast: cut to a char, 0x0128 would become 0x28 and pass
    // for a parenthesis.
    return c < 0x80 && IsWordSeparator(static_cast<char>(c));
}

// The longest text the line holds: positions are ints.
constexpr std::size_t MaximumLength = INT_MAX - 1;

} // namespace

bool IsUnicodeSpace(char16_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0)
        return true;
    // The range ends at 0x200A, so the zero-width space 0x200B does not count as a blank. No
    // surrogate half does either.
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

// GapText

void GapText::MoveGap(std::size_t to) {
    // The units between the new place and the gap slide over to the gap's other side. With the gap
    // at 5 and 3 long, moving it to 2 shifts units 2 to 4 up to 5 to 7. The ranges overlap when
    // more units move than the gap is long, hence memmove.
    if (to < gapStart) {
        const std::size_t count = gapStart - to;
        std::memmove(&units[to + gapLength], &units[to], count * sizeof(char16_t));
    } else if (to > gapStart) {
        const std::size_t count = to - gapStart;
        std::memmove(&units[gapStart], &units[gapStart + gapLength], count * sizeof(char16_t));
    }
    gapStart = to;
}

// Makes the gap at least this long and leaves it where it is. A new vector may replace the old
// one, so views and iterators into units do not outlive the call.
void GapText::Reserve(std::size_t extra) {
    if (gapLength >= extra)
        return;
    // The gap grows with the text, so that typing costs no copy of the whole text per key.
    const std::size_t length = size();
    // A text of 8000 units gets a gap of 1000, a short one at least 64, and a large insertion as
    // much as it needs.
    const std::size_t gap = std::max(extra, std::max<std::size_t>(64, length / 8));
    std::vector<char16_t> grown(length + gap);
    std::copy(units.begin(), units.begin() + std::ptrdiff_t(gapStart), grown.begin());
    std::copy(units.begin() + std::ptrdiff_t(gapStart + gapLength), units.end(),
        grown.begin() + std::ptrdiff_t(gapStart + gap));
    units = std::move(grown);
    gapLength = gap;
}

void GapText::Insert(std::size_t at, std::u16string_view text) {
    if (text.empty())
        return;
    Reserve(text.size());
    // Reserve goes first, since it copies around the gap's present place; the insertion then fills
    // the gap from its left end.
    MoveGap(at);
    std::copy(text.begin(), text.end(), units.begin() + std::ptrdiff_t(gapStart));
    gapStart += text.size();
    gapLength -= text.size();
}

// Nothing is overwritten: with the gap moved to the start of the range, the erased units lie just
// behind it and the longer gap swallows them. The range must lie inside the text.
void GapText::Erase(std::size_t from, std::size_t count) {
    if (count == 0)
        return;
    MoveGap(from);
    gapLength += count;
}

void GapText::Assign(std::u16string_view text) {
    units.assign(text.begin(), text.end());
    // The gap is left empty at the end, so the next insertion allocates one.
    gapStart = units.size();
    gapLength = 0;
}

std::u16string GapText::Mid(std::size_t from, std::size_t count) const {
    std::u16string out(count, u'\0');
    CopyTo(out.data(), from, count);
    return out;
}

// Copies in up to two pieces, around the gap. With the gap at 5 and 3 long, 4 units from 3 are
// stored units 3 and 4, then 8 and 9. The range must lie inside the text, as nothing is clamped
// here.
void GapText::CopyTo(char16_t *out, std::size_t from, std::size_t count) const {
    const std::size_t end = from + count;
    if (from < gapStart) {
        const std::size_t before = std::min(end, gapStart) - from;
        std::copy_n(units.begin() + std::ptrdiff_t(from), before, out);
        out += before;
    }
    if (end > gapStart) {
        const std::size_t start = std::max(from, gapStart);
        std::copy_n(units.begin() + std::ptrdiff_t(start + gapLength), end - start, out);
    }
}

bool GapText::Equals(std::u16string_view text) const {
    if (text.size() != size())
        return false;
    const std::size_t before = std::min(gapStart, text.size());
    return std::equal(units.begin(), units.begin() + std::ptrdiff_t(before), text.begin())
        && std::equal(units.begin() + std::ptrdiff_t(gapStart + gapLength), units.end(),
            text.begin() + std::ptrdiff_t(before));
}

// TextBox

std::pair<int, int> TextBox::Clamp(int from, int count) const {
    // The start is clamped first and the count then cut to what is left: in a text of 10, (12, 5)
    // gives (10, 0). A negative start becomes 0 without shortening the count.
    from = std::clamp(from, 0, Length());
    return {from, std::clamp(count, 0, Length() - from)};
}

std::u16string TextBox::Mid(int from, int count) const {
    const auto [start, units] = Clamp(from, count);
    return text.Mid(std::size_t(start), std::size_t(units));
}

// A position between the halves of a surrogate pair moves back to before the pair; a lone half is
// a character of its own.
int TextBox::Snap(int position) const {
    position = std::clamp(position, 0, Length());
    if (position > 0 && position < Length() && IsLowSurrogate(At(position))
        && IsHighSurrogate(At(position - 1)))
        --position;
    return position;
}

// Reports the smallest single replacement between the old and new texts, and starts a new history,
// so a text set this way cannot be undone. A caret below 0 or past the end means the end.
TextBox::Change TextBox::SetText(std::u16string_view newText, int caret) {
    if (newText.size() > MaximumLength)
        newText = newText.substr(0, MaximumLength);
    const std::size_t oldLength = text.size();
    const std::size_t shorter = std::min(oldLength, newText.size());
    std::size_t prefix = 0;
    while (prefix < shorter && text.at(prefix) == newText[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix, or units would count twice: from "aa" to "aaa" the
    // prefix takes 2, the suffix 0, and the change inserts one "a" at 2.
    while (suffix < shorter - prefix
        && text.at(oldLength - 1 - suffix) == newText[newText.size() - 1 - suffix])
        ++suffix;
    Change change;
    change.position = int(prefix);
    // Read before Assign, which discards the old text.
    change.removed = text.Mid(prefix, oldLength - prefix - suffix);
    change.inserted = std::u16string(newText.substr(prefix, newText.size() - prefix - suffix));
    text.Assign(newText);
    history.clear();
    undoState = 0;
    separator = false;
    cursor = anchor = (caret < 0 || caret > Length()) ? Length() : Snap(caret);
    return change;
}

void TextBox::Select(int newAnchor, int newCursor) {
    newAnchor = Snap(newAnchor);
    newCursor = Snap(newCursor);
    // Moving only the anchor does not break a run of typing; moving the caret does.
    if (newCursor != cursor)
        Separate();
    anchor = newAnchor;
    cursor = newCursor;
}

void TextBox::Move(CaretMove move, bool select) {
    int target = cursor;
    switch (move) {
    // Without Shift, a character key first collapses a selection to its own side.
    case CaretMove::CharBack:
        target = !select && HasSelection() ? SelectionStart() : PreviousCharacter(cursor);
        break;
    case CaretMove::CharForward:
        target = !select && HasSelection() ? SelectionEnd() : NextCharacter(cursor);
        break;
    case CaretMove::WordBack: target = WordBoundary(cursor, false); break;
    case CaretMove::WordForward: target = WordBoundary(cursor, true); break;
    case CaretMove::LineStart: target = 0; break;
    case CaretMove::LineEnd: target = Length(); break;
    }
    MoveCursor(target, select);
}

void TextBox::AddStep(Step step) {
    // A new edit after an undo drops the steps that could have been redone.
    history.erase(history.begin() + undoState, history.end());
    // The separator becomes the last step, so the kind comparison below fails and the new edit
    // cannot join the run before it.
    if (separator && undoState > 0 && history.back().kind != Kind::Separator)
        history.push_back({Kind::Separator, cursor, {}, cursor, anchor});
    separator = false;
    // A run of typing, of Backspace or of Delete is kept as one step: the grouping is the same,
    // and the history holds a step per run rather than per character.
    if (!history.empty() && history.back().kind == step.kind) {
        Step &last = history.back();
        const int lastEnd = last.position + int(last.units.size());
        if (step.kind == Kind::Insert && step.position == lastEnd) {
            last.units += step.units;
            undoState = int(history.size());
            return;
        }
        // Backspace runs grow to the left: in "abc", removing "c" at 2 and then "b" at 1 leaves
        // one step, "bc" at 1.
        if (step.kind == Kind::Remove && step.position + int(step.units.size()) == last.position) {
            last.units.insert(0, step.units);
            last.position = step.position;
            undoState = int(history.size());
            return;
        }
        // Delete leaves the caret in place, so its run keeps its position and collects units at
        // the end.
        if (step.kind == Kind::Delete && step.position == last.position) {
            last.units += step.units;
            undoState = int(history.size());
            return;
        }
    }
    history.push_back(std::move(step));
    undoState = int(history.size());
}

TextBox::Change TextBox::InsertAtCursor(std::u16string_view inserted) {
    // Text past the maximum length is cut off rather than refused, so the change returned may hold
    // less than was passed in.
    const std::size_t room = MaximumLength - text.size();
    if (inserted.size() > room)
        inserted = inserted.substr(0, room);
    if (inserted.empty())
        return {cursor, {}, {}};
    AddStep({Kind::Insert, cursor, std::u16string(inserted), cursor, anchor});
    text.Insert(std::size_t(cursor), inserted);
    Change change{cursor, {}, std::u16string(inserted)};
    cursor += int(inserted.size());
    // A lone half typed next to the other half makes a pair: the caret goes past it.
    if (Snap(cursor) != cursor)
        ++cursor;
    anchor = cursor;
    return change;
}

// The removed text is read before the erase, for both the change and the step. The kind decides
// which steps it merges with and where undo puts the caret.
TextBox::Change TextBox::RemoveRange(int from, int to, Kind kind) {
    Change change{from, Mid(from, to - from), {}};
    AddStep({kind, from, change.removed, cursor, anchor});
    text.Erase(std::size_t(from), std::size_t(to - from));
    // The halves either side may now be a pair: the caret stands before it.
    cursor = anchor = Snap(from);
    return change;
}

std::vector<TextBox::Change> TextBox::RemoveSelectionStep() {
    if (!HasSelection())
        return {};
    // Removing a selection is undone on its own, with the selection as it was.
    Separate();
    return {RemoveRange(SelectionStart(), SelectionEnd(), Kind::RemoveSelection)};
}

// Over a selection this returns two changes, the removal first, and leaves both as separate steps
// in the history.
std::vector<TextBox::Change> TextBox::Insert(std::u16string_view inserted) {
    std::vector<Change> changes = RemoveSelectionStep();
    Change change = InsertAtCursor(inserted);
    if (!change.inserted.empty())
        changes.push_back(std::move(change));
    return changes;
}

std::vector<TextBox::Change> TextBox::InsertSeparately(std::u16string_view inserted) {
    if (inserted.empty() && !HasSelection())
        return {};
    // Separating on both sides keeps the insertion out of the typing before and after it.
    Separate();
    std::vector<Change> changes = Insert(inserted);
    Separate();
    return changes;
}

std::vector<TextBox::Change> TextBox::Backspace() {
    if (HasSelection())
        return RemoveSelectionStep();
    if (cursor == 0)
        return {};
    return {RemoveRange(PreviousCharacter(cursor), cursor, Kind::Remove)};
}

std::vector<TextBox::Change> TextBox::Delete() {
    if (HasSelection())
        return RemoveSelectionStep();
    if (cursor == Length())
        return {};
    return {RemoveRange(cursor, NextCharacter(cursor), Kind::Delete)};
}

std::vector<TextBox::Change> TextBox::RemoveSelection() {
    std::vector<Change> changes = RemoveSelectionStep();
    Separate();
    return changes;
}

std::vector<TextBox::Change> TextBox::DeleteWordBack() {
    // The word is first selected, then removed as a selection, so undoing it brings the word back
    // selected. An existing selection is removed in place of a word.
    if (!HasSelection())
        MoveCursor(WordBoundary(cursor, false), true);
    return HasSelection() ? RemoveSelectionStep() : std::vector<Change>{};
}

std::vector<TextBox::Change> TextBox::DeleteWordForward() {
    if (!HasSelection())
        MoveCursor(WordBoundary(cursor, true), true);
    return HasSelection() ? RemoveSelectionStep() : std::vector<Change>{};
}

namespace {

// Where undo and redo stop: between steps of different kinds of typing, and before a
// separator, as the line edit's history groups them.
bool UndoStopsBefore(int previous, int undone) {
    constexpr int Selection = 4;
    // Equal kinds run on together. Kinds 1 and 2 stop between each other, a kind of 4 or more runs
    // on with its neighbours from 1 to 3, and a 0 before any other kind stops.
    return previous != undone && previous < Selection && (undone < Selection || previous == 0);
}

bool RedoStopsBefore(int done, int next) {
    constexpr int Selection = 4;
    // A 0 that comes next never stops the redo, so it is passed at once; the step after it then
    // does.
    return next != done && done < Selection && next != 0 && (next < Selection || done == 0);
}

} // namespace

std::vector<TextBox::Change> TextBox::Undo() {
    std::vector<Change> changes;
    if (!CanUndo())
        return changes;
    anchor = cursor;
    while (undoState > 0) {
        const Step &step = history[std::size_t(--undoState)];
        switch (step.kind) {
        // This continues the while loop and skips the stop test below, so a separator on top never
        // uses up an undo by itself.
        case Kind::Separator: continue;
        case Kind::Insert:
            text.Erase(std::size_t(step.position), step.units.size());
            changes.push_back({step.position, step.units, {}});
            cursor = anchor = step.position;
            break;
        case Kind::Remove:
        case Kind::Delete:
            text.Insert(std::size_t(step.position), step.units);
            changes.push_back({step.position, {}, step.units});
            // Backspace had the caret behind the removed text and Delete in front of it, so each
            // gets its caret back on its own side.
            cursor = anchor
                = step.position + (step.kind == Kind::Remove ? int(step.units.size()) : 0);
            break;
        case Kind::RemoveSelection:
            text.Insert(std::size_t(step.position), step.units);
            changes.push_back({step.position, {}, step.units});
            cursor = step.cursorBefore;
            anchor = step.anchorBefore;
            break;
        }
        if (undoState > 0
            && UndoStopsBefore(int(history[std::size_t(undoState - 1)].kind), int(step.kind)))
            break;
    }
    separator = false;
    anchor = Snap(anchor);
    cursor = Snap(cursor);
    return changes;
}

std::vector<TextBox::Change> TextBox::Redo() {
    std::vector<Change> changes;
    if (!CanRedo())
        return changes;
    anchor = cursor;
    while (undoState < int(history.size())) {
        const Step &step = history[std::size_t(undoState++)];
        switch (step.kind) {
        case Kind::Separator:
            // The separator holds the caret and selection from just before the edit that follows
            // it, and redo restores them when it stops here.
            cursor = step.cursorBefore;
            anchor = step.anchorBefore;
            break;
        case Kind::Insert:
            text.Insert(std::size_t(step.position), step.units);
            changes.push_back({step.position, {}, step.units});
            cursor = anchor = step.position + int(step.units.size());
            break;
        case Kind::Remove:
        case Kind::Delete:
        case Kind::RemoveSelection:
            text.Erase(std::size_t(step.position), step.units.size());
            changes.push_back({step.position, step.units, {}});
            cursor = anchor = step.position;
            break;
        }
        if (undoState < int(history.size())
            && RedoStopsBefore(int(step.kind), int(history[std::size_t(undoState)].kind)))
            break;
    }
    separator = false;
    anchor = Snap(anchor);
    cursor = Snap(cursor);
    return changes;
}

int TextBox::PreviousCharacter(int position) const {
    if (position <= 0)
        return 0;
    // With a pair at 2 and 3, going back from 4 gives 3, which Snap takes to 2, so the pair is
    // passed whole.
    return Snap(std::min(position, Length()) - 1);
}

int TextBox::NextCharacter(int position) const {
    if (position >= Length())
        return Length();
    ++position;
    if (position < Length() && IsLowSurrogate(At(position)) && IsHighSurrogate(At(position - 1)))
        ++position;
    return position;
}

// With "+" as a separator, "ab + cd" goes forward from 0 to 3 to 5 and back from 5 to 3 to 0.
// Starting on a blank, a forward move passes the blanks and the whole run after them: from 2 it
// reaches 5.
int TextBox::WordBoundary(int position, bool forward) const {
    const int length = Length();
    position = std::clamp(position, 0, length);
    const auto space = [this](int i) { return IsUnicodeSpace(At(i)); };
    const auto separatorAt = [this](int i) { return IsWordSeparatorUnit(At(i)); };
    if (forward) {
        while (position < length && space(position))
            ++position;
        if (position < length && separatorAt(position)) {
            while (position < length && separatorAt(position))
                ++position;
        } else {
            while (position < length && !space(position) && !separatorAt(position))
                ++position;
        }
        while (position < length && space(position))
            ++position;
        return position;
    }
    while (position > 0 && space(position - 1))
        --position;
    if (position > 0 && separatorAt(position - 1)) {
        while (position > 0 && separatorAt(position - 1))
            --position;
    } else {
        while (position > 0 && !space(position - 1) && !separatorAt(position - 1))
            --position;
    }
    return position;
}

std::pair<int, int> TextBox::WordAt(int position) const {
    position = std::clamp(position, 0, Length());
    // Searching back from one past the position takes in the character there, so a position at a
    // word's first character finds that word and not the one before.
    const int start = WordBoundary(std::min(position + 1, Length()), false);
    int end = WordBoundary(start, true);
    // Trailing blanks are trimmed, but not back past the position. In "ab" followed by two blanks
    // and "cd", position 1 gives [0, 2), while position 3, on the second blank, gives [0, 3).
    while (end > position && end > start && IsUnicodeSpace(At(end - 1)))
        --end;
    return {start, end};
}

} // namespace calc
