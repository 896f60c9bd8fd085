// SPDX-License-Identifier: GPL-3.0-or-later
// The shared click handler of the keypad buttons other than "=": one keypad command over the
// input line.
#pragma once

#include "editing/line_controls.h"

namespace calc {

// Runs the command of the button with this command tag. A tag for which IsButtonTag fails has no
// command: it runs the finishing step alone.
void RunKeypadCommand(LineControls &line, int tag);

} // namespace calc
