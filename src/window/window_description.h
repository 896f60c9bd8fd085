// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed description: one row per control, in the window's declaration order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "editing/line_controls.h"

namespace calc {

enum class ControlKind { Edit, Button };

enum class Glyph {
    None,
    XSquared,
    XCubed,
    XToThePowerY,
    SquareRoot,
    CubeRoot,
    Pi,
    LeftArrow,
    RightArrow,
};

enum class Typeface { SansSerif, Serif };

// Font colours: the system's window-text colour or a fixed RGB value.
struct FontColour {
    bool windowText;
    std::uint32_t rgb;
};
inline constexpr FontColour clWindowText{true, 0x000000};
inline constexpr FontColour clRed{false, 0xFF0000};
inline constexpr FontColour clPurple{false, 0x800080};
inline constexpr FontColour clGreen{false, 0x008000};
inline constexpr FontColour clNavy{false, 0x000080};
inline constexpr FontColour clBlack{false, 0x000000};

// Tag 0 of "=" is never consulted: it has a handler of its own.
inline constexpr int NoTag = 0;

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    int tag;
    std::string_view face; // UTF-8 caption; empty for a glyph
    Glyph glyph;
    int left, top, width, height;
    FontColour colour;
    Typeface typeface;
    int pixelSize;
    bool enabledAtStart;
};

inline constexpr int WindowLeft = 306;
inline constexpr int WindowTop = 192;
inline constexpr int ClientWidth = 329;
inline constexpr int ClientHeight = 280;
inline constexpr int WindowFontPixels = 11;

namespace description {
using enum ControlKind;
using enum Glyph;
using enum Typeface;

// The arrows of Last and Next are the symbol font's characters 0xEF and 0xF0: white arrows to
// the left and to the right.
// clang-format off
inline constexpr std::array<ControlRow, 59> Controls{{
    // name            kind    tag face         glyph         left top  w    h   colour        typeface   px  enabled
    {"Edit1",          Edit,   0,  "",          None,         10,  10,  311, 21, clWindowText, SansSerif, 11, true},
    {"one",            Button, 1,  "1",         None,         10,  156, 25,  25, clRed,        SansSerif, 11, true},
    {"two",            Button, 2,  "2",         None,         40,  156, 25,  25, clRed,        SansSerif, 11, true},
    {"three",          Button, 3,  "3",         None,         70,  156, 25,  25, clRed,        SansSerif, 11, true},
    {"four",           Button, 4,  "4",         None,         10,  126, 25,  25, clRed,        SansSerif, 11, true},
    {"five",           Button, 5,  "5",         None,         40,  126, 25,  25, clRed,        SansSerif, 11, true},
    {"seven",          Button, 7,  "7",         None,         10,  96,  25,  25, clRed,        SansSerif, 11, true},
    {"eight",          Button, 8,  "8",         None,         40,  96,  25,  25, clRed,        SansSerif, 11, true},
    {"nine",           Button, 9,  "9",         None,         70,  96,  25,  25, clRed,        SansSerif, 11, true},
    {"zero",           Button, 10, "0",         None,         40,  186, 25,  25, clRed,        SansSerif, 11, true},
    {"tochka",         Button, 11, ".",         None,         70,  186, 25,  25, clRed,        SansSerif, 11, true},
    {"BackSpase",      Button, 12, "Back",      None,         100, 126, 43,  25, clPurple,     Serif,     11, true},
    {"Delete1",        Button, 13, "Del",       None,         144, 126, 43,  25, clPurple,     Serif,     11, true},
    {"plus",           Button, 14, "+",         None,         100, 156, 25,  25, clWindowText, SansSerif, 11, true},
    {"minus",          Button, 15, "-",         None,         100, 186, 25,  25, clWindowText, SansSerif, 11, true},
    {"mnog",           Button, 16, "*",         None,         100, 216, 25,  25, clWindowText, SansSerif, 11, true},
    {"wzero",          Button, 0,  "00",        None,         10,  186, 25,  25, clRed,        SansSerif, 11, true},
    {"dil",            Button, 26, "/",         None,         100, 246, 25,  25, clWindowText, SansSerif, 11, true},
    {"Enter",          Button, NoTag, "=",      None,         132, 246, 55,  25, clWindowText, SansSerif, 19, true},
    {"Last",           Button, 17, "\u21E6",    LeftArrow,    100, 96,  43,  25, clPurple,     SansSerif, 11, true},
    {"Next",           Button, 19, "\u21E8",    RightArrow,   143, 96,  43,  25, clPurple,     SansSerif, 11, true},
    {"Home",           Button, 20, "Home",      None,         100, 66,  43,  25, clPurple,     Serif,     11, true},
    {"End1",           Button, 21, "End",       None,         143, 66,  43,  25, clPurple,     Serif,     11, true},
    {"sin1",           Button, 22, "sin",       None,         200, 186, 27,  25, clGreen,      SansSerif, 11, true},
    {"cos1",           Button, 23, "cos",       None,         231, 186, 27,  25, clGreen,      SansSerif, 11, true},
    {"tg1",            Button, 24, "tg",        None,         262, 186, 27,  25, clGreen,      SansSerif, 11, true},
    {"Ctgx",           Button, 25, "ctg",       None,         293, 186, 27,  25, clGreen,      SansSerif, 11, true},
    {"modul",          Button, 27, "|x|",       None,         232, 246, 25,  25, clBlack,      SansSerif, 11, true},
    {"onetox",         Button, 28, "1/x",       None,         262, 246, 25,  25, clBlack,      SansSerif, 11, true},
    {"xstep2",         Button, 30, "",          XSquared,     200, 216, 27,  25, clBlack,      SansSerif, 11, true},
    {"clear1",         Button, 29, "Clear1",    None,         10,  66,  43,  25, clPurple,     Serif,     11, true},
    {"A",              Button, 33, "A",         None,         10,  246, 25,  25, clRed,        SansSerif, 11, false},
    {"B",              Button, 34, "B",         None,         40,  246, 25,  25, clRed,        SansSerif, 11, false},
    {"C",              Button, 35, "C",         None,         70,  246, 25,  25, clRed,        SansSerif, 11, false},
    {"D",              Button, 36, "D",         None,         10,  216, 25,  25, clRed,        SansSerif, 11, false},
    {"E",              Button, 37, "E",         None,         40,  216, 25,  25, clRed,        SansSerif, 11, false},
    {"F",              Button, 38, "F",         None,         70,  216, 25,  25, clRed,        SansSerif, 11, false},
    {"hex",            Button, 32, "Hex",       None,         162, 156, 25,  25, clNavy,       SansSerif, 11, true},
    {"six",            Button, 6,  "6",         None,         70,  126, 25,  25, clRed,        SansSerif, 11, true},
    {"SpeedButton1",   Button, 39, "",          SquareRoot,   262, 216, 27,  25, clBlack,      SansSerif, 11, true},
    {"ln1",            Button, 40, "ln",        None,         132, 186, 25,  25, clGreen,      SansSerif, 11, true},
    {"Edit2",          Edit,   0,  "",          None,         10,  36,  311, 21, clWindowText, SansSerif, 11, true},
    {"SpeedButton2",   Button, 41, "Clear2",    None,         52,  66,  43,  25, clPurple,     Serif,     11, true},
    {"SpeedButton3",   Button, 42, "arcsin",    None,         200, 66,  60,  25, clGreen,      SansSerif, 11, true},
    {"SpeedButton4",   Button, 43, "",          Pi,           162, 216, 25,  25, clWindowText, SansSerif, 11, true},
    {"SpeedButton5",   Button, 44, "arccos",    None,         260, 66,  60,  25, clGreen,      SansSerif, 11, true},
    {"SpeedButton6",   Button, 48, "sec",       None,         260, 126, 60,  25, clGreen,      SansSerif, 11, true},
    {"SpeedButton7",   Button, 45, "arctg",     None,         200, 96,  60,  25, clGreen,      SansSerif, 11, true},
    {"SpeedButton8",   Button, 46, "arcctg",    None,         260, 96,  60,  25, clGreen,      SansSerif, 11, true},
    {"SpeedButton9",   Button, 47, "cosec",     None,         200, 126, 60,  25, clGreen,      SansSerif, 11, true},
    {"SpeedButton10",  Button, 31, "",          XToThePowerY, 200, 246, 27,  25, clBlack,      SansSerif, 11, true},
    {"SpeedButton11",  Button, 49, "",          XCubed,       231, 216, 27,  25, clBlack,      SansSerif, 11, true},
    {"SpeedButton12",  Button, 51, "e",         None,         132, 216, 25,  25, clWindowText, SansSerif, 11, true},
    {"SpeedButton13",  Button, 50, "",          CubeRoot,     293, 216, 27,  25, clBlack,      SansSerif, 11, true},
    {"SpeedButton14",  Button, 52, "lg",        None,         162, 186, 25,  25, clGreen,      SansSerif, 11, true},
    {"bin",            Button, 53, "Bin",       None,         132, 156, 25,  25, clNavy,       SansSerif, 11, true},
    {"SpeedButton16",  Button, 54, "arccosec",  None,         200, 156, 60,  25, clGreen,      SansSerif, 11, true},
    {"SpeedButton17",  Button, 55, "arcsec",    None,         260, 156, 60,  25, clGreen,      SansSerif, 11, true},
    {"Dugi",           Button, 56, "(  )",      None,         293, 246, 25,  25, clWindowText, SansSerif, 11, true},
}};
// clang-format on
} // namespace description
using description::Controls;

constexpr int CountKind(ControlKind kind) {
    int n = 0;
    for (const auto &row : Controls)
        n += row.kind == kind;
    return n;
}
static_assert(CountKind(ControlKind::Button) == 57 && CountKind(ControlKind::Edit) == 2);

// Every command tag but the unused one belongs to exactly one keypad button ("=" aside), and
// each button of a key group starts as its group does.
constexpr bool EveryTagOnce() {
    for (int tag = 0; tag < TagCount; ++tag) {
        int n = 0;
        for (const auto &row : Controls)
            n += row.kind == ControlKind::Button && row.name != "Enter" && row.tag == tag;
        if (n != (IsButtonTag(tag) ? 1 : 0))
            return false;
    }
    return true;
}
static_assert(EveryTagOnce());

constexpr bool GroupsStartAsTheirKeys() {
    for (const auto &row : Controls) {
        if (row.kind != ControlKind::Button || row.name == "Enter")
            continue;
        const auto group = GroupOfTag(row.tag);
        if (group && row.enabledAtStart != (*group == KeyGroup::UpperDigits))
            return false;
    }
    return true;
}
static_assert(GroupsStartAsTheirKeys(), "A to F start disabled, two to nine enabled");

} // namespace calc
