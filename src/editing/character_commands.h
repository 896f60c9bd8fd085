// SPDX-License-Identifier: GPL-3.0-or-later
// The digit, operator and radix commands: one row per command tag and the runner they share.
#pragma once

#include <array>
#include <string_view>

#include "editing/command_state.h"
#include "editing/command_tags.h"

namespace calc {

enum class CharacterQuirk {
    Plain,
    // "*" and "/" cannot start an expression: on the empty line they change nothing at all, not
    // even the result line.
    EmptyLineEndsAtOnce,
    // "$" opens a hexadecimal literal: the letter keys come on before the finishing step.
    HexLettersOn,
    // "%" opens a binary literal: the digit keys above "1" go off before the finishing step.
    UpperDigitsOff,
};

struct CharacterCommand {
    CommandTag tag;
    std::string_view text;
    Guard selection;      // the selection path: the selected text is replaced
    Guard insertion;      // the insertion path: any selected text stays after the new text
    Outcome whenInserted; // Edited, or Completed with the caret set by the command itself
    int caretOffset;      // where the caret ends, counted from the entry caret
    CharacterQuirk quirk = CharacterQuirk::Plain;
};

// clang-format off
constexpr std::array<CharacterCommand, 24> MakeCharacterCommands() {
    using enum Test;
    using enum Outcome;
    using enum CharacterQuirk;
    constexpr Guard noPath{};
    constexpr Guard always{Always, {}};
    constexpr Guard emptyLineOnOperators{EmptyLine, OperatorCharacters};
    using enum CommandTag;
    return {{
        // "00" writes the line and puts the caret after both zeros itself: the result line keeps
        // its text and the keys are not refreshed.
        {wzero, "00", {LineStart, ZeroPredecessors}, {EmptyLine, ZeroPredecessors}, Completed, 2},
        {one, "1", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {two, "2", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {three, "3", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {four, "4", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {five, "5", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {six, "6", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {seven, "7", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {eight, "8", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {nine, "9", {Strict, DigitPredecessors}, {EmptyLine, DigitPredecessors}, Edited, 1},
        {zero, "0", {LineStart, ZeroPredecessors}, {EmptyLine, ZeroPredecessors}, Edited, 1},
        {tochka, ".", {LineStart, PointPredecessors}, {LineStart, PointPredecessors}, Edited, 1},
        // Over a selection a sign may replace the exponent after "^"; typed after "^" it may not.
        {plus, "+", {LineStart, SignPowerPredecessors}, {EmptyLine, SignPredecessors}, Edited, 1},
        {minus, "-", {LineStart, SignPowerPredecessors}, {EmptyLine, SignPredecessors}, Edited, 1},
        {mnog, "*", {Strict, ProductPredecessors}, {Strict, ProductPredecessors}, Edited, 1,
         EmptyLineEndsAtOnce},
        {dil, "/", {Strict, ProductPredecessors}, {Strict, ProductPredecessors}, Edited, 1,
         EmptyLineEndsAtOnce},
        // The radix prefixes and the hex letters have no selection path: they go in front of a
        // selection, which stays.
        {hex, "$", noPath, emptyLineOnOperators, Edited, 1, HexLettersOn},
        {A, "A", noPath, always, Edited, 1},
        {B, "B", noPath, always, Edited, 1},
        {C, "C", noPath, always, Edited, 1},
        {D, "D", noPath, always, Edited, 1},
        {E, "E", noPath, always, Edited, 1},
        {F, "F", noPath, always, Edited, 1},
        {bin, "%", noPath, emptyLineOnOperators, Edited, 1, UpperDigitsOff},
    }};
}
// clang-format on

inline constexpr std::array<CharacterCommand, 24> CharacterCommands = MakeCharacterCommands();

Outcome RunCharacterCommand(CommandState &state, const CharacterCommand &command);

} // namespace calc
