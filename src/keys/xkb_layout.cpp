// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses to virtual-key codes through an xkbcommon keymap: the key's symbols in the active
// group decide.
#include "keys/xkb_layout.h"

#include <xkbcommon/xkbcommon.h>

namespace calc {

XkbLayout::XkbLayout(xkb_keymap *keymap)
    : keymap(xkb_keymap_ref(keymap)), state(xkb_state_new(keymap)),
      scripts(xkb_keymap_num_layouts(keymap), -1) { }

XkbLayout::~XkbLayout() {
    xkb_state_unref(state);
    xkb_keymap_unref(keymap);
}

std::uint32_t XkbLayout::GroupCount() const {
    return static_cast<std::uint32_t>(scripts.size());
}

std::uint32_t XkbLayout::Keysym(
    std::uint32_t keycode, std::uint32_t group, std::uint32_t modifiers) const {
    // The real modifiers have the first eight indices of every keymap, in the order of the
    // X11 core mask.
    xkb_state_update_mask(state, modifiers & 0xFF, 0, 0, 0, 0, group);
    return xkb_state_key_get_one_sym(state, keycode);
}

std::uint32_t XkbLayout::Level(
    std::uint32_t keycode, std::uint32_t group, std::uint32_t level) const {
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, keycode);
    if (groups == 0)
        return XKB_KEY_NoSymbol;
    // A key with fewer groups than the layout repeats its first ones.
    const xkb_keysym_t *symbols = nullptr;
    const int count
        = xkb_keymap_key_get_syms_by_level(keymap, keycode, group % groups, level, &symbols);
    return count == 1 ? symbols[0] : XKB_KEY_NoSymbol;
}

GroupScript XkbLayout::Script(std::uint32_t group) const {
    signed char &known = scripts[group];
    if (known < 0)
        known = static_cast<signed char>(
            ScriptOfGroup([&](std::uint32_t keycode) { return Level(keycode, group, 0); }));
    return static_cast<GroupScript>(known);
}

std::uint16_t XkbLayout::VirtualKey(
    std::uint32_t keycode, std::uint32_t group, std::uint32_t modifiers) const {
    if (scripts.empty())
        return 0;
    group %= GroupCount();
    const LayoutKey key{keycode, Keysym(keycode, group, modifiers), Level(keycode, group, 0),
        Level(keycode, group, 1)};
    return VirtualKeyOf(key, Script(group));
}

TranslatedKey XkbLayout::Read(std::uint32_t keycode, std::uint32_t keysym, std::uint32_t group,
    std::uint32_t modifiers, ShiftState shift) const {
    if (scripts.empty())
        return {0, shift};
    group %= GroupCount();
    const bool physical = Keysym(keycode, group, modifiers) == keysym
        && IsPhysicalKeyName(keycode, xkb_keymap_key_get_name(keymap, keycode));
    const std::uint16_t byPlace = VirtualKey(keycode, group, modifiers);
    // A physical key at a place of the keyboard reads by that place alone, even as nothing;
    // any other key that the layout does not make known reads by its symbol.
    if (!physical || (byPlace == 0 && !IsKeyPlace(keycode))) {
        const SymbolReading symbol = VirtualKeyOfSymbol(keysym);
        if (symbol.code != 0) {
            shift.shiftHeld = symbol.shift;
            return {symbol.code, shift};
        }
    }
    return {byPlace, shift};
}

const XkbLayout *XkbLayout::Us() {
    static const std::unique_ptr<XkbLayout> us = [] {
        std::unique_ptr<XkbLayout> layout;
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        if (!context)
            return layout;
        const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
        if (xkb_keymap *keymap
            = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
            layout = std::make_unique<XkbLayout>(keymap);
            xkb_keymap_unref(keymap);
        }
        xkb_context_unref(context);
        return layout;
    }();
    return us.get();
}

std::uint32_t XkbLayout::GroupGiving(
    std::uint32_t keycode, std::uint32_t keysym, std::uint32_t modifiers) const {
    for (std::uint32_t group = 0; group < GroupCount(); ++group) {
        if (Keysym(keycode, group, modifiers) == keysym)
            return group;
    }
    return 0;
}

} // namespace calc
