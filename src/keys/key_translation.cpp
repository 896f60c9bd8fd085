// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key events to virtual-key codes: by key code and key symbol on X11 and Wayland, or by Qt's
// key read on the US keyboard's table.
#include "keys/key_translation.h"

#include <QKeyEvent>

#include "keyboard/layout_keys.h"
#include "keyboard/virtual_keys.h"
#include "keys/platform.h"
#include "keys/us_keyboard.h"
#include "keys/xkb_layout.h"

namespace calc {

namespace {

// A key press told by its key code and the symbol it gave, with no keymap to ask: the symbol
// stands for the level that Shift selects, and a letter of another alphabet marks a group that
// keeps the US places.
std::uint16_t FromKeySymbol(quint32 keycode, quint32 keysym, bool shift) {
    LayoutKey key{keycode, keysym, shift ? 0 : keysym, shift ? keysym : 0};
    const bool latin = keysym < 0x100 || keysym >= 0xFD00;
    return VirtualKeyOf(key, latin ? GroupScript::Latin : GroupScript::Other);
}

// Keys that send Qt keys of their own besides those of the US table: the Enter of the numeric
// pad, and on the pad the decimal key of layouts that put a comma on it and Delete with Num
// Lock off.
struct OtherKey {
    Qt::Key key;
    bool keypad;
    VirtualKey code;
};
constexpr OtherKey OtherKeys[] = {
    {Qt::Key_Enter, false, VirtualKey::Enter},
    {Qt::Key_Enter, true, VirtualKey::Enter},
    {Qt::Key_Return, true, VirtualKey::Enter},
    {Qt::Key_Comma, true, VirtualKey::NumDecimal},
    {Qt::Key_Delete, true, VirtualKey::Delete},
};

TranslatedKey FromQtKey(const QKeyEvent &event, ShiftState shift) {
    const auto key = static_cast<Qt::Key>(event.key());
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key == Qt::Key_unknown)
        return {0, shift};
    for (const UsKey &us : UsKeys) {
        if (us.keypad != keypad)
            continue;
        if (us.key == key)
            return {KeyCode(us.code), shift};
        // A symbol that the keyboard makes only with Shift, such as "$", implies Shift.
        if (us.shiftedKey == key) {
            shift.shiftHeld = true;
            return {KeyCode(us.code), shift};
        }
    }
    for (const OtherKey &other : OtherKeys) {
        if (other.key == key && other.keypad == keypad)
            return {KeyCode(other.code), shift};
    }
    return {0, shift};
}

// X11 and Wayland number the keys alike: the kernel's input code plus 8.
bool KeycodesOfXkb() {
    const Platform platform = CurrentPlatform();
    return platform == Platform::X11 || platform == Platform::Wayland;
}

} // namespace

TranslatedKey TranslateKey(const QKeyEvent &event, const XkbLayout *layout) {
    ShiftState shift;
    shift.shiftHeld = event.modifiers().testFlag(Qt::ShiftModifier);
    shift.ctrlHeld = event.modifiers().testFlag(Qt::ControlModifier);
    const quint32 keycode = event.nativeScanCode();
    if (keycode != 0 && KeycodesOfXkb()) {
        if (!layout)
            return {FromKeySymbol(keycode, event.nativeVirtualKey(), shift.shiftHeld), shift};
        const quint32 modifiers = event.nativeModifiers();
        const quint32 keysym = event.nativeVirtualKey();
        const std::uint32_t group = layout->GroupGiving(keycode, keysym, modifiers);
        return layout->Read(keycode, keysym, group, modifiers, shift);
    }
    return FromQtKey(event, shift);
}

Qt::Key LatinShortcutKey(const QKeyEvent &event) {
    const int key = event.key();
    // Qt gives Ctrl with a letter key the Latin letter of another group when the layout has
    // one; only a layout without any Latin group leaves the letter of its own alphabet.
    if (!event.modifiers().testFlag(Qt::ControlModifier) || event.nativeScanCode() == 0
        || key < 0x100 || key >= Qt::Key_Escape || !KeycodesOfXkb())
        return Qt::Key_unknown;
    const std::uint16_t code = VirtualKeyOf({event.nativeScanCode(), 0, 0, 0}, GroupScript::Other);
    if (code < 'A' || code > 'Z')
        return Qt::Key_unknown;
    return static_cast<Qt::Key>(Qt::Key_A + (code - 'A'));
}

} // namespace calc
