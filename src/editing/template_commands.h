// SPDX-License-Identifier: GPL-3.0-or-later
// The function, power, root, constant and parenthesis templates: one row per command tag and the
// runner they share.
#pragma once

#include <array>
#include <string_view>

#include "editing/command_state.h"
#include "editing/command_tags.h"

namespace calc {

// Every template test is taken on the operator characters: a template goes in only after an
// operator, at the start of the line or into the empty line, as its tests allow.
struct TemplateCommand {
    CommandTag tag;
    std::string_view emptyText; // the empty form, inserted when nothing is selected
    int emptyCaret;             // the empty form's caret, counted from the entry caret
    Test insertion;             // the empty form's test
    Test selection;             // the wrap form's test; None where there is no wrap form
    std::string_view wrapPrefix;
    std::string_view wrapSuffix;
    int wrapCaretBack; // how far before the end of the wrapped text the caret stops
    Outcome emptyOutcome;
};

// clang-format off
constexpr std::array<TemplateCommand, 24> MakeTemplateCommands() {
    using enum Test;
    using enum Outcome;
    using enum CommandTag;
    return {{
        {sin1, "sin()", 4, EmptyLine, LineStart, "sin(", ")", 0, Completed},
        {cos1, "cos()", 4, EmptyLine, LineStart, "cos(", ")", 0, Completed},
        {tg1, "tg()", 3, EmptyLine, LineStart, "tg(", ")", 0, Completed},
        {Ctgx, "ctg()", 4, EmptyLine, LineStart, "ctg(", ")", 0, Completed},
        {modul, "abs()", 4, EmptyLine, LineStart, "abs(", ")", 0, Completed},
        {onetox, "1/()", 3, EmptyLine, LineStart, "1/(", ")", 0, Completed},
        // x squared wraps like x cubed, so that "=" squares the selected text: the calculator
        // knows no function that squares by name, and a name it does not know reads as 0 and
        // ends the reading of the line there.
        {xstep2, "^2", 2, EmptyLine, LineStart, "(", ")^2", 0, Completed},
        // x to the power y leaves the caret inside the exponent's parentheses, where the user
        // types the power next.
        {SpeedButton10, "^()", 2, EmptyLine, LineStart, "(", ")^()", 1, Completed},
        {SpeedButton1, "sqrt()", 5, EmptyLine, LineStart, "sqrt(", ")", 0, Completed},
        // ln and the cube root accept the start of a line that is not empty, unlike the others.
        {ln1, "ln()", 3, LineStart, LineStart, "ln(", ")", 0, Completed},
        {SpeedButton3, "arcsin()", 7, EmptyLine, LineStart, "arcsin(", ")", 0, Completed},
        // The constants have no wrap form: with a selection they go in front of it.
        {SpeedButton4, "pi", 2, Strict, None, "", "", 0, Completed},
        {SpeedButton5, "arccos()", 7, EmptyLine, LineStart, "arccos(", ")", 0, Completed},
        {SpeedButton7, "arctg()", 6, EmptyLine, LineStart, "arctg(", ")", 0, Completed},
        {SpeedButton8, "arcctg()", 7, EmptyLine, LineStart, "arcctg(", ")", 0, Completed},
        {SpeedButton9, "cosec()", 6, EmptyLine, LineStart, "cosec(", ")", 0, Completed},
        {SpeedButton6, "sec()", 4, EmptyLine, LineStart, "sec(", ")", 0, Completed},
        {SpeedButton11, "^3", 2, EmptyLine, LineStart, "(", ")^3", 0, Completed},
        {SpeedButton13, "^(1/3)", 6, LineStart, LineStart, "(", ")^(1/3)", 0, Completed},
        // The caret goes one place beyond "exp", past the character that followed the caret, or
        // to the end of the line.
        {SpeedButton12, "exp", 4, Strict, None, "", "", 0, Completed},
        {SpeedButton14, "lg()", 3, EmptyLine, LineStart, "lg(", ")", 0, Completed},
        {SpeedButton16, "arccosec()", 9, EmptyLine, LineStart, "arccosec(", ")", 0, Completed},
        {SpeedButton17, "arcsec()", 7, EmptyLine, LineStart, "arcsec(", ")", 0, Completed},
        // The empty parentheses alone end through the finishing step, which puts the caret
        // between them.
        {Dugi, "()", 1, EmptyLine, LineStart, "(", ")", 0, Edited},
    }};
}
// clang-format on

inline constexpr std::array<TemplateCommand, 24> TemplateCommands = MakeTemplateCommands();

Outcome RunTemplateCommand(CommandState &state, const TemplateCommand &command);

} // namespace calc
