// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line edit box without a window: its text, caret and selection, the word rules of its
// caret keys and double click, what its mouse does, and the horizontal view over a line wider
// than the box, kept in pixels as a toolkit's line edit keeps it. The input line draws it; the
// plain line of the tests and fuzzers runs the same rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calc {

enum class CaretMove { CharBack, CharForward, WordBack, WordForward, LineStart, LineEnd };

// The characters that end a word on their own for the word keys and the double click; runs of
// them count as one word.
bool IsWordSeparator(char c);
// Blanks, which the word keys step over.
bool IsBlank(char c);
// Ctrl+Right: past the word or the run of separators at the position, then past the blanks.
int NextWordBoundary(const std::string &text, int position);
// Ctrl+Left: back over the blanks, then to the start of the word or run of separators.
int PreviousWordBoundary(const std::string &text, int position);

// How many characters two texts share at their start, and at their end within the first limit
// characters of either. Compared a block at a time, as a memory compare does: a write to a long
// line costs the length, not a step per character.
std::size_t CommonPrefix(std::string_view a, std::string_view b);
std::size_t CommonSuffix(std::string_view a, std::string_view b, std::size_t limit);

// The advance of each of the 256 single-byte characters, in 64ths of a pixel: the unit in which
// a text layout places its glyphs, so that sums of advances are exact.
using Advances = std::array<std::int32_t, 256>;

class EditBox {
public:
    const std::string &Text() const { return text; }
    int Length() const { return static_cast<int>(text.size()); }
    // An edit box's write: an equal text changes nothing; a different one puts the caret at 0
    // with no selection. Either way the view keeps its place in pixels.
    // Returns whether the text changed.
    bool Write(const std::string &newText);
    // Replaces the text, even an equal one, with the caret at 0 and no selection.
    void Reset(const std::string &newText);
    // The same, for a caller that has compared the texts already: they agree in their first
    // commonPrefix characters and, after those, in their last commonSuffix ones.
    void Reset(const std::string &newText, std::size_t commonPrefix, std::size_t commonSuffix);

    int Anchor() const { return anchor; }
    int Active() const { return active; } // where the caret shows
    int SelectionStart() const { return anchor < active ? anchor : active; }
    int SelectionEnd() const { return anchor < active ? active : anchor; }
    bool HasSelection() const { return anchor != active; }
    bool AllSelected() const { return SelectionStart() == 0 && SelectionEnd() == Length(); }
    // Both ends clamped to the text; equal ends select nothing.
    void Select(int newAnchor, int newActive);
    // The caret to a position; with mark, the selection runs from the anchor to it.
    void MoveCursor(int position, bool mark) { Select(mark ? anchor : position, position); }
    void Move(CaretMove move, bool select);
    // [start, end) of the word a double click at the position selects.
    std::pair<int, int> WordAt(int position) const;
    void SelectWordAt(int position);

    // The mouse, given the text position under it. A press after a double click that comes in
    // time and near it selects the whole line; a drag moves the active end from the anchor,
    // which after a double click is the word's far end from the caret.
    void Press(int position, bool shift, bool thirdClick);
    void Drag(int position) { MoveCursor(position, true); }
    void DoubleClick(int position) { SelectWordAt(position); }

    // The view. Advances must be set before any of these.
    void SetAdvances(const Advances &table);
    std::int32_t Advance(int position) const {
        return advances[static_cast<unsigned char>(text[static_cast<std::size_t>(position)])];
    }
    // The scroll that keeps the caret in view inside a line of this many pixels, moved only as
    // far as needed, as a line edit moves it each time it paints.
    void UpdateScroll(int lineWidth);
    // Where a position stands, in 64ths of a pixel from the left edge of the line; positions far
    // outside the view cost their distance from it.
    std::int64_t X64(int position) const;
    // The caret's pixel, rounded as the line edit rounds it, from the left edge of the line.
    int CaretPixel() const;
    // The position nearest to a pixel column counted from the left edge of the line, the left
    // one of two equally near.
    int PositionAt(int x) const;
    // The first character whose cell reaches into a line of this width, and the first one past
    // it: the line shows [first, end).
    int FirstVisible() const;
    int VisibleEnd(int lineWidth) const;
    // The scroll in pixels since the start of the text: the sum of all advances before the view,
    // measured once and then kept by steps.
    std::int64_t ScrollPixels() const;

private:
    // The distance from one position to a later one in 64ths, or once it passes the limit, the
    // limit + 1.
    std::int64_t Distance64(int from, int to, std::int64_t limit) const;
    // The fractional 64ths of the text's width before a position, which decide how its pixel
    // rounds.
    int Fraction64(int position) const;
    // The view's reference: the frame's origin is the whole pixel at or left of the reference
    // character's left edge.
    void Rebase(int position);
    std::size_t ReusableLimit() const;
    void Invalidate(int from);

    std::string text;
    int anchor = 0;
    int active = 0;
    Advances advances{};
    // The view: the reference character, its left edge's 64ths past the frame's origin, and the
    // line's left edge in whole pixels past the origin.
    int reference = 0;
    int referenceFraction = 0;
    std::int64_t scroll = 0;
    // Sums of the advances of each block of characters, modulo 64, built when a far jump needs
    // them and good up to the first changed block.
    static constexpr int Block = 4096;
    mutable std::vector<std::uint8_t> blockFractions;
};

} // namespace calc
