// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows virtual-key codes by which the key handler names physical keys, in decimal.
#pragma once

#include <cstdint>

namespace calc {

// A code names a physical key whatever character the keyboard layout puts on it; the window
// layer translates its toolkit's key events into these codes. None is no key at all.
enum class VirtualKey : std::uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Esc = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Digit0 = 48, // the main digit row
    Digit1 = 49,
    Digit2 = 50,
    Digit3 = 51,
    Digit4 = 52,
    Digit5 = 53,
    Digit6 = 54,
    Digit7 = 55,
    Digit8 = 56,
    Digit9 = 57,
    A = 65,
    B = 66,
    C = 67,
    D = 68,
    E = 69,
    F = 70,
    G = 71,
    H = 72,
    I = 73,
    J = 74,
    K = 75,
    L = 76,
    M = 77,
    N = 78,
    O = 79,
    P = 80,
    Q = 81,
    R = 82,
    S = 83,
    T = 84,
    U = 85,
    V = 86,
    W = 87,
    X = 88,
    Y = 89,
    Z = 90,
    Num0 = 96, // the numeric pad with Num Lock on
    Num1 = 97,
    Num2 = 98,
    Num3 = 99,
    Num4 = 100,
    Num5 = 101,
    Num6 = 102,
    Num7 = 103,
    Num8 = 104,
    Num9 = 105,
    NumMultiply = 106,
    NumAdd = 107,
    NumSeparator = 108,
    NumSubtract = 109,
    NumDecimal = 110,
    NumDivide = 111,
    Equal = 187, // the main "=" key, which carries "+" on a US layout
    Comma = 188,
    Minus = 189,  // the main "-" key
    Period = 190, // the main "." key
    Slash = 191,  // the main "/" key
};

constexpr std::uint16_t KeyCode(VirtualKey key) {
    return static_cast<std::uint16_t>(key);
}

} // namespace calc
