// SPDX-License-Identifier: GPL-3.0-or-later
// The command frame: what it reads, the finishing step and its order, tags without a command, and
// long random runs of commands.
#include "command_case.h"

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace calc {
namespace {

// Drives RunKeypadCommand in three ways. Table rows pin the state after one command; RecordingLine
// passes calls on to a PlainLine while logging the writes and counting reads, which pins their
// order and number. Seeded random runs then check rules that must hold after whichever tag comes
// next, with one line carried through many steps so that each command starts from what the last
// one left.
class CommandFrameTest : public testing::TestWithParam<CommandCase> { };

// The rows show how the keys follow the character the caret steps over. From caret 2 in "12+3" it
// is '+', so hex letters go off and upper digits on; from caret 1 it is '2', which turns upper
// digits on and leaves hex letters as they were; in "%1" from caret 1 it is '1' and both stay.
// Past the end of "12" the effect is that of '+', and an empty line changes neither.
TEST_P(CommandFrameTest, EndsAsExpected) {
    ExpectCase(GetParam());
}

// clang-format off
constexpr CommandCase FrameCases[] = {
    {"RefusedCommandRefreshesKeysFromCharacterAfterCaret", {"12+3", 2, 2, On, Off, "R"}, Tag::Hex,
     {"12+3", 3, 0, "", Off, On}},
    {"RefusedCommandAtEndOfLine", {"12", 2, 2, On, Off, "R"}, Tag::Sin, {"12", 2, 0, "", Off, On}},
    {"RefusedCommandDropsSelectionAndMovesFromItsStart", {"12+3", 3, 1, Off, On, "R"}, Tag::Hex,
     {"12+3", 2, 0, "", Off, On}},
    {"FinishingStepOnEmptyLineLeavesKeys", {"", 0, 0, On, Off, "R"}, Tag::Unused,
     {"", 0, 0, "", On, Off}},
    {"UnusedTagActsAsRefusedCommand", {"12+3", 1, 1, On, Off, "R"}, Tag::Unused,
     {"12+3", 2, 0, "", On, On}},
    {"NegativeTagActsAsRefusedCommand", {"12+3", 1, 3, On, Off, "R"}, -1,
     {"12+3", 2, 0, "", On, On}},
    {"TagAboveRangeActsAsRefusedCommand", {"12+3", 3, 3, On, Off, "R"}, TagCount,
     {"12+3", 4, 0, "", On, On}},
    {"LowestTagActsAsRefusedCommand", {"%1", 1, 1, On, Off, "R"}, INT_MIN,
     {"%1", 2, 0, "", On, Off}},
    {"HighestTagActsAsRefusedCommand", {"", 0, 0, On, Off, "R"}, INT_MAX, {"", 0, 0, "", On, Off}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, CommandFrameTest, testing::ValuesIn(FrameCases), CaseName);

// A line that records every call the frame makes, over the plain line.
class RecordingLine final : public LineControls {
public:
    std::string InputText() const override {
        // The counter is mutable because the interface's read methods are const.
        ++inputTextReads;
        return line.InputText();
    }
    int Caret() const override {
        ++caretReads;
        return line.Caret();
    }
    int SelectionLength() const override {
        ++selectionReads;
        return line.SelectionLength();
    }
    // Neither logged nor counted, so these tests set no limit on how often the key state is read.
    bool KeysAvailable(KeyGroup group) const override { return line.KeysAvailable(group); }
    void WriteInputText(const std::string &text) override {
        // Logged before it is passed on, with the text as given; an empty text leaves just the
        // word and its blank, as in "result ".
        calls.push_back("input " + text);
        line.WriteInputText(text);
    }
    void SetCaret(int caret) override {
        // Records the place asked for, which can differ from where the line puts the caret after
        // clamping.
        calls.push_back("caret " + std::to_string(caret));
        line.SetCaret(caret);
    }
    void WriteResultText(const std::string &text) override {
        calls.push_back("result " + text);
        line.WriteResultText(text);
    }
    void SetKeysAvailable(KeyGroup group, bool available) override {
        calls.push_back(std::string(group == KeyGroup::HexLetters ? "hex " : "upper ")
            + (available ? "on" : "off"));
        line.SetKeysAvailable(group, available);
    }

    // Public so that a test can set the start state on it directly, without those calls entering
    // the log.
    PlainLine line;
    std::vector<std::string> calls;
    mutable int inputTextReads = 0;
    mutable int caretReads = 0;
    mutable int selectionReads = 0;
};

// Hex is refused between '2' and '+', yet the unchanged text is still written. The text has to
// come before the caret, because writing a different text puts the caret at the start and would
// undo the move to 3.
TEST(FinishingStepTest, RefreshesKeysThenEmptiesResultThenWritesTextThenSetsCaret) {
    RecordingLine recording;
    recording.line.Reset("12+3");
    recording.line.SetCaret(2);
    RunKeypadCommand(recording, Tag::Hex);
    const std::vector<std::string> expected{
        "hex off", "upper on", "result ", "input 12+3", "caret 3"};
    EXPECT_EQ(recording.calls, expected);
}

// On an empty line Hex is accepted and puts in "$". The result, text and caret calls then follow
// in the same order as after a refused command, with the key switches ahead of them.
TEST(FinishingStepTest, HexCommandSwitchesItsKeysBeforeTheRefresh) {
    RecordingLine recording;
    RunKeypadCommand(recording, Tag::Hex);
    const std::vector<std::string> expected{"hex on", "upper on", "result ", "input $", "caret 1"};
    EXPECT_EQ(recording.calls, expected);
}

// The selected "30" goes inside the template and the caret lands behind the closing parenthesis,
// at 2 + 4 + 2 + 1 = 9. With no key or result call in the log, both keep their earlier state.
TEST(FinishingStepTest, CompletedCommandWritesTextBeforeCaretAndNothingElse) {
    RecordingLine recording;
    recording.line.Reset("2*30");
    recording.line.Select(2, 4);
    RunKeypadCommand(recording, Tag::Sin);
    const std::vector<std::string> expected{"input 2*sin(30)", "caret 9"};
    EXPECT_EQ(recording.calls, expected);
}

// Lines can be long: each command reads the line once and makes a handful of calls, whatever the
// length of the line or of the selection.
TEST(CommandFrameCostTest, EveryTagReadsOnceAndCallsAFewTimesOnALongLine) {
    std::string longLine;
    // Four characters a round make a line of 100,000, mixing both prefixes, a digit and an
    // operator.
    for (int i = 0; i < 25'000; ++i)
        longLine += "$%1+";
    const int length = static_cast<int>(longLine.size());
    // The whole line, a bare caret in the middle, and a leftward selection of everything but the
    // first character. Their anchors differ, so the anchor alone names the selection in the trace.
    const int selections[][2] = {{0, length}, {length / 2, length / 2}, {length, 1}};
    // Runs from one below the lowest tag to two above Parens, the highest one named in Tag, so
    // numbers without a button are covered too.
    for (int tag = -1; tag <= 58; ++tag) {
        for (const auto &selection : selections) {
            RecordingLine recording;
            recording.line.Reset(longLine);
            recording.line.Select(selection[0], selection[1]);
            RunKeypadCommand(recording, tag);
            SCOPED_TRACE("tag " + std::to_string(tag) + " from " + std::to_string(selection[0]));
            EXPECT_EQ(recording.inputTextReads, 1);
            EXPECT_EQ(recording.caretReads, 1);
            EXPECT_EQ(recording.selectionReads, 1);
            // A ceiling, since the number of writes differs by command; a command that wrote once
            // per character would go far beyond it.
            EXPECT_LE(recording.calls.size(), 6u);
        }
    }
}

// Every text a keypad button can put into the line.
// clang-format off
constexpr std::string_view InsertableTexts[] = {
    "00", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "*", "/", "$", "%",
    "A", "B", "C", "D", "E", "F", "sin()", "cos()", "tg()", "ctg()", "abs()", "1/()", "^2", "^()",
    "sqrt()", "ln()", "arcsin()", "pi", "arccos()", "arctg()", "arcctg()", "cosec()", "sec()",
    "^3", "^(1/3)", "exp", "lg()", "arccosec()", "arcsec()", "()", "(", ")^2", ")^()", ")^3",
    ")^(1/3)", ")",
};
// clang-format on

TEST(CommandFramePropertyTest, RandomCommandsKeepTheLineWhole) {
    std::mt19937 random(20240517); // fixed, so that a failure replays
    const std::string alphabet = "0123456789ABCDEF$%()*+-/^.xyz \xC0\xFF";
    // Gives 0 to bound - 1; bound must be above zero. Plain modulo is used with mt19937, whose
    // sequence the standard fixes, whereas the standard distributions may give other numbers in
    // another library.
    auto below = [&random](int bound) {
        return static_cast<int>(random() % static_cast<unsigned>(bound));
    };
    for (int round = 0; round < 300; ++round) {
        std::string start;
        // The size is drawn once, so a start text has 0 to 24 characters.
        for (int size = below(25); size > 0; --size)
            start += alphabet[static_cast<std::size_t>(below(static_cast<int>(alphabet.size())))];
        // Used as a set of characters, so repeats do no harm. It holds the start text's own
        // characters, including odd bytes that no button puts in, plus those of the insertable
        // texts.
        std::string allowed = start;
        for (std::string_view text : InsertableTexts)
            allowed += text;

        PlainLine line;
        line.Reset(start);
        line.SetKeysAvailable(KeyGroup::HexLetters, below(2) == 0);
        line.SetKeysAvailable(KeyGroup::UpperDigits, below(2) == 0);
        for (int step = 0; step < 60; ++step) {
            // Read again at each step, because the command before may have changed the length.
            const int length = static_cast<int>(line.InputText().size());
            // Each end is drawn from -1 to length + 1, one place beyond the text on either side,
            // so the clamping in Select is exercised as well. For a length of 4 that is -1 to 5.
            if (below(2) == 0)
                line.Select(below(length + 3) - 1, below(length + 3) - 1);
            // Puts the result back now and then; once emptied it would otherwise stay so, and the
            // result check below would prove little.
            if (below(4) == 0)
                line.WriteResultText("R");
            const std::string resultBefore = line.ResultText();
            // The same range as in the cost test, -1 to 58.
            const int tag = below(60) - 1;

            RunKeypadCommand(line, tag);

            const std::string text = line.InputText();
            const int newLength = static_cast<int>(text.size());
            const std::string where = "round " + std::to_string(round) + " step "
                + std::to_string(step) + " tag " + std::to_string(tag) + " line " + text;
            // ASSERT stops the test at the first broken step, since the later steps would build on
            // a bad line and hide the cause.
            ASSERT_TRUE(line.Anchor() >= 0 && line.Anchor() <= newLength) << where;
            ASSERT_TRUE(line.Active() >= 0 && line.Active() <= newLength) << where;
            // Every command ends by setting the caret or writing a changed text.
            ASSERT_EQ(line.SelectionLength(), 0) << where;
            // Catches characters that came from nowhere, such as stray bytes; it says nothing
            // about their order or number.
            ASSERT_EQ(text.find_first_not_of(allowed), std::string::npos) << where;
            // A command may leave the result or empty it, but not write another one.
            ASSERT_TRUE(line.ResultText() == resultBefore || line.ResultText().empty()) << where;
        }
    }
}

} // namespace
} // namespace calc
