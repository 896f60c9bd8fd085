// SPDX-License-Identifier: GPL-3.0-or-later
// The shared click handler of the keypad buttons other than "=": one keypad command over the
// input line.
#pragma once

#include "editing/line_controls.h"

namespace calc {

// Runs the command of the button with this command tag. Tag 18 and every tag below 0 or above 56
// have no command: they run the finishing step alone.
void RunKeypadCommand(LineControls &line, int tag);

} // namespace calc
