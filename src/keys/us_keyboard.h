// SPDX-License-Identifier: GPL-3.0-or-later
// The named keys of a US keyboard with Num Lock on, as the driver, the tests and the benchmarks
// send them and as the window reads Qt's keys where no native code says more: Qt's key and
// text without and with Shift, and the virtual-key code of the physical key.
#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

#include <iterator>

#include "keyboard/virtual_keys.h"

namespace calc {

// Esc closes the window, Tab moves the focus and the caret keys belong to the edit box: a
// sequence that must stay on the input line leaves them out.
enum class KeyReach { Line, WindowOrEditBox };

struct UsKey {
    const char *name; // as the driver's key actions name it
    Qt::Key key;
    const char *text;
    Qt::Key shiftedKey; // Key_unknown: Shift does not change Qt's key
    const char *shiftedText;
    bool keypad;
    VirtualKey code;
    KeyReach reach;
};

// clang-format off
inline constexpr UsKey UsKeys[] = {
    {"0", Qt::Key_0, "0", Qt::Key_ParenRight, ")", false, VirtualKey::Digit0, KeyReach::Line},
    {"1", Qt::Key_1, "1", Qt::Key_Exclam, "!", false, VirtualKey::Digit1, KeyReach::Line},
    {"2", Qt::Key_2, "2", Qt::Key_At, "@", false, VirtualKey::Digit2, KeyReach::Line},
    {"3", Qt::Key_3, "3", Qt::Key_NumberSign, "#", false, VirtualKey::Digit3, KeyReach::Line},
    {"4", Qt::Key_4, "4", Qt::Key_Dollar, "$", false, VirtualKey::Digit4, KeyReach::Line},
    {"5", Qt::Key_5, "5", Qt::Key_Percent, "%", false, VirtualKey::Digit5, KeyReach::Line},
    {"6", Qt::Key_6, "6", Qt::Key_AsciiCircum, "^", false, VirtualKey::Digit6, KeyReach::Line},
    {"7", Qt::Key_7, "7", Qt::Key_Ampersand, "&", false, VirtualKey::Digit7, KeyReach::Line},
    {"8", Qt::Key_8, "8", Qt::Key_Asterisk, "*", false, VirtualKey::Digit8, KeyReach::Line},
    {"9", Qt::Key_9, "9", Qt::Key_ParenLeft, "(", false, VirtualKey::Digit9, KeyReach::Line},
    {"Num0", Qt::Key_0, "0", Qt::Key_unknown, "0", true, VirtualKey::Num0, KeyReach::Line},
    {"Num1", Qt::Key_1, "1", Qt::Key_unknown, "1", true, VirtualKey::Num1, KeyReach::Line},
    {"Num2", Qt::Key_2, "2", Qt::Key_unknown, "2", true, VirtualKey::Num2, KeyReach::Line},
    {"Num3", Qt::Key_3, "3", Qt::Key_unknown, "3", true, VirtualKey::Num3, KeyReach::Line},
    {"Num4", Qt::Key_4, "4", Qt::Key_unknown, "4", true, VirtualKey::Num4, KeyReach::Line},
    {"Num5", Qt::Key_5, "5", Qt::Key_unknown, "5", true, VirtualKey::Num5, KeyReach::Line},
    {"Num6", Qt::Key_6, "6", Qt::Key_unknown, "6", true, VirtualKey::Num6, KeyReach::Line},
    {"Num7", Qt::Key_7, "7", Qt::Key_unknown, "7", true, VirtualKey::Num7, KeyReach::Line},
    {"Num8", Qt::Key_8, "8", Qt::Key_unknown, "8", true, VirtualKey::Num8, KeyReach::Line},
    {"Num9", Qt::Key_9, "9", Qt::Key_unknown, "9", true, VirtualKey::Num9, KeyReach::Line},
    {"NumMultiply", Qt::Key_Asterisk, "*", Qt::Key_unknown, "*", true, VirtualKey::NumMultiply, KeyReach::Line},
    {"NumAdd", Qt::Key_Plus, "+", Qt::Key_unknown, "+", true, VirtualKey::NumAdd, KeyReach::Line},
    {"NumSubtract", Qt::Key_Minus, "-", Qt::Key_unknown, "-", true, VirtualKey::NumSubtract, KeyReach::Line},
    {"NumDecimal", Qt::Key_Period, ".", Qt::Key_unknown, ".", true, VirtualKey::NumDecimal, KeyReach::Line},
    {"NumDivide", Qt::Key_Slash, "/", Qt::Key_unknown, "/", true, VirtualKey::NumDivide, KeyReach::Line},
    {"Minus", Qt::Key_Minus, "-", Qt::Key_Underscore, "_", false, VirtualKey::Minus, KeyReach::Line},
    {"Equal", Qt::Key_Equal, "=", Qt::Key_Plus, "+", false, VirtualKey::Equal, KeyReach::Line},
    {"Period", Qt::Key_Period, ".", Qt::Key_Greater, ">", false, VirtualKey::Period, KeyReach::Line},
    {"Comma", Qt::Key_Comma, ",", Qt::Key_Less, "<", false, VirtualKey::Comma, KeyReach::Line},
    {"Slash", Qt::Key_Slash, "/", Qt::Key_Question, "?", false, VirtualKey::Slash, KeyReach::Line},
    {"A", Qt::Key_A, "a", Qt::Key_unknown, "A", false, VirtualKey::A, KeyReach::Line},
    {"B", Qt::Key_B, "b", Qt::Key_unknown, "B", false, VirtualKey::B, KeyReach::Line},
    {"C", Qt::Key_C, "c", Qt::Key_unknown, "C", false, VirtualKey::C, KeyReach::Line},
    {"D", Qt::Key_D, "d", Qt::Key_unknown, "D", false, VirtualKey::D, KeyReach::Line},
    {"E", Qt::Key_E, "e", Qt::Key_unknown, "E", false, VirtualKey::E, KeyReach::Line},
    {"F", Qt::Key_F, "f", Qt::Key_unknown, "F", false, VirtualKey::F, KeyReach::Line},
    {"G", Qt::Key_G, "g", Qt::Key_unknown, "G", false, VirtualKey::G, KeyReach::Line},
    {"H", Qt::Key_H, "h", Qt::Key_unknown, "H", false, VirtualKey::H, KeyReach::Line},
    {"I", Qt::Key_I, "i", Qt::Key_unknown, "I", false, VirtualKey::I, KeyReach::Line},
    {"J", Qt::Key_J, "j", Qt::Key_unknown, "J", false, VirtualKey::J, KeyReach::Line},
    {"K", Qt::Key_K, "k", Qt::Key_unknown, "K", false, VirtualKey::K, KeyReach::Line},
    {"L", Qt::Key_L, "l", Qt::Key_unknown, "L", false, VirtualKey::L, KeyReach::Line},
    {"M", Qt::Key_M, "m", Qt::Key_unknown, "M", false, VirtualKey::M, KeyReach::Line},
    {"N", Qt::Key_N, "n", Qt::Key_unknown, "N", false, VirtualKey::N, KeyReach::Line},
    {"O", Qt::Key_O, "o", Qt::Key_unknown, "O", false, VirtualKey::O, KeyReach::Line},
    {"P", Qt::Key_P, "p", Qt::Key_unknown, "P", false, VirtualKey::P, KeyReach::Line},
    {"Q", Qt::Key_Q, "q", Qt::Key_unknown, "Q", false, VirtualKey::Q, KeyReach::Line},
    {"R", Qt::Key_R, "r", Qt::Key_unknown, "R", false, VirtualKey::R, KeyReach::Line},
    {"S", Qt::Key_S, "s", Qt::Key_unknown, "S", false, VirtualKey::S, KeyReach::Line},
    {"T", Qt::Key_T, "t", Qt::Key_unknown, "T", false, VirtualKey::T, KeyReach::Line},
    {"U", Qt::Key_U, "u", Qt::Key_unknown, "U", false, VirtualKey::U, KeyReach::Line},
    {"V", Qt::Key_V, "v", Qt::Key_unknown, "V", false, VirtualKey::V, KeyReach::Line},
    {"W", Qt::Key_W, "w", Qt::Key_unknown, "W", false, VirtualKey::W, KeyReach::Line},
    {"X", Qt::Key_X, "x", Qt::Key_unknown, "X", false, VirtualKey::X, KeyReach::Line},
    {"Y", Qt::Key_Y, "y", Qt::Key_unknown, "Y", false, VirtualKey::Y, KeyReach::Line},
    {"Z", Qt::Key_Z, "z", Qt::Key_unknown, "Z", false, VirtualKey::Z, KeyReach::Line},
    {"Enter", Qt::Key_Return, "\r", Qt::Key_unknown, "\r", false, VirtualKey::Enter, KeyReach::Line},
    {"Backspace", Qt::Key_Backspace, "\b", Qt::Key_unknown, "\b", false, VirtualKey::Backspace, KeyReach::Line},
    {"Delete", Qt::Key_Delete, "\x7f", Qt::Key_unknown, "\x7f", false, VirtualKey::Delete, KeyReach::Line},
    {"Space", Qt::Key_Space, " ", Qt::Key_unknown, " ", false, VirtualKey::Space, KeyReach::Line},
    {"Esc", Qt::Key_Escape, "\x1b", Qt::Key_unknown, "\x1b", false, VirtualKey::Esc, KeyReach::WindowOrEditBox},
    {"Tab", Qt::Key_Tab, "\t", Qt::Key_Backtab, "\t", false, VirtualKey::Tab, KeyReach::WindowOrEditBox},
    {"Left", Qt::Key_Left, "", Qt::Key_unknown, "", false, VirtualKey::Left, KeyReach::WindowOrEditBox},
    {"Right", Qt::Key_Right, "", Qt::Key_unknown, "", false, VirtualKey::Right, KeyReach::WindowOrEditBox},
    {"Up", Qt::Key_Up, "", Qt::Key_unknown, "", false, VirtualKey::Up, KeyReach::WindowOrEditBox},
    {"Down", Qt::Key_Down, "", Qt::Key_unknown, "", false, VirtualKey::Down, KeyReach::WindowOrEditBox},
    {"Home", Qt::Key_Home, "", Qt::Key_unknown, "", false, VirtualKey::Home, KeyReach::WindowOrEditBox},
    {"End", Qt::Key_End, "", Qt::Key_unknown, "", false, VirtualKey::End, KeyReach::WindowOrEditBox},
};
// clang-format on

// The keys that stay on the input line come first, so that they can be taken as a prefix.
constexpr int CountLineKeys() {
    int count = 0;
    while (count < int(std::size(UsKeys)) && UsKeys[count].reach == KeyReach::Line)
        ++count;
    for (int i = count; i < int(std::size(UsKeys)); ++i) {
        if (UsKeys[i].reach == KeyReach::Line)
            return -1;
    }
    return count;
}
inline constexpr int LineKeyCount = CountLineKeys();
static_assert(LineKeyCount > 0);

// The key of that name, or none.
const UsKey *FindUsKey(QStringView name);
// The key with that virtual-key code, or none.
const UsKey *FindUsKey(VirtualKey code);

// A key event as the keyboard sends it with the modifiers held.
struct UsKeyEvent {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers; // the numeric pad's keys add the keypad flag
};
UsKeyEvent MakeUsKeyEvent(const UsKey &key, Qt::KeyboardModifiers modifiers);

} // namespace calc
