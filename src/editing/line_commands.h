// SPDX-License-Identifier: GPL-3.0-or-later
// The deletion, caret and clearing commands, each its own small algorithm.
#pragma once

#include <array>

#include "editing/command_state.h"

namespace calc {

Outcome Back(CommandState &state);
Outcome Del(CommandState &state);
Outcome CaretLeft(CommandState &state);
Outcome CaretRight(CommandState &state);
Outcome Home(CommandState &state);
Outcome End(CommandState &state);
Outcome Clear1(CommandState &state);
Outcome Clear2(CommandState &state);

struct LineCommand {
    int tag;
    Outcome (*run)(CommandState &state);
};

// clang-format off
inline constexpr std::array<LineCommand, 8> LineCommands{{
    {12, &Back},       // BackSpase
    {13, &Del},        // Delete1
    {17, &CaretLeft},  // Last
    {19, &CaretRight}, // Next
    {20, &Home},       // Home
    {21, &End},        // End1
    {29, &Clear1},     // clear1
    {41, &Clear2},     // SpeedButton2
}};
// clang-format on

} // namespace calc
