// SPDX-License-Identifier: GPL-3.0-or-later
// The digit, operator and radix commands: their predecessor tests, paths and key switches.
#include "command_case.h"

namespace calc {
namespace {

// Runs one keypad command per table row, starting from a given input line and comparing what the
// line, caret, result and two key switches become. The fixture is empty because a row carries its
// whole start and its whole expected end, so rows share no state and their order does not matter.
// Googletest builds a new fixture object for each row that the instantiation at the end of the
// file feeds in. A new case therefore needs only a new row, with a name no other row has, since
// googletest requires unique parameter names within an instantiation.
class CharacterCommandTest : public testing::TestWithParam<CommandCase> { };

// The two numbers after the start text bound the selection, in either order, and are equal when
// nothing is selected. With "1234" and 1, 3, Digit7 replaces "23", which gives "174" with the
// caret at 2. The rows named as refused keep the text but still move the caret one place right
// from the selection's lower end, stopping at the end of the text: "35" at 1 ends at 2, while "2*"
// at 2 stays at 2. They also empty the result, so "R" becomes "". Times and Divide on an empty
// line differ, leaving the result and both switches as they were.
TEST_P(CharacterCommandTest, EndsAsExpected) {
    // The start result "R" is a marker that shows whether a command cleared the result: DoubleZero
    // after "5" gives "500" and keeps "R", while Zero gives "50" and empties it. The switches
    // start at values that make a change visible, as in "%10", where Plus has to turn the last one
    // from Off to On. GetParam is valid only inside a running parameterised test, so the row is
    // fetched here and handed on. Each row is a test of its own, so a mismatch in one does not
    // keep the later rows from running.
    ExpectCase(GetParam());
}

// clang-format off
constexpr CommandCase CharacterCases[] = {
    // Digits.
    {"DigitOnEmptyLine", {"", 0, 0, Off, On, "R"}, Tag::Digit5, {"5", 1, 0, "", Off, On}},
    {"DigitAtStartOfLineRefused", {"3", 0, 0, Off, On, "R"}, Tag::Digit5, {"3", 1, 0, "", Off, On}},
    {"DigitOverSelectionAtStartRefused", {"34", 0, 2, Off, On, "R"}, Tag::Digit5,
     {"34", 1, 0, "", Off, On}},
    {"DigitOverSelectionAfterDigitReplacesIt", {"1234", 1, 3, Off, On, "R"}, Tag::Digit7,
     {"174", 2, 0, "", Off, On}},
    {"DigitAfterDollarKeepsHexLetters", {"$", 1, 1, On, On, "R"}, Tag::Digit5,
     {"$5", 2, 0, "", On, On}},
    {"DigitAfterParenthesisRefused", {"(1)", 3, 3, Off, On, "R"}, Tag::Digit5,
     {"(1)", 3, 0, "", Off, On}},
    {"DigitAfterLetterOutsideHexRefused", {"x", 1, 1, Off, On, "R"}, Tag::Digit5,
     {"x", 1, 0, "", Off, On}},

    // "0" and "00".
    {"ZeroAtStartOfLineRefused", {"5", 0, 0, Off, On, "R"}, Tag::Zero, {"5", 1, 0, "", Off, On}},
    {"DoubleZeroAtStartOfLineRefused", {"5", 0, 0, On, Off, "R"}, Tag::DoubleZero,
     {"5", 1, 0, "", On, On}},
    {"ZeroReplacesSelectionAtStart", {"34", 0, 1, Off, On, "R"}, Tag::Zero,
     {"04", 1, 0, "", Off, On}},
    {"DoubleZeroReplacesSelectionAtStartCompleted", {"34", 2, 0, On, Off, "R"}, Tag::DoubleZero,
     {"00", 2, 0, "R", On, Off}},
    {"DoubleZeroAfterDigitKeepsResult", {"5", 1, 1, On, Off, "R"}, Tag::DoubleZero,
     {"500", 3, 0, "R", On, Off}},
    {"DoubleZeroOnEmptyLine", {"", 0, 0, Off, On, "R"}, Tag::DoubleZero,
     {"00", 2, 0, "R", Off, On}},
    {"ZeroAfterDigitEmptiesResult", {"5", 1, 1, Off, On, "R"}, Tag::Zero,
     {"50", 2, 0, "", Off, On}},
    {"DoubleZeroAfterOperatorRefused", {"5+", 2, 2, On, Off, "R"}, Tag::DoubleZero,
     {"5+", 2, 0, "", Off, On}},
    {"ZeroAfterDollarRefused", {"$", 1, 1, On, On, "R"}, Tag::Zero, {"$", 1, 0, "", Off, On}},
    {"ZeroAfterPercentRefused", {"%", 1, 1, Off, Off, "R"}, Tag::Zero, {"%", 1, 0, "", Off, On}},

    // ".".
    {"PointAtStartOfLineInserted", {"5", 0, 0, Off, On, "R"}, Tag::Point,
     {".5", 1, 0, "", Off, On}},
    {"PointOnEmptyLine", {"", 0, 0, Off, On, "R"}, Tag::Point, {".", 1, 0, "", Off, On}},
    {"PointAfterPointRefused", {"5.", 2, 2, Off, On, "R"}, Tag::Point, {"5.", 2, 0, "", Off, On}},
    {"PointAfterHexLetterRefused", {"$A", 2, 2, On, On, "R"}, Tag::Point,
     {"$A", 2, 0, "", Off, On}},
    {"PointAfterParenthesisRefused", {"(1)", 3, 3, Off, On, "R"}, Tag::Point,
     {"(1)", 3, 0, "", Off, On}},
    {"PointAfterDollarRefused", {"$", 1, 1, On, On, "R"}, Tag::Point, {"$", 1, 0, "", Off, On}},
    {"PointAfterPercentRefused", {"%", 1, 1, Off, Off, "R"}, Tag::Point,
     {"%", 1, 0, "", Off, On}},

    // Signs.
    {"MinusOnEmptyLine", {"", 0, 0, Off, On, "R"}, Tag::Minus, {"-", 1, 0, "", Off, On}},
    {"MinusAfterOpeningParenthesis", {"(", 1, 1, Off, On, "R"}, Tag::Minus,
     {"(-", 2, 0, "", Off, On}},
    {"PlusAfterClosingParenthesis", {"(1)", 3, 3, Off, On, "R"}, Tag::Plus,
     {"(1)+", 4, 0, "", Off, On}},
    {"MinusAfterTimesRefused", {"2*", 2, 2, Off, On, "R"}, Tag::Minus, {"2*", 2, 0, "", Off, On}},
    {"MinusAfterMinusRefused", {"2-", 2, 2, Off, On, "R"}, Tag::Minus, {"2-", 2, 0, "", Off, On}},
    {"MinusReplacesSelectionAfterPower", {"2^3", 2, 3, Off, On, "R"}, Tag::Minus,
     {"2^-", 3, 0, "", Off, On}},
    {"MinusAfterPowerWithoutSelectionRefused", {"2^", 2, 2, Off, On, "R"}, Tag::Minus,
     {"2^", 2, 0, "", Off, On}},
    {"PlusAfterHexLetterTurnsHexLettersOff", {"$A", 2, 2, On, On, "R"}, Tag::Plus,
     {"$A+", 3, 0, "", Off, On}},

    // "*" and "/".
    {"TimesOnEmptyLineChangesNothing", {"", 0, 0, On, Off, "R"}, Tag::Times,
     {"", 0, 0, "R", On, Off}},
    {"DivideOnEmptyLineChangesNothing", {"", 0, 0, On, Off, "R"}, Tag::Divide,
     {"", 0, 0, "R", On, Off}},
    {"TimesAfterDigit", {"2", 1, 1, Off, On, "R"}, Tag::Times, {"2*", 2, 0, "", Off, On}},
    {"TimesAfterParenthesisRefused", {"(1)", 3, 3, Off, On, "R"}, Tag::Times,
     {"(1)", 3, 0, "", Off, On}},
    {"DivideAtStartOfLineRefused", {"2", 0, 0, Off, On, "R"}, Tag::Divide,
     {"2", 1, 0, "", Off, On}},
    {"TimesReplacesSelectionAfterDigit", {"2+3", 1, 3, Off, On, "R"}, Tag::Times,
     {"2*", 2, 0, "", Off, On}},

    // "$", "%" and the hex letters.
    {"HexOnEmptyLineTurnsHexLettersOn", {"", 0, 0, Off, Off, "R"}, Tag::Hex,
     {"$", 1, 0, "", On, On}},
    {"HexAfterDigitRefused", {"3", 1, 1, Off, On, "R"}, Tag::Hex, {"3", 1, 0, "", Off, On}},
    {"RefusedHexSwitchesNothingItself", {"35", 1, 1, Off, On, "R"}, Tag::Hex,
     {"35", 2, 0, "", Off, On}},
    {"HexGoesInFrontOfSelection", {"2+34", 2, 4, Off, On, "R"}, Tag::Hex,
     {"2+$34", 3, 0, "", On, On}},
    {"LetterAfterDollarKeepsHexLetters", {"$", 1, 1, On, On, "R"}, Tag::A,
     {"$A", 2, 0, "", On, On}},
    {"LetterGoesInFrontOfSelection", {"12", 0, 2, Off, On, "R"}, Tag::A,
     {"A12", 1, 0, "", Off, On}},
    {"BinAfterOperatorTurnsUpperDigitsOff", {"2+", 2, 2, On, On, "R"}, Tag::Bin,
     {"2+%", 3, 0, "", Off, Off}},
    {"RefusedBinSwitchesNothingItself", {"31", 1, 1, Off, On, "R"}, Tag::Bin,
     {"31", 2, 0, "", Off, On}},
    {"OneAfterPercentKeepsUpperDigitsOff", {"%", 1, 1, Off, Off, "R"}, Tag::Digit1,
     {"%1", 2, 0, "", Off, Off}},
    {"ZeroInBinaryLiteralKeepsUpperDigitsOff", {"%1", 2, 2, Off, Off, "R"}, Tag::Zero,
     {"%10", 3, 0, "", Off, Off}},
    {"PlusAfterBinaryLiteralTurnsUpperDigitsOn", {"%10", 3, 3, Off, Off, "R"}, Tag::Plus,
     {"%10+", 4, 0, "", Off, On}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, CharacterCommandTest, testing::ValuesIn(CharacterCases), CaseName);

} // namespace
} // namespace calc
