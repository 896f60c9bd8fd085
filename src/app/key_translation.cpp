// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key events to virtual-key codes: by X key code and key symbol, by the native virtual key
// on Windows, or by Qt's key read as a US keyboard.
#include "app/key_translation.h"

#include <QGuiApplication>
#include <QKeyEvent>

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

struct QtKey {
    int key;
    std::uint16_t code;
    bool impliesShift; // the symbol a US keyboard makes only with Shift
};
constexpr QtKey UsKeys[] = {
    {Qt::Key_Exclam, '1', true},
    {Qt::Key_At, '2', true},
    {Qt::Key_NumberSign, '3', true},
    {Qt::Key_Dollar, '4', true},
    {Qt::Key_Percent, '5', true},
    {Qt::Key_AsciiCircum, '6', true},
    {Qt::Key_Ampersand, '7', true},
    {Qt::Key_Asterisk, '8', true},
    {Qt::Key_ParenLeft, '9', true},
    {Qt::Key_ParenRight, '0', true},
    {Qt::Key_Equal, VkOemPlus, false},
    {Qt::Key_Plus, VkOemPlus, true},
    {Qt::Key_Minus, VkOemMinus, false},
    {Qt::Key_Underscore, VkOemMinus, true},
    {Qt::Key_Period, VkOemPeriod, false},
    {Qt::Key_Greater, VkOemPeriod, true},
    {Qt::Key_Comma, VkOemComma, false},
    {Qt::Key_Less, VkOemComma, true},
    {Qt::Key_Slash, VkOemSlash, false},
    {Qt::Key_Question, VkOemSlash, true},
    {Qt::Key_Return, VkReturn, false},
    {Qt::Key_Enter, VkReturn, false},
    {Qt::Key_Escape, VkEscape, false},
    {Qt::Key_Backspace, VkBack, false},
    {Qt::Key_Delete, VkDelete, false},
};

struct QtPadKey {
    int key;
    std::uint16_t code;
};
constexpr QtPadKey PadKeys[] = {
    {Qt::Key_Asterisk, VkMultiply},
    {Qt::Key_Plus, VkAdd},
    {Qt::Key_Minus, VkSubtract},
    {Qt::Key_Period, VkDecimal},
    {Qt::Key_Comma, VkDecimal},
    {Qt::Key_Slash, VkDivide},
    {Qt::Key_Enter, VkReturn},
    {Qt::Key_Return, VkReturn},
    {Qt::Key_Delete, VkDelete},
};

TranslatedKey FromQtKey(const QKeyEvent &event, ShiftState shift) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return {static_cast<std::uint16_t>(VkNumpad0 + (key - Qt::Key_0)), shift};
        for (const auto &pad : PadKeys) {
            if (pad.key == key)
                return {pad.code, shift};
        }
        return {0, shift};
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return {static_cast<std::uint16_t>(key), shift};
    for (const auto &us : UsKeys) {
        if (us.key == key) {
            shift.shift = shift.shift || us.impliesShift;
            return {us.code, shift};
        }
    }
    return {0, shift};
}

} // namespace

TranslatedKey TranslateKey(const QKeyEvent &event) {
    ShiftState shift;
    shift.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    shift.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
#ifdef Q_OS_WIN
    if (event.nativeVirtualKey() != 0)
        return {static_cast<std::uint16_t>(event.nativeVirtualKey()), shift};
#endif
    if (event.nativeScanCode() != 0 && QGuiApplication::platformName() == QLatin1String("xcb"))
        return {FromX11(event.nativeScanCode(), event.nativeVirtualKey()), shift};
    return FromQtKey(event, shift);
}

} // namespace calc
