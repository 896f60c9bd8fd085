// SPDX-License-Identifier: GPL-3.0-or-later
// The deletion, caret and clearing commands, each its own small algorithm.
#pragma once

#include <array>

#include "editing/command_state.h"
#include "editing/command_tags.h"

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
    CommandTag tag;
    Outcome (*run)(CommandState &state);
};

// clang-format off
inline constexpr std::array<LineCommand, 8> LineCommands{{
    {CommandTag::BackSpase, &Back},
    {CommandTag::Delete1, &Del},
    {CommandTag::Last, &CaretLeft},
    {CommandTag::Next, &CaretRight},
    {CommandTag::Home, &Home},
    {CommandTag::End1, &End},
    {CommandTag::clear1, &Clear1},
    {CommandTag::SpeedButton2, &Clear2},
}};
// clang-format on

} // namespace calc
