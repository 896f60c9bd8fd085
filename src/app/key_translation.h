// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's key events as the physical keys' virtual-key codes, with the Shift and Ctrl states.
#pragma once

#include <cstdint>

#include "keyboard/form_key_down.h"

class QKeyEvent;

namespace calc {

struct TranslatedKey {
    std::uint16_t code = 0; // 0: a key the keyboard handler does not know
    ShiftState shift;
};

// On X11 the physical key decides (its key code, or the numeric pad's key symbol), whatever
// the layout; on Windows the native virtual key; elsewhere (the offscreen platform of the
// tests) Qt's key and modifiers, read as a US keyboard.
TranslatedKey TranslateKey(const QKeyEvent &event);

} // namespace calc
