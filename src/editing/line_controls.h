// SPDX-License-Identifier: GPL-3.0-or-later
// The operations through which keypad commands reach the input line, the result line and the
// two groups of keys whose availability the commands switch.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "editing/command_tags.h"

namespace calc {

// The command tags of the keypad buttons run from 0 to TagCount - 1; UnusedTag alone has no
// button, and "=" has a handler of its own.
inline constexpr int TagCount = TagOf(CommandTag::Dugi) + 1;
inline constexpr int UnusedTag = TagOf(CommandTag::Unused);

// Whether a keypad button other than "=" carries this tag.
constexpr bool IsButtonTag(int tag) {
    return tag >= 0 && tag < TagCount && tag != UnusedTag;
}

enum class KeyGroup {
    HexLetters,  // A to F: unavailable at start
    UpperDigits, // two to nine: available at start
};

// The command tags of the buttons in each key group.
inline constexpr std::array HexLetterTags{TagOf(CommandTag::A), TagOf(CommandTag::B),
    TagOf(CommandTag::C), TagOf(CommandTag::D), TagOf(CommandTag::E), TagOf(CommandTag::F)};
inline constexpr std::array UpperDigitTags{TagOf(CommandTag::two), TagOf(CommandTag::three),
    TagOf(CommandTag::four), TagOf(CommandTag::five), TagOf(CommandTag::six),
    TagOf(CommandTag::seven), TagOf(CommandTag::eight), TagOf(CommandTag::nine)};

constexpr std::span<const int> TagsOf(KeyGroup group) {
    if (group == KeyGroup::HexLetters)
        return HexLetterTags;
    return UpperDigitTags;
}

// The key group whose availability enables the button with this tag; none for the buttons
// that are always enabled.
constexpr std::optional<KeyGroup> GroupOfTag(int tag) {
    for (const KeyGroup group : {KeyGroup::HexLetters, KeyGroup::UpperDigits}) {
        for (const int member : TagsOf(group)) {
            if (member == tag)
                return group;
        }
    }
    return std::nullopt;
}

static_assert(IsButtonTag(HexLetterTags.front()) && IsButtonTag(HexLetterTags.back()));
static_assert(IsButtonTag(UpperDigitTags.front()) && IsButtonTag(UpperDigitTags.back()));
static_assert(!GroupOfTag(UnusedTag) && !GroupOfTag(TagOf(CommandTag::one))
    && !GroupOfTag(TagOf(CommandTag::zero)));

// The input line's text is a single-byte string; the result line's text is UTF-8.
// An implementation behaves as the platform's edit box does:
//  - writing a text equal to the current one changes nothing, caret and selection included;
//  - writing a different text puts the caret at 0 with no selection;
//  - SetCaret(n) with 0 <= n drops the selection and puts the caret at n, or at the end when n
//    is past it; SetCaret(-1) drops the selection and leaves the caret at the active end;
//  - Caret() is the lower end of the selection and SelectionLength() is never negative.
class LineControls {
public:
    virtual ~LineControls() = default;

    virtual std::string InputText() const = 0;
    virtual void WriteInputText(const std::string &text) = 0;
    virtual int Caret() const = 0;
    virtual int SelectionLength() const = 0;
    virtual void SetCaret(int caret) = 0;
    virtual void WriteResultText(const std::string &text) = 0;
    virtual bool KeysAvailable(KeyGroup group) const = 0;
    virtual void SetKeysAvailable(KeyGroup group, bool available) = 0;
};

} // namespace calc
