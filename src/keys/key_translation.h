// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's key events as the physical keys' virtual-key codes, with the Shift and Ctrl states.
#pragma once

#include <Qt>

#include <cstdint>

#include "keyboard/form_key_down.h"

class QKeyEvent;

namespace calc {

struct TranslatedKey {
    std::uint16_t code = 0; // 0: a key the keyboard handler does not know
    ShiftState shift;
};

class XkbLayout;

// On X11 and Wayland the key code and the symbol the key gave, read in layout, the keymap of
// the window system, when there is one (the group is the one whose key gives that symbol; a
// key that is no physical key of layout by the symbol alone, XkbLayout::Read); on Windows the
// native virtual key; elsewhere (the offscreen platform of the tests) Qt's key and modifiers,
// read as a US keyboard. On X11 the key source reads the server's events, which tell the group
// as well.
TranslatedKey TranslateKey(const QKeyEvent &event, const XkbLayout *layout = nullptr);

// The Latin letter key that Ctrl with a letter of another alphabet stands for in the edit
// boxes' own shortcuts (copy, paste, undo ...): the letter at the key's place on a US keyboard.
// Qt::Key_unknown when the event needs no such reading.
Qt::Key LatinShortcutKey(const QKeyEvent &event);

} // namespace calc
