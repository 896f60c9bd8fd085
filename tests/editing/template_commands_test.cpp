// SPDX-License-Identifier: GPL-3.0-or-later
// The function, power, root, constant and parenthesis templates: empty and wrap forms.
#include "command_case.h"

namespace calc {
namespace {

// Checks where each template goes in, where the caret ends and when a template is refused. A
// refusal leaves the text, empties the result and moves the caret one place right from the lower
// end of the selection, where there is room. A completed template keeps the result and the keys.
// The empty parentheses are the exception: they go in, yet the result is emptied and the keys are
// refreshed.
class TemplateCommandTest : public testing::TestWithParam<CommandCase> { };

// An empty form leaves the caret between its parentheses: sin after "2+" gives "2+sin()" with the
// caret at 2 + 4 = 6. A wrap form usually leaves it behind the whole template, but Power still
// needs its exponent, so "(2)^()" ends at 5, inside the second pair. Refusal depends on the
// template too: at the start of "5", sin is refused while ln goes in.
TEST_P(TemplateCommandTest, EndsAsExpected) {
    // The constants go in front of a selection and leave the selected text in the line, now
    // unselected. E moves the caret four places although it puts in three characters: in "2*5" it
    // ends at 6, behind the 5 of "2*exp5", while in "2*" the end of the line stops it at 5.
    ExpectCase(GetParam());
}

// clang-format off
constexpr CommandCase TemplateCases[] = {
    // Empty forms: completed, so the result line and the keys keep their state.
    {"SinOnEmptyLine", {"", 0, 0, On, Off, "R"}, Tag::Sin, {"sin()", 4, 0, "R", On, Off}},
    {"SinAfterOperator", {"2+", 2, 2, Off, On, "R"}, Tag::Sin, {"2+sin()", 6, 0, "R", Off, On}},
    {"SinAfterDigitRefused", {"2", 1, 1, On, Off, "R"}, Tag::Sin, {"2", 1, 0, "", Off, On}},
    {"SinAtStartOfLineRefused", {"5", 0, 0, Off, On, "R"}, Tag::Sin, {"5", 1, 0, "", Off, On}},
    {"LnAtStartOfLineInserted", {"5", 0, 0, Off, On, "R"}, Tag::Ln, {"ln()5", 3, 0, "R", Off, On}},
    {"CubeRootAtStartOfLineInserted", {"5", 0, 0, Off, On, "R"}, Tag::CubeRoot,
     {"^(1/3)5", 6, 0, "R", Off, On}},
    {"PowerAfterOperator", {"2+", 2, 2, Off, On, "R"}, Tag::Power, {"2+^()", 4, 0, "R", Off, On}},
    {"SquareAfterOperator", {"5+", 2, 2, Off, On, "R"}, Tag::Square, {"5+^2", 4, 0, "R", Off, On}},
    {"SquareAfterDigitRefused", {"5", 1, 1, Off, On, "R"}, Tag::Square, {"5", 1, 0, "", Off, On}},
    {"ReciprocalAfterOperator", {"4-", 2, 2, Off, On, "R"}, Tag::Reciprocal,
     {"4-1/()", 5, 0, "R", Off, On}},
    {"ArccosecOnEmptyLine", {"", 0, 0, Off, On, "R"}, Tag::Arccosec,
     {"arccosec()", 9, 0, "R", Off, On}},

    // Wrap forms: the selection goes inside the template; completed.
    {"SinWrapsSelectionAfterOperator", {"2*30", 2, 4, On, Off, "R"}, Tag::Sin,
     {"2*sin(30)", 9, 0, "R", On, Off}},
    {"SinWrapsWholeLineFromStart", {"30", 2, 0, Off, On, "R"}, Tag::Sin,
     {"sin(30)", 7, 0, "R", Off, On}},
    {"SinWrapsSelectionAtEnd", {"1+2", 2, 3, Off, On, "R"}, Tag::Sin,
     {"1+sin(2)", 8, 0, "R", Off, On}},
    {"SinOverSelectionAfterDigitRefused", {"2*30", 3, 4, Off, On, "R"}, Tag::Sin,
     {"2*30", 4, 0, "", Off, On}},
    {"LnOverSelectionAfterDigitRefused", {"25", 1, 2, Off, On, "R"}, Tag::Ln,
     {"25", 2, 0, "", Off, On}},
    {"PowerWrapLeavesCaretInsideExponent", {"2", 0, 1, Off, On, "R"}, Tag::Power,
     {"(2)^()", 5, 0, "R", Off, On}},
    {"SquareWrapSquaresSelection", {"2*3", 2, 3, Off, On, "R"}, Tag::Square,
     {"2*(3)^2", 7, 0, "R", Off, On}},
    {"CubeWrap", {"7", 0, 1, Off, On, "R"}, Tag::Cube, {"(7)^3", 5, 0, "R", Off, On}},
    {"CubeRootWrap", {"8", 1, 0, Off, On, "R"}, Tag::CubeRoot, {"(8)^(1/3)", 9, 0, "R", Off, On}},
    {"ParensWrapCompleted", {"2*30", 2, 4, On, Off, "R"}, Tag::Parens,
     {"2*(30)", 6, 0, "R", On, Off}},

    // Constants: strict test, no wrap form.
    {"PiGoesInFrontOfSelection", {"2*3", 2, 3, Off, On, "R"}, Tag::Pi,
     {"2*pi3", 4, 0, "R", Off, On}},
    {"EAtEndStopsCaretAtEnd", {"2*", 2, 2, Off, On, "R"}, Tag::E, {"2*exp", 5, 0, "R", Off, On}},
    {"ECaretOnePlaceBeyondName", {"2*5", 2, 2, Off, On, "R"}, Tag::E,
     {"2*exp5", 6, 0, "R", Off, On}},
    {"EGoesInFrontOfSelection", {"2*35", 2, 4, Off, On, "R"}, Tag::E,
     {"2*exp35", 6, 0, "R", Off, On}},
    {"PiOnEmptyLineRefused", {"", 0, 0, On, Off, "R"}, Tag::Pi, {"", 0, 0, "", On, Off}},
    {"EOnEmptyLineRefused", {"", 0, 0, On, Off, "R"}, Tag::E, {"", 0, 0, "", On, Off}},
    {"PiAtStartOfLineRefused", {"5", 0, 0, Off, On, "R"}, Tag::Pi, {"5", 1, 0, "", Off, On}},

    // The empty parentheses end through the finishing step.
    {"ParensAfterOperatorFinished", {"2*", 2, 2, On, Off, "R"}, Tag::Parens,
     {"2*()", 3, 0, "", Off, On}},
    {"ParensOnEmptyLine", {"", 0, 0, On, Off, "R"}, Tag::Parens, {"()", 1, 0, "", Off, On}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, TemplateCommandTest, testing::ValuesIn(TemplateCases), CaseName);

} // namespace
} // namespace calc
