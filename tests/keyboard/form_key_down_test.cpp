// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the key handler over a plain input line: the key table, the letter table, direct
// insertion and the internal clipboard.
#include "keyboard/form_key_down.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editing/plain_line.h"
#include "keyboard/virtual_keys.h"

namespace calc {
namespace {

using Vk = VirtualKey;

// The buttons that keys click, by command tag, as the window's table of buttons names them.
std::string ButtonName(int tag) {
    // clang-format off
    static const std::map<int, std::string> names = {
        {1, "one"},        {2, "two"},      {3, "three"},    {4, "four"},  {5, "five"},
        {6, "six"},        {7, "seven"},    {8, "eight"},    {9, "nine"},  {10, "zero"},
        {11, "tochka"},    {12, "BackSpase"}, {13, "Delete1"}, {14, "plus"}, {15, "minus"},
        {16, "mnog"},      {26, "dil"},     {32, "hex"},     {33, "A"},    {34, "B"},
        {35, "C"},         {36, "D"},       {37, "E"},       {38, "F"},    {53, "bin"},
    };
    // clang-format on
    const auto found = names.find(tag);
    // A tag missing from the table becomes text such as "tag 27", so an unexpected click still
    // appears in the failed comparison with its number.
    return found != names.end() ? found->second : "tag " + std::to_string(tag);
}

// The plain line, counting the reads and writes of the text so that a test sees each key read
// a long line at most once.
class CountingLine final : public LineControls {
public:
    std::string InputText() const override {
        ++textReads;
        return plain.InputText();
    }
    // Each call counts, even when the new text equals the old one, so a key that rewrites the line
    // twice with the same text still fails the session's check.
    void WriteInputText(const std::string &text) override {
        ++textWrites;
        plain.WriteInputText(text);
    }
    // Caret, selection and availability calls are forwarded without counting. The limit of one
    // read and one write covers the input text, whose copy grows with the length of the line.
    int Caret() const override { return plain.Caret(); }
    int SelectionLength() const override { return plain.SelectionLength(); }
    void SetCaret(int caret) override { plain.SetCaret(caret); }
    // Writes of the result are not counted here. The session notices them by comparing the result
    // text with the one it set at the start.
    void WriteResultText(const std::string &text) override { plain.WriteResultText(text); }
    bool KeysAvailable(KeyGroup group) const override { return plain.KeysAvailable(group); }
    void SetKeysAvailable(KeyGroup group, bool available) override {
        plain.SetKeysAvailable(group, available);
    }

    // Public so that tests can prepare and inspect the line directly. Reading through this member
    // leaves the two counters alone, whereas the wrapper's own InputText would raise textReads.
    PlainLine plain;
    // Mutable because InputText is const in the interface and still has to count its calls.
    mutable int textReads = 0;
    int textWrites = 0;
};

// The window without its commands: a performed click is only recorded, by button name, as are
// the click of "=" and the closing of the window.
class FakeWindow final : public KeyboardControls {
public:
    // The handler gets the counting wrapper rather than the plain line, so its reads and writes of
    // the text pass through the counters.
    LineControls &Line() override { return line; }
    // No command runs, so a click leaves the text as it was. That is why the click tests expect
    // both an event and an unchanged line.
    void PerformClick(int tag) override { events.push_back(ButtonName(tag)); }
    void PerformEnterClick() override { events.push_back("Enter"); }
    void CloseWindow() override { events.push_back("Close"); }

    CountingLine line;
    // Events stand in the order of the calls. Comparing the whole vector therefore also catches a
    // second click or an extra close, not just a wrong button.
    std::vector<std::string> events;
};

// Availability of the two switchable key groups when a session begins. Hex letters decide whether
// keys such as A click a button or spell a letter; upper digits decide whether 2 to 9 click at
// all.
struct Flags {
    bool hexLetters;
    bool upperDigits;
};
// The order is hexLetters, then upperDigits: hex letters off and the digits from two to nine on.
constexpr Flags atStart{false, true};
constexpr Flags hexLiteral{true, true};      // after "$": A to F on
constexpr Flags binaryLiteral{false, false}; // after "%": two to nine off

// An aggregate whose modifiers default to false, so a bare {key} means the key alone. Reordering
// the members would silently change what the helpers below build, since they fill them by
// position.
struct Press {
    Vk key;
    bool shift = false;
    bool ctrl = false;
};
Press Key(Vk key) {
    return {key};
}
Press ShiftKey(Vk key) {
    return {key, true};
}
Press CtrlKey(Vk key) {
    // Shift has to be spelled out as false here, because ctrl is the third member and the values
    // are given by position.
    return {key, false, true};
}
Press ShiftCtrlKey(Vk key) {
    return {key, true, true};
}

// The line before the key: the selection runs from anchor to active end, either way round.
struct Start {
    std::string text;
    // Offsets into text, counted from 0. Equal values mean a bare caret; in «1+23», anchor 4 and
    // active 1 select "+23", the same characters as anchor 1 and active 4.
    int anchor;
    int active;
};

// The line after the key.
struct Shown {
    std::string text;
    // With a selection this is its left end, whichever way it was made: anchor 4 and active 1 are
    // expected as caret 1 and selection 3.
    int caret;
    int selection;
};

// Not empty on purpose: a key that cleared the result line would otherwise go unnoticed, as would
// one that wrote an empty result.
constexpr const char *resultBefore = "42";

// A fresh window for a few key presses. Besides what each test checks, no key may touch the key
// availability or the result line (direct edits have no finishing step), and no key may read
// or write the text more than once.
struct Session {
    // The setup goes through line.plain, past the wrapper, so both counters are still zero when
    // the first key is pressed.
    Session(const Start &start, Flags flags, std::string clip)
        : clipText(std::move(clip)), entryFlags(flags) {
        window.line.plain.Reset(start.text);
        // The selection comes after the text because its offsets refer to the new text.
        window.line.plain.Select(start.anchor, start.active);
        window.line.plain.SetKeysAvailable(KeyGroup::HexLetters, flags.hexLetters);
        window.line.plain.SetKeysAvailable(KeyGroup::UpperDigits, flags.upperDigits);
        window.line.plain.WriteResultText(resultBefore);
    }

    // Sends one key and checks what must hold for it whatever it does. The checks are EXPECT, so a
    // test goes on after a failure and also reports the state of the line.
    void Type(Press press) {
        // The counts are taken afresh for each press, so the limit applies per key: spelling "sin"
        // with three keys may read the text three times in all, but not twice for one key.
        const int readsBefore = window.line.textReads;
        const int writesBefore = window.line.textWrites;
        // The handler works on the session's own clipText, so what one press cuts is there for the
        // next press to paste.
        FormKeyDown(window, KeyCode(press.key), {press.shift, press.ctrl}, clipText);
        EXPECT_LE(window.line.textReads - readsBefore, 1);
        EXPECT_LE(window.line.textWrites - writesBefore, 1);
        // Compared with the flags the session started with rather than those before this press, so
        // a change made by an earlier key keeps failing too.
        EXPECT_EQ(window.line.plain.KeysAvailable(KeyGroup::HexLetters), entryFlags.hexLetters);
        EXPECT_EQ(window.line.plain.KeysAvailable(KeyGroup::UpperDigits), entryFlags.upperDigits);
        EXPECT_EQ(window.line.plain.ResultText(), resultBefore);
    }

    // Reads the plain line directly. A test can call it between key presses without adding to the
    // counts that Type compares.
    void ExpectLine(const Shown &shown) const {
        EXPECT_EQ(window.line.plain.InputText(), shown.text);
        EXPECT_EQ(window.line.plain.Caret(), shown.caret);
        EXPECT_EQ(window.line.plain.SelectionLength(), shown.selection);
    }

    FakeWindow window;
    std::string clipText;
    // Kept as given at construction; it is the reference for the availability checks in Type, so a
    // test should not change it midway.
    Flags entryFlags;
};

// A parameter's name for the test list: the reason with every run of other characters as "_".
template<class Row> std::string RowName(const testing::TestParamInfo<Row> &info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter's name and needs
    // names to be unique within a suite. Two reasons that differ only in punctuation would give
    // the same name and clash.
    std::string name;
    for (const char character : std::string(info.param.reason)) {
        // The cast matters because isalnum is undefined for negative values other than EOF, which
        // a plain char outside ASCII can hold.
        if (std::isalnum(static_cast<unsigned char>(character)))
            name += character;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    // A run of other characters leaves a single "_", and one at the front is never added, so just
    // the end needs trimming: "A (b)" gives "A_b_" in the loop and "A_b" here.
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// Keys that click a button, or do nothing, on the line «1+2» with the caret at the end.
struct ClickRow {
    // Serves as both the printed description and, through RowName, the test's name, so it must be
    // distinct within its suite and contain at least one letter or digit.
    const char *reason;
    Flags flags;
    Press press;
    // The clicks expected in order; an empty list means that the key must do nothing.
    std::vector<std::string> events;
};
// GoogleTest finds this overload by the type of the row. Without it, a failure would print the row
// as raw bytes instead of its reason.
void PrintTo(const ClickRow &row, std::ostream *out) {
    *out << row.reason;
}

// The fixture is empty; it ties the test body to its row type. Rows of another type need their own
// fixture, as TestWithParam takes one parameter type.
class KeyClicks : public testing::TestWithParam<ClickRow> { };

TEST_P(KeyClicks, PerformsTheClickOfItsRow) {
    const ClickRow &row = GetParam();
    // The clipboard holds "9", which is not in the line, so a stray paste would show as «1+29».
    // The caret is at the end with nothing selected, so a stray insertion or caret move shows as
    // well.
    Session session({"1+2", 3, 3}, row.flags, "9");
    session.Type(row.press);
    EXPECT_EQ(session.window.events, row.events);
    session.ExpectLine({"1+2", 3, 0});
    EXPECT_EQ(session.clipText, "9");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(KeyTable, KeyClicks, testing::ValuesIn(std::vector<ClickRow>{
    {"Backspace clicks BackSpase", atStart, Key(Vk::Backspace), {"BackSpase"}},
    {"Delete clicks Delete1", atStart, Key(Vk::Delete), {"Delete1"}},
    {"Enter clicks the equals button", atStart, Key(Vk::Enter), {"Enter"}},
    {"Ctrl Enter still evaluates", atStart, CtrlKey(Vk::Enter), {"Enter"}},
    {"Esc closes the window", atStart, Key(Vk::Esc), {"Close"}},
    {"Shift Esc closes the window", atStart, ShiftKey(Vk::Esc), {"Close"}},
    {"0 clicks zero", atStart, Key(Vk::Digit0), {"zero"}},
    {"numpad 0 clicks zero", binaryLiteral, Key(Vk::Num0), {"zero"}},
    {"1 clicks one with the upper digits off", binaryLiteral, Key(Vk::Digit1), {"one"}},
    {"Shift 1 clicks one", atStart, ShiftKey(Vk::Digit1), {"one"}},
    {"numpad 1 clicks one", atStart, Key(Vk::Num1), {"one"}},
    {"2 clicks two", atStart, Key(Vk::Digit2), {"two"}},
    {"Shift 2 clicks two", atStart, ShiftKey(Vk::Digit2), {"two"}},
    {"Ctrl 2 acts as 2", atStart, CtrlKey(Vk::Digit2), {"two"}},
    {"numpad 2 clicks two", atStart, Key(Vk::Num2), {"two"}},
    {"2 does nothing with the upper digits off", binaryLiteral, Key(Vk::Digit2), {}},
    {"Shift 2 does nothing with the upper digits off", binaryLiteral, ShiftKey(Vk::Digit2), {}},
    {"3 clicks three", atStart, Key(Vk::Digit3), {"three"}},
    {"Shift 3 clicks three", atStart, ShiftKey(Vk::Digit3), {"three"}},
    {"numpad 3 does nothing with the upper digits off", binaryLiteral, Key(Vk::Num3), {}},
    {"4 clicks four", atStart, Key(Vk::Digit4), {"four"}},
    {"numpad 4 clicks four", atStart, Key(Vk::Num4), {"four"}},
    {"4 does nothing with the upper digits off", binaryLiteral, Key(Vk::Digit4), {}},
    {"Shift 4 clicks hex", atStart, ShiftKey(Vk::Digit4), {"hex"}},
    {"Shift 4 clicks hex with the upper digits off", binaryLiteral, ShiftKey(Vk::Digit4),
     {"hex"}},
    {"Shift numpad 4 clicks hex", atStart, ShiftKey(Vk::Num4), {"hex"}},
    {"5 clicks five", atStart, Key(Vk::Digit5), {"five"}},
    {"5 does nothing with the upper digits off", binaryLiteral, Key(Vk::Digit5), {}},
    {"Shift 5 clicks bin", atStart, ShiftKey(Vk::Digit5), {"bin"}},
    {"Shift 5 clicks bin with the upper digits off", binaryLiteral, ShiftKey(Vk::Digit5),
     {"bin"}},
    {"6 clicks six", atStart, Key(Vk::Digit6), {"six"}},
    {"numpad 6 does nothing with the upper digits off", binaryLiteral, Key(Vk::Num6), {}},
    {"7 clicks seven", atStart, Key(Vk::Digit7), {"seven"}},
    {"Shift 7 clicks seven", atStart, ShiftKey(Vk::Digit7), {"seven"}},
    {"7 does nothing with the upper digits off", binaryLiteral, Key(Vk::Digit7), {}},
    {"8 clicks eight", atStart, Key(Vk::Digit8), {"eight"}},
    {"Shift 8 clicks eight rather than multiplying", atStart, ShiftKey(Vk::Digit8), {"eight"}},
    {"numpad 8 clicks eight", atStart, Key(Vk::Num8), {"eight"}},
    {"8 does nothing with the upper digits off", binaryLiteral, Key(Vk::Digit8), {}},
    {"9 clicks nine", atStart, Key(Vk::Digit9), {"nine"}},
    {"numpad 9 clicks nine", atStart, Key(Vk::Num9), {"nine"}},
    {"9 does nothing with the upper digits off", binaryLiteral, Key(Vk::Digit9), {}},
    {"A clicks A with the hex letters on", hexLiteral, Key(Vk::A), {"A"}},
    {"Shift A clicks A", hexLiteral, ShiftKey(Vk::A), {"A"}},
    {"Ctrl A clicks A", hexLiteral, CtrlKey(Vk::A), {"A"}},
    {"B clicks B with the hex letters on", hexLiteral, Key(Vk::B), {"B"}},
    {"C clicks C with the hex letters on", hexLiteral, Key(Vk::C), {"C"}},
    {"Shift C clicks C", hexLiteral, ShiftKey(Vk::C), {"C"}},
    {"D clicks D with the hex letters on", hexLiteral, Key(Vk::D), {"D"}},
    {"D does nothing with the hex letters off", atStart, Key(Vk::D), {}},
    {"E clicks E with the hex letters on", hexLiteral, Key(Vk::E), {"E"}},
    {"F clicks F with the hex letters on", hexLiteral, Key(Vk::F), {"F"}},
    {"F does nothing with the hex letters off", atStart, Key(Vk::F), {}},
    {"numpad multiply clicks mnog", atStart, Key(Vk::NumMultiply), {"mnog"}},
    {"numpad add clicks plus", atStart, Key(Vk::NumAdd), {"plus"}},
    {"numpad subtract clicks minus", atStart, Key(Vk::NumSubtract), {"minus"}},
    {"minus key clicks minus", atStart, Key(Vk::Minus), {"minus"}},
    {"Shift minus key clicks minus", atStart, ShiftKey(Vk::Minus), {"minus"}},
    {"numpad decimal clicks tochka", atStart, Key(Vk::NumDecimal), {"tochka"}},
    {"period key clicks tochka", atStart, Key(Vk::Period), {"tochka"}},
    {"Shift period key clicks tochka", atStart, ShiftKey(Vk::Period), {"tochka"}},
    {"numpad divide clicks dil", atStart, Key(Vk::NumDivide), {"dil"}},
    {"Shift equals key clicks plus", atStart, ShiftKey(Vk::Equal), {"plus"}},
    {"Ctrl Shift equals key clicks plus", atStart, ShiftCtrlKey(Vk::Equal), {"plus"}},
    {"equals key alone does nothing", atStart, Key(Vk::Equal), {}},
}), RowName<ClickRow>);
// clang-format on

// The keys that the handler leaves alone, with and without Shift or Ctrl: on «1+», with the
// hex-letter keys on, a click, a spelled letter or a paste would show.
TEST(KeyTable, UnlistedKeysDoNothing) {
    // V is left out because it pastes with or without modifiers, and the letters of the names are
    // left out because they edit the line. Giving a key a new meaning in the handler means
    // removing it from this list.
    const Vk unlisted[] = {Vk::Left, Vk::Right, Vk::Up, Vk::Down, Vk::Home, Vk::End, Vk::Tab,
        Vk::Space, Vk::H, Vk::J, Vk::K, Vk::M, Vk::U, Vk::W, Vk::Y, Vk::Z, Vk::NumSeparator,
        Vk::Comma, Vk::Slash, Vk::None};
    for (const Vk key : unlisted) {
        // Three presses for each of the twenty keys, or sixty sessions. Ctrl and Shift together
        // are not tried here.
        for (const Press press : {Key(key), ShiftKey(key), CtrlKey(key)}) {
            // The loop shares one test, so without this trace a failed check would not tell which
            // key and modifiers it belongs to.
            SCOPED_TRACE(testing::Message()
                << "key " << KeyCode(key) << " shift " << press.shift << " ctrl " << press.ctrl);
            // A new session for each press keeps an effect of one key from being blamed on the
            // next. The line ends in an operator because several letters, such as S and P, are
            // accepted there.
            Session session({"1+", 2, 2}, hexLiteral, "9");
            session.Type(press);
            EXPECT_TRUE(session.window.events.empty());
            session.ExpectLine({"1+", 2, 0});
            EXPECT_EQ(session.clipText, "9");
        }
    }
    // A code well beyond those of the letters and digits, and the largest that sixteen bits can
    // hold, must also pass through the handler without touching the line.
    Session session({"1+", 2, 2}, atStart, "9");
    session.Type({static_cast<Vk>(0xffff)});
    session.ExpectLine({"1+", 2, 0});
}

// Keys that edit the line directly: the letters, "^", "(" and ")".
struct EditRow {
    const char *reason;
    // The character before the left end of the selection decides whether a letter or "^" is
    // accepted. In «1+23» with "23" selected that is "+", so S goes in and gives «1+s23».
    Start start;
    Flags flags;
    Press press;
    // An accepted key goes in front of the selection and drops it; a refused one leaves text,
    // caret and selection alone. The caret need not end right after the new text: A on «1+23» at 2
    // gives «1+a23» with the caret at 5.
    Shown after;
};
void PrintTo(const EditRow &row, std::ostream *out) {
    *out << row.reason;
}

class DirectEdits : public testing::TestWithParam<EditRow> { };

TEST_P(DirectEdits, EditTheLineAsTheirRowSays) {
    const EditRow &row = GetParam();
    Session session(row.start, row.flags, "9");
    session.Type(row.press);
    // These keys change the text themselves and click no button, so a recorded event would mean
    // that the key took the wrong path.
    EXPECT_TRUE(session.window.events.empty());
    session.ExpectLine(row.after);
    // The "9" must survive: letters such as C and X also have clipboard meanings with Ctrl, and
    // typing them plainly must not copy or cut.
    EXPECT_EQ(session.clipText, "9");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Parentheses, DirectEdits, testing::ValuesIn(std::vector<EditRow>{
    {"Shift 0 puts a closing parenthesis on the empty line", {"", 0, 0}, atStart,
     ShiftKey(Vk::Digit0), {")", 1, 0}},
    {"Shift numpad 0 puts a closing parenthesis after an operator", {"2*", 2, 2}, atStart,
     ShiftKey(Vk::Num0), {"2*)", 3, 0}},
    {"Shift 9 puts an opening parenthesis on the empty line", {"", 0, 0}, atStart,
     ShiftKey(Vk::Digit9), {"(", 1, 0}},
    {"Shift 9 goes in front of a selection", {"1+23", 2, 4}, atStart, ShiftKey(Vk::Digit9),
     {"1+(23", 3, 0}},
    {"Shift 9 acts with the upper digits off", {"%1", 2, 2}, binaryLiteral,
     ShiftKey(Vk::Digit9), {"%1(", 3, 0}},
    {"Shift 9 after a hex digit leaves the hex letters on", {"$A", 2, 2}, hexLiteral,
     ShiftKey(Vk::Digit9), {"$A(", 3, 0}},
    {"Shift 0 at the start of a line", {"2", 0, 0}, atStart, ShiftKey(Vk::Digit0),
     {")2", 1, 0}},
}), RowName<EditRow>);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Power, DirectEdits, testing::ValuesIn(std::vector<EditRow>{
    {"after a closing parenthesis", {"(2)", 3, 3}, atStart, ShiftKey(Vk::Digit6),
     {"(2)^", 4, 0}},
    {"after 0", {"10", 2, 2}, atStart, ShiftKey(Vk::Digit6), {"10^", 3, 0}},
    {"after 9", {"9", 1, 1}, atStart, ShiftKey(Vk::Num6), {"9^", 2, 0}},
    {"after a hex digit", {"$A", 2, 2}, hexLiteral, ShiftKey(Vk::Digit6), {"$A^", 3, 0}},
    {"after F", {"$F", 2, 2}, atStart, ShiftKey(Vk::Digit6), {"$F^", 3, 0}},
    {"after pi", {"pi", 2, 2}, atStart, ShiftKey(Vk::Digit6), {"pi^", 3, 0}},
    {"after exp", {"exp", 3, 3}, atStart, ShiftKey(Vk::Digit6), {"exp^", 4, 0}},
    {"after a binary digit with the upper digits off", {"%1", 2, 2}, binaryLiteral,
     ShiftKey(Vk::Digit6), {"%1^", 3, 0}},
    {"in front of a selection made right to left", {"2+3", 3, 1}, atStart,
     ShiftKey(Vk::Digit6), {"2^+3", 2, 0}},
    {"not on the empty line", {"", 0, 0}, atStart, ShiftKey(Vk::Digit6), {"", 0, 0}},
    {"not at the start of a line", {"2", 0, 0}, atStart, ShiftKey(Vk::Digit6), {"2", 0, 0}},
    {"not after an operator", {"2+", 2, 2}, atStart, ShiftKey(Vk::Digit6), {"2+", 2, 0}},
    {"not after another power", {"2^", 2, 2}, atStart, ShiftKey(Vk::Digit6), {"2^", 2, 0}},
    {"not after an opening parenthesis", {"(", 1, 1}, atStart, ShiftKey(Vk::Digit6),
     {"(", 1, 0}},
    {"not after a lower case letter other than i and p", {"a", 1, 1}, atStart,
     ShiftKey(Vk::Digit6), {"a", 1, 0}},
    {"a failed test keeps the selection", {"2+3", 2, 3}, atStart, ShiftKey(Vk::Digit6),
     {"2+3", 2, 1}},
}), RowName<EditRow>);
// clang-format on

// The letter table, key by key; the hex-letter keys are off unless a row says otherwise.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Letters, DirectEdits, testing::ValuesIn(std::vector<EditRow>{
    {"A after plus at the end leaves the caret at the end", {"1+", 2, 2}, atStart, Key(Vk::A),
     {"1+a", 3, 0}},
    {"A before a parenthesis moves the caret three places clamped", {"1+)", 2, 2}, atStart,
     Key(Vk::A), {"1+a)", 4, 0}},
    {"A in the middle moves the caret three places", {"1+23", 2, 2}, atStart, Key(Vk::A),
     {"1+a23", 5, 0}},
    {"A on the empty line", {"", 0, 0}, atStart, Key(Vk::A), {"a", 1, 0}},
    {"A after an opening parenthesis", {"(", 1, 1}, atStart, Key(Vk::A), {"(a", 2, 0}},
    {"A after a power", {"2^", 2, 2}, atStart, Key(Vk::A), {"2^a", 3, 0}},
    {"A not after a digit", {"2", 1, 1}, atStart, Key(Vk::A), {"2", 1, 0}},
    {"A in front of a selection", {"1+23", 2, 4}, atStart, Key(Vk::A), {"1+a23", 5, 0}},
    {"Ctrl A spells a with the hex letters off", {"1+", 2, 2}, atStart, CtrlKey(Vk::A),
     {"1+a", 3, 0}},
    {"B after a", {"a", 1, 1}, atStart, Key(Vk::B), {"ab", 2, 0}},
    {"B not after an operator", {"1+", 2, 2}, atStart, Key(Vk::B), {"1+", 2, 0}},
    {"B not on the empty line", {"", 0, 0}, atStart, Key(Vk::B), {"", 0, 0}},
    {"C after r", {"ar", 2, 2}, atStart, Key(Vk::C), {"arc", 3, 0}},
    {"C after e", {"se", 2, 2}, atStart, Key(Vk::C), {"sec", 3, 0}},
    {"C after c", {"arc", 3, 3}, atStart, Key(Vk::C), {"arcc", 4, 0}},
    {"C after an opening parenthesis", {"(", 1, 1}, atStart, Key(Vk::C), {"(c", 2, 0}},
    {"C after a power", {"2^", 2, 2}, atStart, Key(Vk::C), {"2^c", 3, 0}},
    {"C on the empty line", {"", 0, 0}, atStart, Key(Vk::C), {"c", 1, 0}},
    {"C not after s", {"s", 1, 1}, atStart, Key(Vk::C), {"s", 1, 0}},
    {"E after s", {"cos", 3, 3}, atStart, Key(Vk::E), {"cose", 4, 0}},
    {"E after a power", {"2^", 2, 2}, atStart, Key(Vk::E), {"2^e", 3, 0}},
    {"E on the empty line", {"", 0, 0}, atStart, Key(Vk::E), {"e", 1, 0}},
    {"E not after an opening parenthesis", {"(", 1, 1}, atStart, Key(Vk::E), {"(", 1, 0}},
    {"G after l", {"l", 1, 1}, atStart, Key(Vk::G), {"lg", 2, 0}},
    {"G with the hex letters on", {"l", 1, 1}, hexLiteral, Key(Vk::G), {"lg", 2, 0}},
    {"G not on the empty line", {"", 0, 0}, atStart, Key(Vk::G), {"", 0, 0}},
    {"G not after an operator", {"2+", 2, 2}, atStart, Key(Vk::G), {"2+", 2, 0}},
    {"I after p", {"p", 1, 1}, atStart, Key(Vk::I), {"pi", 2, 0}},
    {"I after s", {"s", 1, 1}, atStart, Key(Vk::I), {"si", 2, 0}},
    {"I not after an operator", {"2+", 2, 2}, atStart, Key(Vk::I), {"2+", 2, 0}},
    {"L after a power", {"2^", 2, 2}, atStart, Key(Vk::L), {"2^l", 3, 0}},
    {"L on the empty line", {"", 0, 0}, atStart, Key(Vk::L), {"l", 1, 0}},
    {"L not after an opening parenthesis", {"(", 1, 1}, atStart, Key(Vk::L), {"(", 1, 0}},
    {"N after i", {"si", 2, 2}, atStart, Key(Vk::N), {"sin", 3, 0}},
    {"N after l", {"l", 1, 1}, atStart, Key(Vk::N), {"ln", 2, 0}},
    {"N not on the empty line", {"", 0, 0}, atStart, Key(Vk::N), {"", 0, 0}},
    {"O after c", {"c", 1, 1}, atStart, Key(Vk::O), {"co", 2, 0}},
    {"O after rc too short for arc", {"rc", 2, 2}, atStart, Key(Vk::O), {"rco", 3, 0}},
    {"O after arcc", {"arcc", 4, 4}, atStart, Key(Vk::O), {"arcco", 5, 0}},
    {"O not after arc", {"arc", 3, 3}, atStart, Key(Vk::O), {"arc", 3, 0}},
    {"O not after arc behind an operator", {"1+arc", 5, 5}, atStart, Key(Vk::O),
     {"1+arc", 5, 0}},
    {"O not after arc in the middle of a line", {"arcc", 3, 3}, atStart, Key(Vk::O),
     {"arcc", 3, 0}},
    {"O not on the empty line", {"", 0, 0}, atStart, Key(Vk::O), {"", 0, 0}},
    {"P after x", {"ex", 2, 2}, atStart, Key(Vk::P), {"exp", 3, 0}},
    {"P after an operator", {"2/", 2, 2}, atStart, Key(Vk::P), {"2/p", 3, 0}},
    {"P on the empty line", {"", 0, 0}, atStart, Key(Vk::P), {"p", 1, 0}},
    {"P not after a power", {"2^", 2, 2}, atStart, Key(Vk::P), {"2^", 2, 0}},
    {"Q after s", {"s", 1, 1}, atStart, Key(Vk::Q), {"sq", 2, 0}},
    {"Q not after an operator", {"2+", 2, 2}, atStart, Key(Vk::Q), {"2+", 2, 0}},
    {"R after a", {"a", 1, 1}, atStart, Key(Vk::R), {"ar", 2, 0}},
    {"R after q", {"sq", 2, 2}, atStart, Key(Vk::R), {"sqr", 3, 0}},
    {"R not after r", {"ar", 2, 2}, atStart, Key(Vk::R), {"ar", 2, 0}},
    {"S after b", {"ab", 2, 2}, atStart, Key(Vk::S), {"abs", 3, 0}},
    {"S after c", {"arcc", 4, 4}, atStart, Key(Vk::S), {"arccs", 5, 0}},
    {"S after o", {"co", 2, 2}, atStart, Key(Vk::S), {"cos", 3, 0}},
    {"S after multiply", {"2*", 2, 2}, atStart, Key(Vk::S), {"2*s", 3, 0}},
    {"S on the empty line", {"", 0, 0}, atStart, Key(Vk::S), {"s", 1, 0}},
    {"S not after an opening parenthesis", {"(", 1, 1}, atStart, Key(Vk::S), {"(", 1, 0}},
    {"S not after s", {"s", 1, 1}, atStart, Key(Vk::S), {"s", 1, 0}},
    {"S tests the character before a selection and goes in front", {"1+23", 2, 4}, atStart,
     Key(Vk::S), {"1+s23", 3, 0}},
    {"S before a selection made right to left", {"1+23", 4, 2}, atStart, Key(Vk::S),
     {"1+s23", 3, 0}},
    {"S refused before a selected operator keeps the selection", {"1+23", 1, 2}, atStart,
     Key(Vk::S), {"1+23", 1, 1}},
    {"Shift S spells s", {"", 0, 0}, atStart, ShiftKey(Vk::S), {"s", 1, 0}},
    {"Ctrl S spells s", {"", 0, 0}, atStart, CtrlKey(Vk::S), {"s", 1, 0}},
    {"T on the empty line gives tg", {"", 0, 0}, atStart, Key(Vk::T), {"tg", 2, 0}},
    {"T after an operator gives tg", {"2-", 2, 2}, atStart, Key(Vk::T), {"2-tg", 4, 0}},
    {"T after c gives tg", {"c", 1, 1}, atStart, Key(Vk::T), {"ctg", 3, 0}},
    {"T in the middle gives tg", {"2+3", 2, 2}, atStart, Key(Vk::T), {"2+tg3", 4, 0}},
    {"T after r gives t", {"sqr", 3, 3}, atStart, Key(Vk::T), {"sqrt", 4, 0}},
    {"T not after an opening parenthesis", {"(", 1, 1}, atStart, Key(Vk::T), {"(", 1, 0}},
    {"T not after t", {"sqrt", 4, 4}, atStart, Key(Vk::T), {"sqrt", 4, 0}},
    {"X after e", {"e", 1, 1}, atStart, Key(Vk::X), {"ex", 2, 0}},
    {"Shift X spells x", {"e", 1, 1}, atStart, ShiftKey(Vk::X), {"ex", 2, 0}},
    {"X not on the empty line", {"", 0, 0}, atStart, Key(Vk::X), {"", 0, 0}},
    {"X not after an operator", {"2+", 2, 2}, atStart, Key(Vk::X), {"2+", 2, 0}},
}), RowName<EditRow>);
// clang-format on

// A caret at the start of a line that is not empty has no character before it.
TEST(Letters, NoneInsertedAtTheStartOfALine) {
    // The letters that spell names. D and F are absent because they spell nothing, and V because
    // it pastes at the start of a line too.
    for (const char letter : std::string("ABCEGILNOPQRSTX")) {
        SCOPED_TRACE(testing::Message() << "key " << letter);
        // The start of a filled line differs from an empty one: S on the empty line gives "s", but
        // here, with text after the caret and nothing before it, it must be refused.
        Session session({"2+3", 0, 0}, atStart, "");
        session.Type(Key(static_cast<Vk>(letter)));
        session.ExpectLine({"2+3", 0, 0});
    }
}

// Every name of the language typed letter by letter: T gives "tg" in one press.
struct NameSpelling {
    const char *name;
    // Can be shorter than the name, since T gives "tg" except after r, where it gives "t": "CT"
    // spells "ctg", while "SQRT" needs all four keys.
    const char *keys; // the letter keys, whose codes are their capital letters
};
// clang-format off
constexpr NameSpelling names[] = {
    {"sin", "SIN"},       {"cos", "COS"},       {"tg", "T"},          {"ctg", "CT"},
    {"sec", "SEC"},       {"cosec", "COSEC"},   {"arcsin", "ARCSIN"}, {"arccos", "ARCCOS"},
    {"arctg", "ARCT"},    {"arcctg", "ARCCT"},  {"arcsec", "ARCSEC"}, {"arccosec", "ARCCOSEC"},
    {"ln", "LN"},         {"lg", "LG"},         {"abs", "ABS"},       {"sqrt", "SQRT"},
    {"pi", "PI"},         {"exp", "EXP"},
};
// clang-format on

TEST(Letters, EveryNameCanBeSpelled) {
    // The starting points are the empty line and each of the four operators. "(" and "^" are left
    // out because some first letters are refused there, such as S after "(" and P after "^".
    for (const std::string before : {"", "2+", "1-", "2*", "8/"}) {
        for (const NameSpelling &spelling : names) {
            SCOPED_TRACE(testing::Message() << "«" << before << "» then " << spelling.name);
            // Positions in the line are int while size() is unsigned, and the narrowing would not
            // be allowed inside the braces below without a cast.
            const int end = static_cast<int>(before.size());
            Session session({before, end, end}, atStart, "");
            // One session takes the whole name, so each letter is tested against what the earlier
            // ones left. For "arccos" the O is accepted because "arcc" stands before it; right
            // after "arc" it would be refused.
            for (const char *key = spelling.keys; *key != '\0'; ++key)
                session.Type(Key(static_cast<Vk>(*key)));
            const std::string expected = before + spelling.name;
            // The caret has to end behind the name, since the next letter goes in at the caret. A
            // moves it by up to three places, but at the end of the line it stops there: «2+»
            // becomes «2+a» with the caret at 3.
            session.ExpectLine({expected, static_cast<int>(expected.size()), 0});
            // The hex letters are off in these sessions, so A, B, C and E must spell rather than
            // click their buttons.
            EXPECT_TRUE(session.window.events.empty());
        }
    }
}

// Copy, cut and paste through the internal clipboard.
struct ClipRow {
    const char *reason;
    Start start;
    Flags flags;
    // The clipboard before the key. Rows that replace it mostly start from a different text, so
    // that a copy that did nothing would be seen.
    std::string clip;
    Press press;
    Shown after;
    // Copy and cut differ when nothing is selected: Ctrl C keeps the old clipboard, Ctrl X empties
    // it. A paste leaves it as it was.
    std::string clipAfter;
};
void PrintTo(const ClipRow &row, std::ostream *out) {
    *out << row.reason;
}

class Clipboard : public testing::TestWithParam<ClipRow> { };

TEST_P(Clipboard, MovesTextThroughTheInternalClipboard) {
    const ClipRow &row = GetParam();
    Session session(row.start, row.flags, row.clip);
    session.Type(row.press);
    // Matters most with the hex letters on, where a plain C clicks its button: Ctrl C has to copy
    // instead and record no click.
    EXPECT_TRUE(session.window.events.empty());
    session.ExpectLine(row.after);
    EXPECT_EQ(session.clipText, row.clipAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CopyCutPaste, Clipboard, testing::ValuesIn(std::vector<ClipRow>{
    {"Ctrl C copies the selection", {"1+23", 2, 4}, atStart, "9", CtrlKey(Vk::C),
     {"1+23", 2, 2}, "23"},
    {"Ctrl C copies a selection made right to left", {"1+23", 4, 1}, atStart, "",
     CtrlKey(Vk::C), {"1+23", 1, 3}, "+23"},
    {"Ctrl C without a selection keeps the clipboard", {"1+23", 4, 4}, atStart, "9",
     CtrlKey(Vk::C), {"1+23", 4, 0}, "9"},
    {"Ctrl C copies rather than clicking C with the hex letters on", {"$1C", 1, 3}, hexLiteral,
     "", CtrlKey(Vk::C), {"$1C", 1, 2}, "1C"},
    {"Ctrl Shift C copies", {"1+23", 0, 2}, atStart, "", ShiftCtrlKey(Vk::C), {"1+23", 0, 2},
     "1+"},
    {"Ctrl X cuts the selection", {"1+23", 2, 4}, atStart, "9", CtrlKey(Vk::X), {"1+", 2, 0},
     "23"},
    {"Ctrl X cuts a selection made right to left", {"1+23", 4, 1}, atStart, "",
     CtrlKey(Vk::X), {"1", 1, 0}, "+23"},
    {"Ctrl X without a selection empties the clipboard", {"1+23", 1, 1}, atStart, "9",
     CtrlKey(Vk::X), {"1+23", 1, 0}, ""},
    {"Ctrl X cuts the whole line", {"1+23", 0, 4}, hexLiteral, "", CtrlKey(Vk::X), {"", 0, 0},
     "1+23"},
    {"V pastes at the caret", {"1+", 2, 2}, atStart, "23", Key(Vk::V), {"1+23", 4, 0}, "23"},
    {"Ctrl V pastes", {"1+", 2, 2}, atStart, "23", CtrlKey(Vk::V), {"1+23", 4, 0}, "23"},
    {"Shift V pastes", {"1+", 2, 2}, atStart, "23", ShiftKey(Vk::V), {"1+23", 4, 0}, "23"},
    {"V pastes whatever stands before the caret", {"5", 0, 0}, atStart, "sin(", Key(Vk::V),
     {"sin(5", 4, 0}, "sin("},
    {"V pastes on the empty line", {"", 0, 0}, binaryLiteral, "12", Key(Vk::V), {"12", 2, 0},
     "12"},
    {"V pastes in front of a selection", {"1+45", 2, 4}, atStart, "23", Key(Vk::V),
     {"1+2345", 4, 0}, "23"},
    {"V with an empty clipboard only drops the selection", {"1+45", 4, 2}, atStart, "",
     Key(Vk::V), {"1+45", 2, 0}, ""},
    {"V with the hex letters on pastes and leaves them on", {"$", 1, 1}, hexLiteral, "FF",
     Key(Vk::V), {"$FF", 3, 0}, "FF"},
}), RowName<ClipRow>);
// clang-format on

TEST(ClipText, CutThenPasteTwice) {
    Session session({"1+23", 2, 4}, atStart, "");
    session.Type(CtrlKey(Vk::X));
    session.ExpectLine({"1+", 2, 0});
    session.Type(Key(Vk::V));
    session.ExpectLine({"1+23", 4, 0});
    // The second paste needs two things from the first: the clipboard still full and the caret
    // behind the pasted text. The caret goes from 2 to 4 to 6; had it stayed at 2, the final caret
    // would be wrong.
    session.Type(Key(Vk::V));
    session.ExpectLine({"1+2323", 6, 0});
    EXPECT_EQ(session.clipText, "23");
}

// A line of 100,000 characters: each key reads and writes it at most once (the session checks
// that), and the edits land where they belong.
TEST(LongLine, EditsAtBothEnds) {
    std::string line;
    // Two characters at a time, so the loop stops at exactly 100,000 after 50,000 rounds. The line
    // ends in "+", which lets the S below be accepted.
    while (line.size() < 100'000)
        line += "1+";
    const int length = static_cast<int>(line.size());

    Session session({line, length, length}, atStart, "");
    session.Type(Key(Vk::S));
    session.Type(Key(Vk::I));
    session.Type(Key(Vk::N));
    session.ExpectLine({line + "sin", length + 3, 0});

    // Selects the original line without the new "sin", directly on the plain line, so that this
    // step is no key press and adds nothing to the counts.
    session.window.line.plain.Select(0, length);
    session.Type(CtrlKey(Vk::X));
    // The cut leaves the caret where the selection began, at 0, so the pastes that follow land in
    // front of "sin".
    session.ExpectLine({"sin", 0, 0});
    EXPECT_EQ(session.clipText, line);

    // Each paste goes in at the caret and moves it past the text: 0 to 100,000, then to 200,000,
    // with the three letters of "sin" still behind it.
    session.Type(Key(Vk::V));
    session.Type(Key(Vk::V));
    session.ExpectLine({line + line + "sin", 2 * length, 0});
}

} // namespace
} // namespace calc
