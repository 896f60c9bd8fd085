// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of characters that keypad commands test the character before the caret against, and
// the characters of the two literals that the key refresh keeps their keys for.
#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

// The character before or after the caret where the line has none (at its ends, and on the empty
// line). It belongs to no set, so every test of it fails.
inline constexpr int NoChar = -1;

struct CharSet {
    std::string_view chars;

    constexpr bool Contains(int c) const {
        return c >= 0 && c <= 255 && chars.find(static_cast<char>(c)) != std::string_view::npos;
    }
    constexpr int Count() const { return static_cast<int>(chars.size()); }
};

// What may stand before each kind of character, so that the expression only grows in ways the
// evaluator can read.
inline constexpr CharSet DigitPredecessors{"$%(*+-./0123456789ABCDEF^"};
inline constexpr CharSet ZeroPredecessors{".0123456789ABCDEF"};
inline constexpr CharSet PointPredecessors{"(*+-/0123456789^"};
inline constexpr CharSet SignPredecessors{"()0123456789ABCDEF"};
inline constexpr CharSet SignPowerPredecessors{"()0123456789ABCDEF^"};
inline constexpr CharSet ProductPredecessors{"0123456789ABCDEF"};
inline constexpr CharSet OperatorCharacters{"*+-/^"};

// While the character after the finishing position is one of these, a "$" or "%" literal is
// still being typed and its keys keep their state.
inline constexpr CharSet HexLiteralCharacters{"$0123456789ABCDEF"};
inline constexpr CharSet BinaryLiteralCharacters{"%01"};

constexpr bool HoldsEachOnceWithoutNul(CharSet set) {
    for (std::size_t i = 0; i < set.chars.size(); ++i) {
        if (set.chars[i] == '\0' || set.chars.find(set.chars[i], i + 1) != std::string_view::npos)
            return false;
    }
    return true;
}

constexpr bool IsSubset(CharSet part, CharSet whole) {
    for (char c : part.chars) {
        if (!whole.Contains(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

static_assert(DigitPredecessors.Count() == 25 && HoldsEachOnceWithoutNul(DigitPredecessors));
static_assert(ZeroPredecessors.Count() == 17 && HoldsEachOnceWithoutNul(ZeroPredecessors));
static_assert(PointPredecessors.Count() == 16 && HoldsEachOnceWithoutNul(PointPredecessors));
static_assert(SignPredecessors.Count() == 18 && HoldsEachOnceWithoutNul(SignPredecessors));
static_assert(
    SignPowerPredecessors.Count() == 19 && HoldsEachOnceWithoutNul(SignPowerPredecessors));
static_assert(ProductPredecessors.Count() == 16 && HoldsEachOnceWithoutNul(ProductPredecessors));
static_assert(OperatorCharacters.Count() == 5 && HoldsEachOnceWithoutNul(OperatorCharacters));
static_assert(HexLiteralCharacters.Count() == 17 && HoldsEachOnceWithoutNul(HexLiteralCharacters));
static_assert(
    BinaryLiteralCharacters.Count() == 3 && HoldsEachOnceWithoutNul(BinaryLiteralCharacters));

// The sign may follow "^" only where it replaces a selection.
static_assert(IsSubset(SignPredecessors, SignPowerPredecessors)
    && SignPowerPredecessors.Contains('^') && !SignPredecessors.Contains('^'));
// ")" may be followed by a sign and nothing else of these commands.
static_assert(SignPredecessors.Contains(')') && !DigitPredecessors.Contains(')')
    && !ZeroPredecessors.Contains(')') && !PointPredecessors.Contains(')')
    && !ProductPredecessors.Contains(')'));
// A "$" literal cannot open with "0"; a "%" literal can only open with "1".
static_assert(!ZeroPredecessors.Contains('$') && !ZeroPredecessors.Contains('%')
    && DigitPredecessors.Contains('$') && DigitPredecessors.Contains('%'));

} // namespace calc
