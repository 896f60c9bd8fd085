// SPDX-License-Identifier: GPL-3.0-or-later
// The window's key-down handler without the window: key codes to keypad clicks, direct edits
// of the input line and the internal clipboard.
#pragma once

#include <cstdint>
#include <string>

#include "editing/line_controls.h"

namespace calc {

// Which modifier keys are held with a key.
struct ShiftState {
    bool shiftHeld = false;
    bool ctrlHeld = false;
};

// What the key handler needs of the window.
class KeyboardControls {
public:
    virtual ~KeyboardControls() = default;
    virtual LineControls &Line() = 0;
    // Runs the click handler of the keypad button with this command tag, even when the
    // button is disabled.
    virtual void PerformClick(int tag) = 0;
    // Runs the click handler of the "=" button.
    virtual void PerformEnterClick() = 0;
    // Closes the window, which ends the program.
    virtual void CloseWindow() = 0;
};

// key is a Windows virtual-key code. clipText is the internal clipboard.
void FormKeyDown(
    KeyboardControls &controls, std::uint16_t key, ShiftState shift, std::string &clipText);

} // namespace calc
