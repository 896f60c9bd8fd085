// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key events to virtual-key codes: by X key code and key symbol, by the native virtual key
// on Windows, or by Qt's key read on the US keyboard's table.
#include "app/key_translation.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "app/us_keyboard.h"
#include "keyboard/virtual_keys.h"

namespace calc {

namespace {

constexpr std::uint16_t VkBack = KeyCode(VirtualKey::Backspace);
constexpr std::uint16_t VkReturn = KeyCode(VirtualKey::Enter);
constexpr std::uint16_t VkEscape = KeyCode(VirtualKey::Esc);
constexpr std::uint16_t VkDelete = KeyCode(VirtualKey::Delete);
constexpr std::uint16_t VkNumpad0 = KeyCode(VirtualKey::Num0);
constexpr std::uint16_t VkMultiply = KeyCode(VirtualKey::NumMultiply);
constexpr std::uint16_t VkAdd = KeyCode(VirtualKey::NumAdd);
constexpr std::uint16_t VkSubtract = KeyCode(VirtualKey::NumSubtract);
constexpr std::uint16_t VkDecimal = KeyCode(VirtualKey::NumDecimal);
constexpr std::uint16_t VkDivide = KeyCode(VirtualKey::NumDivide);
constexpr std::uint16_t VkOemPlus = KeyCode(VirtualKey::Equal);
constexpr std::uint16_t VkOemComma = KeyCode(VirtualKey::Comma);
constexpr std::uint16_t VkOemMinus = KeyCode(VirtualKey::Minus);
constexpr std::uint16_t VkOemPeriod = KeyCode(VirtualKey::Period);
constexpr std::uint16_t VkOemSlash = KeyCode(VirtualKey::Slash);

// X key codes of the US keyboard's letter keys, for layouts whose letters are not Latin.
struct KeycodeLetter {
    quint32 keycode;
    char letter;
};
// clang-format off
constexpr KeycodeLetter UsLetterKeys[] = {
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'},
    {31, 'I'}, {32, 'O'}, {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'},
    {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'}, {52, 'Z'}, {53, 'X'},
    {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
};
// clang-format on

std::uint16_t FromX11(quint32 keycode, quint32 keysym) {
    // The main digit row and the "-", "=", "," ,"." and "/" keys by their place.
    if (keycode >= 10 && keycode <= 18)
        return static_cast<std::uint16_t>('1' + (keycode - 10));
    switch (keycode) {
    case 19: return '0';
    case 20: return VkOemMinus;
    case 21: return VkOemPlus;
    case 59: return VkOemComma;
    case 60: return VkOemPeriod;
    case 61: return VkOemSlash;
    default: break;
    }
    // The numeric pad by its key symbol: with Num Lock off its keys are arrows and the like.
    if (keysym >= 0xFFB0 && keysym <= 0xFFB9)
        return static_cast<std::uint16_t>(VkNumpad0 + (keysym - 0xFFB0));
    switch (keysym) {
    case 0xFFAA: return VkMultiply;
    case 0xFFAB: return VkAdd;
    case 0xFFAD: return VkSubtract;
    case 0xFFAE: // KP_Decimal
    case 0xFFAC: // KP_Separator, the decimal key of some layouts
        return VkDecimal;
    case 0xFFAF: return VkDivide;
    case 0xFF8D: // KP_Enter
    case 0xFF0D: return VkReturn;
    case 0xFF1B: return VkEscape;
    case 0xFF08: return VkBack;
    case 0xFF9F: // KP_Delete
    case 0xFFFF: return VkDelete;
    default: break;
    }
    if (keysym >= 'a' && keysym <= 'z')
        return static_cast<std::uint16_t>(keysym - 'a' + 'A');
    if (keysym >= 'A' && keysym <= 'Z')
        return static_cast<std::uint16_t>(keysym);
    for (const auto &key : UsLetterKeys) {
        if (key.keycode == keycode)
            return static_cast<std::uint16_t>(key.letter);
    }
    return 0;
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

} // namespace

TranslatedKey TranslateKey(const QKeyEvent &event) {
    ShiftState shift;
    shift.shiftHeld = event.modifiers().testFlag(Qt::ShiftModifier);
    shift.ctrlHeld = event.modifiers().testFlag(Qt::ControlModifier);
#ifdef Q_OS_WIN
    if (event.nativeVirtualKey() != 0)
        return {static_cast<std::uint16_t>(event.nativeVirtualKey()), shift};
#endif
    if (event.nativeScanCode() != 0 && QGuiApplication::platformName() == QLatin1String("xcb"))
        return {FromX11(event.nativeScanCode(), event.nativeVirtualKey()), shift};
    return FromQtKey(event, shift);
}

} // namespace calc
