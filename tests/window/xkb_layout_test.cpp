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

constexpr std::uint32_t Shift = 0x1;
constexpr std::uint32_t Ctrl = 0x4;
constexpr std::uint32_t NumLock = 0x10; // Mod2 in every keymap that xkeyboard-config builds

const XkbLayout &LayoutNamed(const std::string &layouts) {
    static std::map<std::string, std::unique_ptr<XkbLayout>> built;
    auto &layout = built[layouts];
    if (!layout) {
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        const xkb_rule_names names{"evdev", "pc105", layouts.c_str(), "", ""};
        xkb_keymap *keymap
            = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        EXPECT_NE(keymap, nullptr) << layouts;
        layout = std::make_unique<XkbLayout>(keymap);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }
    return *layout;
}

struct Row {
    const char *layouts;
    std::uint32_t group;
    std::uint32_t keycode; // X key code
    std::uint32_t modifiers;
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
        EXPECT_EQ(layout.VirtualKey(row.keycode, row.group, row.modifiers), KeyCode(row.expected))
            << row.layouts << " group " << row.group << " key " << row.keycode << " modifiers "
            << row.modifiers << ": " << row.why;
    }
}

TEST(XkbLayoutTest, GroupFoundFromTheSymbolAKeyGave) {
    const XkbLayout &layout = LayoutNamed("us,ua");
    EXPECT_EQ(layout.GroupGiving(61, XKB_KEY_slash, 0), 0u);
    EXPECT_EQ(layout.GroupGiving(61, XKB_KEY_period, 0), 1u);
    EXPECT_EQ(layout.GroupGiving(10, XKB_KEY_1, 0), 0u) << "both groups give it: the first";
    EXPECT_EQ(layout.GroupGiving(61, XKB_KEY_question, 0), 0u) << "no group gives it";
}

} // namespace
} // namespace calc
