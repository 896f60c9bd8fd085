// SPDX-License-Identifier: GPL-3.0-or-later
// The command tags of the keypad buttons, named once under the buttons' own names: the window's
// description and the keyboard's table name them from here.
#pragma once

namespace calc {

// The tags run from 0 to TagCount - 1; Unused alone has no button, and "=" has a handler of its
// own and no tag.
enum class CommandTag : int {
    wzero = 0,
    one = 1,
    two = 2,
    three = 3,
    four = 4,
    five = 5,
    six = 6,
    seven = 7,
    eight = 8,
    nine = 9,
    zero = 10,
    tochka = 11,
    BackSpase = 12,
    Delete1 = 13,
    plus = 14,
    minus = 15,
    mnog = 16,
    Last = 17,
    Unused = 18,
    Next = 19,
    Home = 20,
    End1 = 21,
    sin1 = 22,
    cos1 = 23,
    tg1 = 24,
    Ctgx = 25,
    dil = 26,
    modul = 27,
    onetox = 28,
    clear1 = 29,
    xstep2 = 30,
    SpeedButton10 = 31,
    hex = 32,
    A = 33,
    B = 34,
    C = 35,
    D = 36,
    E = 37,
    F = 38,
    SpeedButton1 = 39,
    ln1 = 40,
    SpeedButton2 = 41,
    SpeedButton3 = 42,
    SpeedButton4 = 43,
    SpeedButton5 = 44,
    SpeedButton7 = 45,
    SpeedButton8 = 46,
    SpeedButton9 = 47,
    SpeedButton6 = 48,
    SpeedButton11 = 49,
    SpeedButton13 = 50,
    SpeedButton12 = 51,
    SpeedButton14 = 52,
    bin = 53,
    SpeedButton16 = 54,
    SpeedButton17 = 55,
    Dugi = 56,
};

constexpr int TagOf(CommandTag tag) {
    return static_cast<int>(tag);
}

} // namespace calc
