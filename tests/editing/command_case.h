// SPDX-License-Identifier: GPL-3.0-or-later
// One keypad command over a plain line: the start state, the tag and the state expected after it,
// for the table-driven tests of every command family.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "editing/command_frame.h"
#include "editing/plain_line.h"

namespace calc {

// Turns one table row into a check: MakeLine builds a PlainLine in the start state, ExpectCase
// runs RunKeypadCommand on it once and compares what the line then reports with the end state. The
// stream operator and CaseName hand the row's name to googletest. Rows are filled by position and
// hold views and literals, so the tables can be constexpr.
inline constexpr bool On = true;
inline constexpr bool Off = false;

// The command tags of the buttons the tests click, by face.
struct Tag {
    static constexpr int DoubleZero = 0;
    static constexpr int Digit1 = 1;
    static constexpr int Digit5 = 5;
    static constexpr int Digit7 = 7;
    static constexpr int Zero = 10;
    static constexpr int Point = 11;
    static constexpr int Back = 12;
    static constexpr int Del = 13;
    static constexpr int Plus = 14;
    static constexpr int Minus = 15;
    static constexpr int Times = 16;
    static constexpr int Left = 17;
    static constexpr int Unused = UnusedTag;
    static constexpr int Right = 19;
    static constexpr int Home = 20;
    static constexpr int End = 21;
    static constexpr int Sin = 22;
    static constexpr int Divide = 26;
    static constexpr int Reciprocal = 28;
    // The line command rows tell the two apart: this one empties the line and keeps the result,
    // while Clear2 keeps the text and empties the result.
    static constexpr int Clear1 = 29;
    static constexpr int Square = 30;
    static constexpr int Power = 31;
    static constexpr int Hex = 32;
    static constexpr int A = 33;
    static constexpr int Ln = 40;
    static constexpr int Clear2 = 41;
    static constexpr int Pi = 43;
    static constexpr int Cube = 49;
    static constexpr int CubeRoot = 50;
    static constexpr int E = 51;
    static constexpr int Bin = 53;
    static constexpr int Arccosec = 54;
    static constexpr int Parens = 56;
};

struct StartState {
    std::string_view line;
    // Greater than active for a selection made leftwards; equal to it for a bare caret.
    int anchor;
    int active; // where the caret is shown; a selection runs from anchor to active
    bool hexLetters;
    bool upperDigits;
    std::string_view result;
};

// The result stands before the two key flags here but after them in StartState, which matters when
// filling a row by position.
struct EndState {
    std::string_view line;
    int caret;
    int selection;
    std::string_view result;
    bool hexLetters;
    bool upperDigits;
};

struct CommandCase {
    // Becomes part of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char *name; // says why the row is there
    StartState start;
    int tag;
    EndState end;
};

inline std::ostream &operator<<(std::ostream &out, const CommandCase &row) {
    return out << row.name;
}

// The text goes in before the selection because Select clamps to the current text; on a still
// empty line both ends would become 0.
inline PlainLine MakeLine(const StartState &start) {
    PlainLine line;
    line.Reset(std::string(start.line));
    line.Select(start.anchor, start.active);
    line.SetKeysAvailable(KeyGroup::HexLetters, start.hexLetters);
    line.SetKeysAvailable(KeyGroup::UpperDigits, start.upperDigits);
    line.WriteResultText(std::string(start.result));
    return line;
}

// The checks are EXPECT, so one run shows every field that differs.
inline void ExpectCase(const CommandCase &row) {
    PlainLine line = MakeLine(row.start);
    RunKeypadCommand(line, row.tag);
    const EndState &end = row.end;
    EXPECT_EQ(line.InputText(), end.line);
    EXPECT_EQ(line.Caret(), end.caret);
    EXPECT_EQ(line.SelectionLength(), end.selection);
    EXPECT_EQ(line.ResultText(), end.result);
    EXPECT_EQ(line.KeysAvailable(KeyGroup::HexLetters), end.hexLetters) << "hex-letter keys";
    EXPECT_EQ(line.KeysAvailable(KeyGroup::UpperDigits), end.upperDigits) << "upper digit keys";
}

inline std::string CaseName(const testing::TestParamInfo<CommandCase> &info) {
    return info.param.name;
}

} // namespace calc
