// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of key presses read through real keymaps that xkbcommon builds from layout names: the
// virtual-key code of each key under us, ua, de and fr, and under a second group.
#include "keys/xkb_layout.h"

#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon.h>

#include <map>
#include <memory>
#include <string>

#include "keyboard/virtual_keys.h"

namespace calc {
namespace {

using Vk = VirtualKey;

// Checks the layout code against keymaps compiled by xkbcommon itself, with tables of key presses
// and the readings expected from them. LayoutNamed compiles keymaps from layout names and keeps
// them, while VirtualKeyboardLayout compiles one from text. The tests walk the tables and cover
// three steps: a key code to a virtual key, a symbol back to its group, and the full reading that
// uses that group. The masks here are the modifier bits passed to all three.
constexpr std::uint32_t Shift = 0x1;
// The real modifiers take bits in the order Shift, Lock, Control, Mod1, Mod2, so Control is 1 << 2
// = 0x4 and Mod2 is 1 << 4 = 0x10.
constexpr std::uint32_t Ctrl = 0x4;
constexpr std::uint32_t NumLock = 0x10; // Mod2 in every keymap that xkeyboard-config builds

// Takes the names as a plain pointer: with a string parameter, a caller's temporary string would
// make compilers warn that the returned reference may dangle, which it never does (the layouts
// live to the end of the program).
const XkbLayout &LayoutNamed(const char *layouts) {
    // Compiling a keymap is slow next to a lookup, so each distinct name string is compiled once
    // and shared by the rows and tests that ask for it. Entries are not removed, which keeps the
    // returned references valid.
    static std::map<std::string, std::unique_ptr<XkbLayout>> built;
    // The lookup inserts an empty pointer for a new name. Binding it by reference lets the block
    // below fill the map's own entry.
    auto &layout = built[layouts];
    if (!layout) {
        // Without this flag the XKB_DEFAULT_* variables of the machine running the tests could
        // change the names that the keymap is built from.
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        // The evdev rules fix the key codes used in the tables: the kernel's code plus 8, so the
        // "1" key, 2 in the kernel, is 10 here.
        const xkb_rule_names names{"evdev", "pc105", layouts, "", ""};
        xkb_keymap *keymap
            = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        // An ASSERT cannot stand here, because it returns without a value and this function must
        // return a reference.
        EXPECT_NE(keymap, nullptr) << layouts;
        layout = std::make_unique<XkbLayout>(keymap);
        // Gives up the references taken in this block. The layout is read long afterwards, so it
        // must not depend on this one to keep the keymap alive.
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }
    return *layout;
}

// One key press and the virtual key it must read as. The text in why is printed when the row
// fails.
struct Row {
    const char *layouts;
    // Counted from 0 in the order of the names: in "us,ua" group 1 is ua. A number past the end
    // wraps, so group 3 of the two in "us,de" is 3 mod 2 = 1, which is de.
    std::uint32_t group;
    std::uint32_t keycode; // X key code
    std::uint32_t modifiers;
    // Vk::None is a real expectation here: the key must give no virtual key at all, as "[" on us.
    Vk expected;
    const char *why;
};

// clang-format off
constexpr Row Rows[] = {
    {"us", 0, 10, 0, Vk::Digit1, "the digit row"},
    {"us", 0, 19, Shift, Vk::Digit0, "Shift+0 is still the 0 key"},
    {"us", 0, 20, 0, Vk::Minus, "\"-\""},
    {"us", 0, 21, Shift, Vk::Equal, "\"=\" with Shift"},
    {"us", 0, 59, 0, Vk::Comma, "\",\""},
    {"us", 0, 60, 0, Vk::Period, "\".\""},
    {"us", 0, 61, 0, Vk::Slash, "\"/\""},
    {"us", 0, 34, 0, Vk::None, "\"[\" is no key of the handler"},
    {"us", 0, 54, Ctrl, Vk::C, "Ctrl+C"},
    {"us", 0, 87, NumLock, Vk::Num1, "the pad's 1 with Num Lock on"},
    {"us", 0, 87, 0, Vk::None, "the pad's 1 with Num Lock off is End"},
    {"us", 0, 91, NumLock, Vk::NumDecimal, "the pad's decimal point"},
    {"us", 0, 106, 0, Vk::NumDivide, "the pad's \"/\""},
    {"us", 0, 104, 0, Vk::Enter, "the pad's Enter"},
    {"us", 0, 36, 0, Vk::Enter, "Enter"},
    {"us", 0, 9, 0, Vk::Esc, "Esc"},
    {"us", 0, 22, 0, Vk::Backspace, "Backspace"},
    {"us", 0, 119, 0, Vk::Delete, "Delete"},

    {"ua", 0, 39, 0, Vk::S, "Cyrillic letters by their US places"},
    {"ua", 0, 54, Ctrl, Vk::C, "Ctrl with the key at the US C"},
    {"ua", 0, 60, 0, Vk::Period, "\"ю\" at the US \".\" place"},
    {"ua", 0, 61, 0, Vk::Slash, "\".,\" at the US \"/\" place"},
    {"ua", 0, 59, 0, Vk::Comma, "\"б\" at the US \",\" place"},
    {"ua", 0, 20, 0, Vk::Minus, "\"-\""},
    {"ua", 0, 21, Shift, Vk::Equal, "\"=+\""},
    {"ua", 0, 13, Shift, Vk::Digit4, "Shift+4 gives \";\" and is the 4 key"},

    {"de", 0, 61, 0, Vk::Minus, "\"-_\" at the US \"/\" place"},
    {"de", 0, 20, 0, Vk::None, "\"ß?\" at the US \"-\" place"},
    {"de", 0, 35, 0, Vk::Equal, "\"+*~\""},
    {"de", 0, 35, Shift, Vk::Equal, "\"+*~\" with Shift"},
    {"de", 0, 21, 0, Vk::None, "the dead accents at the US \"=\" place"},
    {"de", 0, 60, 0, Vk::Period, "\".:\""},
    {"de", 0, 59, 0, Vk::Comma, "\",;\""},
    {"de", 0, 29, 0, Vk::Z, "QWERTZ's Z"},
    {"de", 0, 52, 0, Vk::Y, "QWERTZ's Y"},
    {"de", 0, 47, 0, Vk::None, "\"ö\" at the US \";\" place"},
    {"de", 0, 49, 0, Vk::None, "the dead \"^\""},
    {"de", 0, 91, NumLock, Vk::NumDecimal, "the pad's separator"},

    {"fr", 0, 10, 0, Vk::Digit1, "\"&1\" unshifted"},
    {"fr", 0, 10, Shift, Vk::Digit1, "\"&1\" with Shift"},
    {"fr", 0, 15, 0, Vk::Digit6, "\"-6\" is the 6 key"},
    {"fr", 0, 59, 0, Vk::Period, "\";.\""},
    {"fr", 0, 59, Shift, Vk::Period, "\";.\" with Shift"},
    {"fr", 0, 60, 0, Vk::Slash, "\":/\""},
    {"fr", 0, 20, 0, Vk::None, "\")°\""},
    {"fr", 0, 21, 0, Vk::Equal, "\"=+\""},
    {"fr", 0, 58, 0, Vk::Comma, "\",?\" at the US M place"},
    {"fr", 0, 61, 0, Vk::None, "\"!§\""},
    {"fr", 0, 24, 0, Vk::A, "AZERTY's A"},
    {"fr", 0, 38, 0, Vk::Q, "AZERTY's Q"},
    {"fr", 0, 47, 0, Vk::M, "AZERTY's M"},

    {"us,ua", 0, 61, 0, Vk::Slash, "the first group"},
    {"us,ua", 1, 60, 0, Vk::Period, "the second, Cyrillic group"},
    {"us,ua", 1, 39, 0, Vk::S, "its letters by US places"},
    {"us,de", 1, 61, 0, Vk::Minus, "a second, Latin group"},
    {"us,de", 3, 61, 0, Vk::Minus, "a group past the last wraps around"},
};
// clang-format on

TEST(XkbLayoutTest, KeysOfEachLayout) {
    for (const Row &row : Rows) {
        const XkbLayout &layout = LayoutNamed(row.layouts);
        // Key 87 shows why the modifiers are passed along: it must read as Num1 with the Num Lock
        // bit and as None without it. EXPECT lets the remaining rows run after a failure.
        EXPECT_EQ(layout.VirtualKey(row.keycode, row.group, row.modifiers), KeyCode(row.expected))
            << row.layouts << " group " << row.group << " key " << row.keycode << " modifiers "
            << row.modifiers << ": " << row.why;
    }
}

// Works backwards from a symbol to the group that was active. Key 61 gives "/" in the us group and
// "." in the ua group, so the symbol alone tells the two apart.
TEST(XkbLayoutTest, GroupFoundFromTheSymbolAKeyGave) {
    const XkbLayout &layout = LayoutNamed("us,ua");
    EXPECT_EQ(layout.GroupGiving(61, XKB_KEY_slash, 0), 0u);
    EXPECT_EQ(layout.GroupGiving(61, XKB_KEY_period, 0), 1u);
    EXPECT_EQ(layout.GroupGiving(10, XKB_KEY_1, 0), 0u) << "both groups give it: the first";
    // "?" is on key 61 of the us group, but with Shift, and the modifiers passed are 0. The result
    // 0 therefore means either the first group or no match, and the number does not tell which.
    EXPECT_EQ(layout.GroupGiving(61, XKB_KEY_question, 0), 0u) << "no group gives it";
}

// A keymap made on the fly, as a virtual keyboard sends it: each symbol typed gets a key code of
// its own from the first one up, under key names of its own.
const XkbLayout &VirtualKeyboardLayout() {
    // The lambda runs once, at the first call, and the layout then stays until the program ends.
    static const std::unique_ptr<XkbLayout> layout = [] {
        // The codes 9 to 15 are those of Esc and the digits 1 to 6 on an evdev keyboard, so
        // reading these keys by code alone would give wrong answers: code 10 carries "+" here, not
        // "1". The "complete" includes come from the installed XKB data, which the test therefore
        // needs.
        const char *text = R"(xkb_keymap {
            xkb_keycodes "virtual" { minimum = 8; maximum = 16;
                <K1> = 9; <K2> = 10; <K3> = 11; <K4> = 12; <K5> = 13; <K6> = 14; <K7> = 15; };
            xkb_types "virtual" { include "complete" };
            xkb_compatibility "virtual" { include "complete" };
            xkb_symbols "virtual" {
                key <K1> {[ 1 ]}; key <K2> {[ plus ]}; key <K3> {[ 2 ]}; key <K4> {[ x ]};
                key <K5> {[ asterisk ]}; key <K6> {[ Return ]}; key <K7> {[ slash ]}; };
        };)";
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        xkb_keymap *keymap = xkb_keymap_new_from_string(
            context, text, XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
        EXPECT_NE(keymap, nullptr);
        auto built = std::make_unique<XkbLayout>(keymap);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
        return built;
    }();
    return *layout;
}

// One press with the symbol it gave, for the reading that weighs the key's place against that
// symbol.
struct ReadRow {
    // A function instead of a layout, because the table is filled before main runs. The keymap is
    // then compiled inside the test, where a failed expectation can be reported.
    const XkbLayout &(*layout)();
    std::uint32_t keycode;
    std::uint32_t keysym;
    bool shiftHeld;
    Vk expected;
    // The Shift state after reading, which may differ from the one held: "+" typed without Shift
    // must read as the "=" key with Shift.
    bool shiftRead;
    const char *why;
};

// Fixes the layout name, so that the function has the argument-free form that ReadRow stores.
const XkbLayout &Us() {
    return LayoutNamed("us");
}
const XkbLayout &Fr() {
    return LayoutNamed("fr");
}

// clang-format off
const ReadRow ReadRows[] = {
    {VirtualKeyboardLayout, 9, XKB_KEY_1, false, Vk::Digit1, false, "\"1\" at the place of Esc"},
    {VirtualKeyboardLayout, 10, XKB_KEY_plus, false, Vk::Equal, true, "\"+\" at the place of 1 is Shift+="},
    {VirtualKeyboardLayout, 11, XKB_KEY_2, false, Vk::Digit2, false, "\"2\" at its own place"},
    {VirtualKeyboardLayout, 12, XKB_KEY_x, false, Vk::X, false, "a letter at the place of 3"},
    {VirtualKeyboardLayout, 13, XKB_KEY_asterisk, false, Vk::NumMultiply, false, "\"*\" multiplies"},
    {VirtualKeyboardLayout, 14, XKB_KEY_Return, false, Vk::Enter, false, "Enter at the place of 5"},
    {VirtualKeyboardLayout, 15, XKB_KEY_slash, false, Vk::NumDivide, false, "\"/\" divides"},
    // Another keymap's key where the layout held has a physical key that gives something else.
    {Us, 10, XKB_KEY_plus, false, Vk::Equal, true, "US 1 place, \"+\" from elsewhere"},
    {Us, 9, XKB_KEY_7, false, Vk::Digit7, false, "US Esc place, \"7\" from elsewhere"},
    // Physical keys read by their places, as before.
    {Us, 10, XKB_KEY_exclam, true, Vk::Digit1, true, "Shift+1 on US"},
    {Us, 17, XKB_KEY_asterisk, true, Vk::Digit8, true, "Shift+8 is the 8 key, not \"*\""},
    {Us, 61, XKB_KEY_slash, false, Vk::Slash, false, "the main \"/\" key does not divide"},
    {Fr, 20, XKB_KEY_parenright, false, Vk::None, false, "AZERTY's \")\" key does nothing"},
    {Fr, 15, XKB_KEY_minus, false, Vk::Digit6, false, "AZERTY's \"-6\" key is a 6"},
};
// clang-format on

TEST(XkbLayoutTest, KeysOfKeymapsWithoutPhysicalPlacesReadBySymbol) {
    for (const ReadRow &row : ReadRows) {
        ShiftState held;
        // Shift is told twice, in this state and as a mask in the calls below. Both come from the
        // same field of the row so that they cannot disagree.
        held.shiftHeld = row.shiftHeld;
        const XkbLayout &layout = row.layout();
        // The group is found from the symbol first and then used for the reading. For "+" on key
        // 10 of us no group matches, so group 0 is passed on, and Read must still notice that the
        // key there gives "1" and go by the symbol.
        const TranslatedKey key = layout.Read(row.keycode, row.keysym,
            layout.GroupGiving(row.keycode, row.keysym, row.shiftHeld ? Shift : 0),
            row.shiftHeld ? Shift : 0, held);
        EXPECT_EQ(key.code, KeyCode(row.expected)) << row.why;
        EXPECT_EQ(key.shift.shiftHeld, row.shiftRead) << row.why;
    }
}

} // namespace
} // namespace calc
