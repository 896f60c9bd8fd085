// SPDX-License-Identifier: GPL-3.0-or-later
// The edit box's rules: caret, selection, words, mouse and the view in pixels.
#include "editing/edit_box.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

namespace calc {

namespace {

// Floor division: frame coordinates may be negative left of the view's reference.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

// A pixel rounded as the line edit rounds a non-negative x: halves up.
std::int64_t RoundPixel(std::int64_t x64) {
    return FloorDiv(x64 + 32, 64);
}

constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max() / 4;

} // namespace

bool IsWordSeparator(char c) {
    constexpr std::string_view separators = ".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return separators.find(c) != std::string_view::npos;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'
        || static_cast<unsigned char>(c) == 0xA0;
}

int NextWordBoundary(const std::string &text, int position) {
    const int length = static_cast<int>(text.size());
    const auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    if (position < 0 || position >= length)
        return std::clamp(position, 0, length);
    if (IsWordSeparator(at(position))) {
        ++position;
        while (position < length && IsWordSeparator(at(position)))
            ++position;
    } else {
        while (position < length && !IsBlank(at(position)) && !IsWordSeparator(at(position)))
            ++position;
    }
    while (position < length && IsBlank(at(position)))
        ++position;
    return position;
}

int PreviousWordBoundary(const std::string &text, int position) {
    const auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    while (position > 0 && IsBlank(at(position - 1)))
        --position;
    if (position > 0 && IsWordSeparator(at(position - 1))) {
        --position;
        while (position > 0 && IsWordSeparator(at(position - 1)))
            --position;
    } else {
        while (position > 0 && !IsBlank(at(position - 1)) && !IsWordSeparator(at(position - 1)))
            --position;
    }
    return position;
}

// Large blocks first, then small ones inside the block that differs, then characters: one pass
// over the common part at the speed of a memory compare.
constexpr std::size_t LargeChunk = 1 << 16;
constexpr std::size_t SmallChunk = 256;

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t at = 0;
    for (const std::size_t chunk : {LargeChunk, SmallChunk}) {
        while (at + chunk <= shorter && std::memcmp(a.data() + at, b.data() + at, chunk) == 0)
            at += chunk;
    }
    while (at < shorter && a[at] == b[at])
        ++at;
    return at;
}

std::size_t CommonSuffix(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t most = std::min({a.size(), b.size(), limit});
    const char *aEnd = a.data() + a.size();
    const char *bEnd = b.data() + b.size();
    std::size_t length = 0;
    for (const std::size_t chunk : {LargeChunk, SmallChunk}) {
        while (length + chunk <= most
            && std::memcmp(aEnd - length - chunk, bEnd - length - chunk, chunk) == 0)
            length += chunk;
    }
    while (length < most
        && aEnd[-1 - static_cast<std::ptrdiff_t>(length)]
            == bEnd[-1 - static_cast<std::ptrdiff_t>(length)])
        ++length;
    return length;
}

bool EditBox::Write(const std::string &newText) {
    if (newText == text)
        return false;
    Reset(newText);
    return true;
}

// What the old text left behind stands only up to the view's reference and the block sums
// measured so far: the texts are compared that far and no further, so that a write to a long line
// costs no pass over its start.
std::size_t EditBox::ReusableLimit() const {
    const auto measured = static_cast<std::size_t>(blockFractions.size()) * Block;
    return std::max(static_cast<std::size_t>(reference), measured);
}

void EditBox::Reset(const std::string &newText) {
    const std::size_t limit = ReusableLimit();
    Reset(newText,
        CommonPrefix(
            std::string_view(text).substr(0, limit), std::string_view(newText).substr(0, limit)),
        0);
}

void EditBox::Reset(
    const std::string &newText, std::size_t commonPrefix, std::size_t commonSuffix) {
    const auto prefix = static_cast<int>(std::min(commonPrefix, ReusableLimit()));
    // The view keeps its pixels: its reference must stand where both texts agree.
    if (reference > prefix)
        Rebase(prefix);
    Invalidate(prefix);
    // Only what lies between the common start and end is copied; the end moves in place.
    text.replace(commonPrefix, text.size() - commonPrefix - commonSuffix, newText, commonPrefix,
        newText.size() - commonPrefix - commonSuffix);
    anchor = active = 0;
}

void EditBox::Select(int newAnchor, int newActive) {
    anchor = std::clamp(newAnchor, 0, Length());
    active = std::clamp(newActive, 0, Length());
}

void EditBox::Move(CaretMove move, bool select) {
    int target = active;
    switch (move) {
    // Without Shift, a character key first collapses a selection to its own side.
    case CaretMove::CharBack:
        target = !select && HasSelection() ? SelectionStart() : active - 1;
        break;
    case CaretMove::CharForward:
        target = !select && HasSelection() ? SelectionEnd() : active + 1;
        break;
    case CaretMove::WordBack: target = PreviousWordBoundary(text, active); break;
    case CaretMove::WordForward: target = NextWordBoundary(text, active); break;
    case CaretMove::LineStart: target = 0; break;
    case CaretMove::LineEnd: target = Length(); break;
    }
    MoveCursor(std::clamp(target, 0, Length()), select);
}

std::pair<int, int> EditBox::WordAt(int position) const {
    position = std::clamp(position, 0, Length());
    const int next = std::min(position + 1, Length());
    const int start = PreviousWordBoundary(text, next);
    int end = NextWordBoundary(text, start);
    while (end > position && end > start && IsBlank(text[static_cast<std::size_t>(end - 1)]))
        --end;
    return {start, end};
}

void EditBox::SelectWordAt(int position) {
    const auto [start, end] = WordAt(position);
    Select(start, end);
}

void EditBox::Press(int position, bool shift, bool thirdClick) {
    if (thirdClick)
        Select(0, Length());
    else
        MoveCursor(position, shift);
}

void EditBox::SetAdvances(const Advances &table) {
    if (table == advances)
        return;
    // The pixels of the view belong to the old widths: start again from the text's start.
    advances = table;
    reference = 0;
    referenceFraction = 0;
    scroll = 0;
    blockFractions.clear();
}

std::int64_t EditBox::Distance64(int from, int to, std::int64_t limit) const {
    std::int64_t distance = 0;
    for (int i = from; i < to; ++i) {
        distance += Advance(i);
        if (distance > limit)
            return limit + 1;
    }
    return distance;
}

void EditBox::Invalidate(int from) {
    const auto valid = static_cast<std::size_t>(from / Block);
    if (blockFractions.size() > valid)
        blockFractions.resize(valid);
}

int EditBox::Fraction64(int position) const {
    const int blocks = position / Block;
    while (static_cast<int>(blockFractions.size()) < blocks) {
        const int start = static_cast<int>(blockFractions.size()) * Block;
        blockFractions.push_back(
            static_cast<std::uint8_t>(Distance64(start, start + Block, Unlimited) % 64));
    }
    std::int64_t sum = 0;
    for (int i = 0; i < blocks; ++i)
        sum += blockFractions[static_cast<std::size_t>(i)];
    sum += Distance64(blocks * Block, position, Unlimited);
    return static_cast<int>(sum % 64);
}

void EditBox::Rebase(int position) {
    std::int64_t x = referenceFraction;
    if (position >= reference)
        x += Distance64(reference, position, Unlimited);
    else
        x -= Distance64(position, reference, Unlimited);
    const std::int64_t whole = FloorDiv(x, 64);
    reference = position;
    referenceFraction = static_cast<int>(x - whole * 64);
    scroll -= whole;
}

void EditBox::UpdateScroll(int lineWidth) {
    const std::int64_t width = lineWidth;
    // The whole text fits: it stands at the left edge.
    const std::int64_t whole = Distance64(0, Length(), (width + 1) * 64);
    if (whole <= (width + 1) * 64 && RoundPixel(whole) + 1 <= width) {
        reference = 0;
        referenceFraction = 0;
        scroll = 0;
        return;
    }
    // A caret far from the view: the view is placed by it alone, from where its pixel rounds.
    const std::int64_t reach = (std::max<std::int64_t>(scroll, 0) + 2 * width + 2) * 64;
    const bool farRight = active > reference && Distance64(reference, active, reach) > reach;
    const bool farLeft = active < reference && Distance64(active, reference, reach) > reach;
    if (farRight || farLeft) {
        reference = active;
        referenceFraction = Fraction64(active);
        scroll = 0;
        const std::int64_t caret = RoundPixel(referenceFraction);
        // Far right: the caret at the right edge; far left: at the left edge.
        scroll = farRight ? caret - width + 1 : caret;
    } else {
        const std::int64_t caret = RoundPixel(X64(active) + scroll * 64);
        const std::int64_t toEnd = Distance64(reference, Length(), reach);
        const bool endNear = toEnd <= reach;
        const std::int64_t used = endNear ? RoundPixel(referenceFraction + toEnd) + 1 : Unlimited;
        if (caret - scroll >= width)
            scroll = caret - width + 1; // the caret past the right edge
        else if (caret - scroll < 0 && scroll < used)
            scroll = caret; // the caret past the left edge
        else if (used - scroll < width)
            scroll = used - width + 1; // no room left empty at the right
    }
    Rebase(FirstVisible());
}

std::int64_t EditBox::X64(int position) const {
    std::int64_t x = referenceFraction - scroll * 64;
    if (position >= reference)
        return x + Distance64(reference, position, Unlimited);
    return x - Distance64(position, reference, Unlimited);
}

int EditBox::CaretPixel() const {
    return static_cast<int>(RoundPixel(X64(active) + scroll * 64) - scroll);
}

int EditBox::PositionAt(int x) const {
    const std::int64_t target = std::int64_t{x} * 64;
    int position = std::min(reference, Length());
    std::int64_t left = X64(position);
    // Leftwards while the mouse is nearer the edge before.
    while (position > 0) {
        const std::int32_t advance = Advance(position - 1);
        const std::int64_t previous = left - advance;
        if (2 * target > 2 * previous + advance)
            break;
        --position;
        left = previous;
    }
    while (position < Length() && 2 * target > 2 * left + Advance(position)) {
        left += Advance(position);
        ++position;
    }
    return position;
}

int EditBox::FirstVisible() const {
    int position = std::min(reference, Length());
    std::int64_t left = X64(position);
    while (position > 0 && left > 0) {
        --position;
        left -= Advance(position);
    }
    while (position < Length() && left + Advance(position) <= 0) {
        left += Advance(position);
        ++position;
    }
    return position;
}

int EditBox::VisibleEnd(int lineWidth) const {
    int position = FirstVisible();
    std::int64_t left = X64(position);
    while (position < Length() && left < std::int64_t{lineWidth} * 64) {
        left += Advance(position);
        ++position;
    }
    return position;
}

std::int64_t EditBox::ScrollPixels() const {
    return (Distance64(0, reference, Unlimited) - referenceFraction) / 64 + scroll;
}

} // namespace calc
