// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual-key code of a physical key under the active keyboard layout, from the key symbols
// the layout puts on the key.
#pragma once

#include <cstdint>
#include <functional>

namespace calc {

// One key press as the layout sees it. Key codes are those of X11 and Wayland alike (the
// kernel's input code plus 8); key symbols are the layout's (Unicode characters below 0x100
// are their own symbols).
struct LayoutKey {
    std::uint32_t keycode = 0;
    std::uint32_t keysym = 0; // what the key gives with the modifiers that are held
    std::uint32_t level1 = 0; // the key's first and second level in the active group
    std::uint32_t level2 = 0;
};

// Whether a group of the layout writes its letters in the Latin alphabet. The letter and
// punctuation keys of other alphabets keep the places of a US keyboard.
enum class GroupScript { Latin, Other };

// Latin when most of the keys at the places of the US letters carry a Latin letter on their
// first level. level1At gives the first level of a key code in the group.
GroupScript ScriptOfGroup(const std::function<std::uint32_t(std::uint32_t keycode)> &level1At);

// The digit row by its place; the numeric pad, Enter, Esc, Backspace and Delete by the symbol
// the key gives; letters by the Latin letter on the first level, else by the US place; "-",
// "=" or "+", ",", "." and "/" by the key that carries the character on its first or second
// level in a Latin group, by the US place in any other. 0 for a key the handler does not know.
std::uint16_t VirtualKeyOf(const LayoutKey &key, GroupScript script);

// A key read by the symbol it gave alone, with the Shift state that the symbol stands for on a
// US keyboard: the digits, the numeric pad, Enter, Esc, Backspace, Delete, the Latin letters
// and the characters of the key table ("+", "-", "*", "/", ".", "^", "(", ")", "$", "%").
// For keys of keymaps that put symbols on key codes of their own, as virtual keyboards do:
// the place of such a key says nothing. "*" and "/" are the numeric pad's, which compute.
struct SymbolReading {
    std::uint16_t code = 0; // 0: a symbol that names no key of the handler
    bool shift = false;
};
SymbolReading VirtualKeyOfSymbol(std::uint32_t keysym);

// Whether VirtualKeyOf reads the key code by its place on a keyboard (the digit row, the letter
// and punctuation keys), and whether name is the key name that a physical keyboard gives that
// place ("AE01" for code 10 and so on; true for every other code). A keymap made on the fly
// names its keys as it likes.
bool IsKeyPlace(std::uint32_t keycode);
bool IsPhysicalKeyName(std::uint32_t keycode, const char *name);

} // namespace calc
