// SPDX-License-Identifier: GPL-3.0-or-later
// Physical keys to virtual-key codes under the active layout: the places of a US keyboard, the
// key symbols of the numeric pad and the characters that name the punctuation codes.
#include "keyboard/layout_keys.h"

#include <cstring>

#include "keyboard/virtual_keys.h"

namespace calc {

namespace {

struct KeyPlace {
    std::uint32_t keycode;
    VirtualKey code;
};

// clang-format off
// The digit row keeps its codes on every layout, AZERTY's included.
constexpr KeyPlace DigitRow[] = {
    {10, VirtualKey::Digit1}, {11, VirtualKey::Digit2}, {12, VirtualKey::Digit3},
    {13, VirtualKey::Digit4}, {14, VirtualKey::Digit5}, {15, VirtualKey::Digit6},
    {16, VirtualKey::Digit7}, {17, VirtualKey::Digit8}, {18, VirtualKey::Digit9},
    {19, VirtualKey::Digit0},
};

// The letter keys of a US keyboard, for keys that carry no Latin letter.
constexpr KeyPlace UsLetters[] = {
    {24, VirtualKey::Q}, {25, VirtualKey::W}, {26, VirtualKey::E}, {27, VirtualKey::R},
    {28, VirtualKey::T}, {29, VirtualKey::Y}, {30, VirtualKey::U}, {31, VirtualKey::I},
    {32, VirtualKey::O}, {33, VirtualKey::P}, {38, VirtualKey::A}, {39, VirtualKey::S},
    {40, VirtualKey::D}, {41, VirtualKey::F}, {42, VirtualKey::G}, {43, VirtualKey::H},
    {44, VirtualKey::J}, {45, VirtualKey::K}, {46, VirtualKey::L}, {52, VirtualKey::Z},
    {53, VirtualKey::X}, {54, VirtualKey::C}, {55, VirtualKey::V}, {56, VirtualKey::B},
    {57, VirtualKey::N}, {58, VirtualKey::M},
};

// The punctuation keys of a US keyboard, for groups of other alphabets.
constexpr KeyPlace UsPunctuation[] = {
    {20, VirtualKey::Minus}, {21, VirtualKey::Equal}, {59, VirtualKey::Comma},
    {60, VirtualKey::Period}, {61, VirtualKey::Slash},
};
// clang-format on

struct SymbolCode {
    std::uint32_t keysym;
    VirtualKey code;
};

// clang-format off
// The keys named by what they give: with Num Lock off the numeric pad gives arrows and the
// like, which are no keys of the handler, just as on a keyboard with Num Lock off elsewhere.
constexpr SymbolCode SymbolKeys[] = {
    {0xFFB0, VirtualKey::Num0}, {0xFFB1, VirtualKey::Num1}, {0xFFB2, VirtualKey::Num2},
    {0xFFB3, VirtualKey::Num3}, {0xFFB4, VirtualKey::Num4}, {0xFFB5, VirtualKey::Num5},
    {0xFFB6, VirtualKey::Num6}, {0xFFB7, VirtualKey::Num7}, {0xFFB8, VirtualKey::Num8},
    {0xFFB9, VirtualKey::Num9},
    {0xFFAA, VirtualKey::NumMultiply}, // KP_Multiply
    {0xFFAB, VirtualKey::NumAdd},      // KP_Add
    {0xFFAD, VirtualKey::NumSubtract}, // KP_Subtract
    {0xFFAE, VirtualKey::NumDecimal},  // KP_Decimal
    {0xFFAC, VirtualKey::NumDecimal},  // KP_Separator, the decimal key of the German layout
    {0xFFAF, VirtualKey::NumDivide},   // KP_Divide
    {0xFF8D, VirtualKey::Enter},       // KP_Enter
    {0xFF0D, VirtualKey::Enter},       // Return
    {0xFF1B, VirtualKey::Esc},         // Escape
    {0xFF08, VirtualKey::Backspace},   // BackSpace
    {0xFF9F, VirtualKey::Delete},      // KP_Delete
    {0xFFFF, VirtualKey::Delete},      // Delete
};

// The characters that give a key its punctuation code, whichever key carries them.
constexpr SymbolCode PunctuationCharacters[] = {
    {'-', VirtualKey::Minus}, {'=', VirtualKey::Equal}, {'+', VirtualKey::Equal},
    {',', VirtualKey::Comma}, {'.', VirtualKey::Period}, {'/', VirtualKey::Slash},
};
// clang-format on

struct SymbolWithShift {
    std::uint32_t keysym;
    VirtualKey code;
    bool shift;
};

// clang-format off
// The characters of the key table by the keys that give them on a US keyboard; "*" and "/"
// by the numeric pad's keys, the only ones that multiply and divide.
constexpr SymbolWithShift TableCharacters[] = {
    {'0', VirtualKey::Digit0, false}, {'1', VirtualKey::Digit1, false},
    {'2', VirtualKey::Digit2, false}, {'3', VirtualKey::Digit3, false},
    {'4', VirtualKey::Digit4, false}, {'5', VirtualKey::Digit5, false},
    {'6', VirtualKey::Digit6, false}, {'7', VirtualKey::Digit7, false},
    {'8', VirtualKey::Digit8, false}, {'9', VirtualKey::Digit9, false},
    {'+', VirtualKey::Equal, true},   {'-', VirtualKey::Minus, false},
    {'*', VirtualKey::NumMultiply, false}, {'/', VirtualKey::NumDivide, false},
    {'.', VirtualKey::Period, false}, {'^', VirtualKey::Digit6, true},
    {'(', VirtualKey::Digit9, true},  {')', VirtualKey::Digit0, true},
    {'$', VirtualKey::Digit4, true},  {'%', VirtualKey::Digit5, true},
};

// The key names of the places read by place, as the keyboards' own key codes name them.
struct PlaceName {
    std::uint32_t keycode;
    const char *name;
};
constexpr PlaceName PlaceNames[] = {
    {10, "AE01"}, {11, "AE02"}, {12, "AE03"}, {13, "AE04"}, {14, "AE05"}, {15, "AE06"},
    {16, "AE07"}, {17, "AE08"}, {18, "AE09"}, {19, "AE10"}, {20, "AE11"}, {21, "AE12"},
    {24, "AD01"}, {25, "AD02"}, {26, "AD03"}, {27, "AD04"}, {28, "AD05"}, {29, "AD06"},
    {30, "AD07"}, {31, "AD08"}, {32, "AD09"}, {33, "AD10"}, {34, "AD11"}, {35, "AD12"},
    {38, "AC01"}, {39, "AC02"}, {40, "AC03"}, {41, "AC04"}, {42, "AC05"}, {43, "AC06"},
    {44, "AC07"}, {45, "AC08"}, {46, "AC09"}, {47, "AC10"}, {48, "AC11"}, {49, "TLDE"},
    {51, "BKSL"}, {52, "AB01"}, {53, "AB02"}, {54, "AB03"}, {55, "AB04"}, {56, "AB05"},
    {57, "AB06"}, {58, "AB07"}, {59, "AB08"}, {60, "AB09"}, {61, "AB10"}, {94, "LSGT"},
};
// clang-format on

template<typename Row, std::size_t N>
VirtualKey Find(const Row (&rows)[N], std::uint32_t value, auto Row::*column) {
    for (const Row &row : rows) {
        if (row.*column == value)
            return row.code;
    }
    return VirtualKey::None;
}

VirtualKey LatinLetter(std::uint32_t keysym) {
    if (keysym >= 'a' && keysym <= 'z')
        return static_cast<VirtualKey>(keysym - 'a' + 'A');
    if (keysym >= 'A' && keysym <= 'Z')
        return static_cast<VirtualKey>(keysym);
    return VirtualKey::None;
}

} // namespace

GroupScript ScriptOfGroup(const std::function<std::uint32_t(std::uint32_t keycode)> &level1At) {
    int latin = 0;
    for (const KeyPlace &place : UsLetters) {
        if (LatinLetter(level1At(place.keycode)) != VirtualKey::None)
            ++latin;
    }
    return 2 * latin > int(std::size(UsLetters)) ? GroupScript::Latin : GroupScript::Other;
}

SymbolReading VirtualKeyOfSymbol(std::uint32_t keysym) {
    for (const SymbolWithShift &row : TableCharacters) {
        if (row.keysym == keysym)
            return {KeyCode(row.code), row.shift};
    }
    VirtualKey code = Find(SymbolKeys, keysym, &SymbolCode::keysym);
    if (code == VirtualKey::None)
        code = LatinLetter(keysym);
    return {KeyCode(code), false};
}

bool IsKeyPlace(std::uint32_t keycode) {
    for (const PlaceName &place : PlaceNames) {
        if (place.keycode == keycode)
            return true;
    }
    return false;
}

bool IsPhysicalKeyName(std::uint32_t keycode, const char *name) {
    for (const PlaceName &place : PlaceNames) {
        if (place.keycode == keycode)
            return name != nullptr && std::strcmp(name, place.name) == 0;
    }
    return true;
}

std::uint16_t VirtualKeyOf(const LayoutKey &key, GroupScript script) {
    VirtualKey code = Find(DigitRow, key.keycode, &KeyPlace::keycode);
    if (code == VirtualKey::None)
        code = Find(SymbolKeys, key.keysym, &SymbolCode::keysym);
    if (code == VirtualKey::None)
        code = LatinLetter(key.level1);
    if (code == VirtualKey::None && script == GroupScript::Latin) {
        code = Find(PunctuationCharacters, key.level1, &SymbolCode::keysym);
        if (code == VirtualKey::None)
            code = Find(PunctuationCharacters, key.level2, &SymbolCode::keysym);
    }
    if (code == VirtualKey::None)
        code = Find(UsLetters, key.keycode, &KeyPlace::keycode);
    if (code == VirtualKey::None && script == GroupScript::Other)
        code = Find(UsPunctuation, key.keycode, &KeyPlace::keycode);
    return KeyCode(code);
}

} // namespace calc
