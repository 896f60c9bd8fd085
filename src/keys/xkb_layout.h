// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard layout as the window system describes it to xkbcommon, read as virtual-key codes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "keyboard/layout_keys.h"
#include "keys/key_translation.h"

struct xkb_keymap;
struct xkb_state;

namespace calc {

class XkbLayout {
public:
    // Holds a reference to the keymap.
    explicit XkbLayout(xkb_keymap *keymap);
    ~XkbLayout();
    XkbLayout(const XkbLayout &) = delete;
    XkbLayout &operator=(const XkbLayout &) = delete;

    // group is the active layout group, modifiers the X11 core modifier mask (Shift 0x1,
    // Lock 0x2, Control 0x4, Mod1 0x8 .. Mod5 0x80, Num Lock being one of them).
    std::uint16_t VirtualKey(
        std::uint32_t keycode, std::uint32_t group, std::uint32_t modifiers) const;
    // The first group whose key gives keysym with these modifiers, else group 0: for window
    // systems that tell the key symbol of a press but not the active group.
    std::uint32_t GroupGiving(
        std::uint32_t keycode, std::uint32_t keysym, std::uint32_t modifiers) const;
    std::uint32_t GroupCount() const;
    // The symbol the key gives in that group with those modifiers.
    std::uint32_t Keysym(std::uint32_t keycode, std::uint32_t group, std::uint32_t modifiers) const;

    // A press of keycode that gave keysym in that group, with the Shift and Ctrl states held: by
    // the layout (VirtualKey) when the key code is a physical key of this keymap and gives
    // keysym there, and the layout makes it known or it has a place on the keyboard; otherwise,
    // as from a keymap of another keyboard or one made on the fly, by the symbol alone where it
    // names a key of the handler.
    TranslatedKey Read(std::uint32_t keycode, std::uint32_t keysym, std::uint32_t group,
        std::uint32_t modifiers, ShiftState shift) const;

    // A US keyboard's keymap, for key presses that come before the window system's keymap; null
    // where the system has no keyboard descriptions.
    static const XkbLayout *Us();

private:
    std::uint32_t Level(std::uint32_t keycode, std::uint32_t group, std::uint32_t level) const;
    GroupScript Script(std::uint32_t group) const;

    xkb_keymap *keymap;
    xkb_state *state;
    mutable std::vector<signed char> scripts; // per group: -1 not yet read, else a GroupScript
};

} // namespace calc
