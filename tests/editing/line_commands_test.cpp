// SPDX-License-Identifier: GPL-3.0-or-later
// Back, Del, the caret commands and the clearing commands.
#include "command_case.h"

namespace calc {
namespace {

// Runs the commands that delete, move the caret or clear, one per row, through ExpectCase. The
// result starts as "R" in each row, so whether it is kept shows which way a command ended: Back,
// Clear2 and a Del without a selection empty it, while a Del of a selection, the caret commands
// and Clear1 keep it. The keys often start in the state opposite to the expected one, so that a
// missing refresh shows as well.
class LineCommandTest : public testing::TestWithParam<CommandCase> { };

// Back and Del treat a selection differently. With the '+' and '3' of "12+3" selected and active
// at 4 or 2, the caret counts as 2: in the leftward row Back removes the '2' in front and ends at
// 1 with "1+3". Del on "2+$A" with the last two characters selected removes just those, and the
// '$' among them turns hex letters off without touching upper digits.
TEST_P(LineCommandTest, EndsAsExpected) {
    // At caret 0 with a selection, the direction decides where Left and Back end: from anchor 0 to
    // active 2 the caret goes to 2, from 2 to 0 it stays at 0. This agrees with the edit box rows
    // for a caret of -1, which drop the selection at its active end. A change to that rule in
    // PlainLine therefore alters these rows too.
    ExpectCase(GetParam());
}

// clang-format off
constexpr CommandCase LineCases[] = {
    // Back.
    {"BackOnEmptyLineOnlyEmptiesResult", {"", 0, 0, On, Off, "R"}, Tag::Back,
     {"", 0, 0, "", On, Off}},
    {"BackDeletesCharacterBeforeCaret", {"12+3", 4, 4, On, Off, "R"}, Tag::Back,
     {"12+", 3, 0, "", Off, On}},
    {"BackOverDollarTurnsHexLettersOff", {"5$", 2, 2, On, Off, "R"}, Tag::Back,
     {"5", 1, 0, "", Off, On}},
    {"BackOverPercentTurnsUpperDigitsOn", {"1%", 2, 2, Off, Off, "R"}, Tag::Back,
     {"1", 1, 0, "", Off, On}},
    {"BackRefreshesKeysFromCharacterNowBeforeCaret", {"$1A", 3, 3, On, Off, "R"}, Tag::Back,
     {"$1", 2, 0, "", On, Off}},
    {"BackIgnoresSelectionAndDeletesInFrontOfIt", {"12+3", 4, 2, Off, On, "R"}, Tag::Back,
     {"1+3", 1, 0, "", Off, On}},
    {"BackAtCaretZeroDeletesNothing", {"12", 0, 0, On, Off, "R"}, Tag::Back,
     {"12", 0, 0, "", Off, On}},
    {"BackAtCaretZeroLeavesCaretAtSelectionsActiveEnd", {"12", 0, 2, Off, On, "R"}, Tag::Back,
     {"12", 2, 0, "", Off, On}},
    {"BackAtCaretZeroWithSelectionMadeLeftwards", {"12", 2, 0, Off, On, "R"}, Tag::Back,
     {"12", 0, 0, "", Off, On}},
    {"BackAtCaretOneEndsAtStart", {"12", 1, 1, On, Off, "R"}, Tag::Back,
     {"2", 0, 0, "", Off, On}},
    {"BackEmptyingLineLeavesKeysAlone", {"5", 1, 1, On, Off, "R"}, Tag::Back,
     {"", 0, 0, "", On, Off}},

    // Del.
    {"DelDeletesCharacterAfterCaret", {"12+3", 1, 1, Off, On, "R"}, Tag::Del,
     {"1+3", 1, 0, "", Off, On}},
    {"DelRefreshesKeysFromCharacterBeforeCaret", {"%1+", 2, 2, On, Off, "R"}, Tag::Del,
     {"%1", 2, 0, "", On, Off}},
    {"DelWithoutSelectionDoesNotLookAtDeletedPercent", {"1%", 1, 1, Off, Off, "R"}, Tag::Del,
     {"1", 1, 0, "", Off, Off}},
    {"DelAtEndDeletesNothing", {"12", 2, 2, Off, On, "R"}, Tag::Del, {"12", 2, 0, "", Off, On}},
    {"DelAtCaretZero", {"12", 0, 0, On, Off, "R"}, Tag::Del, {"2", 0, 0, "", Off, On}},
    {"DelOnEmptyLine", {"", 0, 0, On, Off, "R"}, Tag::Del, {"", 0, 0, "", On, Off}},
    {"DelOfSelectionWithDollarTurnsHexLettersOff", {"2+$A", 2, 4, On, Off, "R"}, Tag::Del,
     {"2+", 2, 0, "R", Off, Off}},
    {"DelOfSelectionWithPercentTurnsUpperDigitsOn", {"2+%1", 4, 2, On, Off, "R"}, Tag::Del,
     {"2+", 2, 0, "R", On, On}},
    {"DelOfSelectionWithBothPrefixes", {"$A+%1+", 0, 6, On, Off, "R"}, Tag::Del,
     {"", 0, 0, "R", Off, On}},
    {"DelIgnoresDollarInFrontOfSelection", {"$AB", 1, 3, On, Off, "R"}, Tag::Del,
     {"$", 1, 0, "R", On, Off}},

    // Caret commands.
    {"RightMovesFromSelectionStart", {"123456", 3, 5, On, Off, "R"}, Tag::Right,
     {"123456", 4, 0, "R", On, Off}},
    {"LeftMovesFromSelectionStart", {"123456", 5, 3, On, Off, "R"}, Tag::Left,
     {"123456", 2, 0, "R", On, Off}},
    {"LeftAtStartStays", {"12", 0, 0, On, Off, "R"}, Tag::Left, {"12", 0, 0, "R", On, Off}},
    {"LeftAtStartWithSelectionEndsAtActiveEnd", {"123", 0, 2, On, Off, "R"}, Tag::Left,
     {"123", 2, 0, "R", On, Off}},
    {"LeftAtStartWithSelectionMadeLeftwards", {"123", 2, 0, On, Off, "R"}, Tag::Left,
     {"123", 0, 0, "R", On, Off}},
    {"RightAtEndStays", {"12", 2, 2, On, Off, "R"}, Tag::Right, {"12", 2, 0, "R", On, Off}},
    {"HomeGoesToStart", {"123", 1, 3, On, Off, "R"}, Tag::Home, {"123", 0, 0, "R", On, Off}},
    {"EndGoesToEnd", {"123", 0, 1, On, Off, "R"}, Tag::End, {"123", 3, 0, "R", On, Off}},

    // Clearing.
    {"Clear1KeepsResultAndKeys", {"2+%", 1, 3, On, Off, "R"}, Tag::Clear1,
     {"", 0, 0, "R", On, Off}},
    {"Clear2EmptiesResultAndMovesCaretRight", {"25", 2, 0, On, Off, "R"}, Tag::Clear2,
     {"25", 1, 0, "", On, On}},
    {"Clear2AtEndStaysAtEnd", {"12", 2, 2, On, Off, "R"}, Tag::Clear2,
     {"12", 2, 0, "", Off, On}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, LineCommandTest, testing::ValuesIn(LineCases), CaseName);

} // namespace
} // namespace calc
