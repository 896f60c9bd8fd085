// SPDX-License-Identifier: GPL-3.0-or-later
// The plain input line behaves as the edit box that the commands rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "editing/edit_box.h"
#include "editing/plain_line.h"

namespace calc {
namespace {

// Pins the caret and selection rules of PlainLine, on which the command tables build their
// expected states. Each edit box row loads a text, selects a range, takes a single step and then
// checks the lower end, the length and the active end. Separate tests cover clamping and the state
// of a new line. The last one checks CommonPrefix and CommonSuffix and passes their counts to
// EditBox, which uses them to take over a new text.
enum class Step { WriteSameText, WriteOtherText, SetCaret };

struct EditBoxCase {
    const char *name;
    // Owns its text, unlike the rows of the command tables, so this table is const and not
    // constexpr.
    std::string text;
    int anchor;
    int active;
    Step step;
    // Read by the SetCaret step alone; the write rows fill it with 0.
    int caretArgument;
    int caret;
    int selection;
    // Tells the direction of a kept selection: 1 to 3 and 3 to 1 both give caret 1 and length 2,
    // but the active end is 3 or 1.
    int activeEnd;
};

std::ostream &operator<<(std::ostream &out, const EditBoxCase &row) {
    return out << row.name;
}

class EditBoxTest : public testing::TestWithParam<EditBoxCase> { };

TEST_P(EditBoxTest, BehavesAsTheEditBox) {
    const EditBoxCase &row = GetParam();
    PlainLine line;
    line.Reset(row.text);
    line.Select(row.anchor, row.active);
    switch (row.step) {
    // Writing an equal text must leave the selection alone; a command that writes its text back
    // unchanged relies on the caret call to drop it.
    case Step::WriteSameText: line.WriteInputText(row.text); break;
    // The added character makes the text differ, which sends the caret to the start and drops the
    // selection.
    case Step::WriteOtherText: line.WriteInputText(row.text + "9"); break;
    // A place past the end is clamped, so 9 in "12+3" gives 4, while -1 drops the selection and
    // leaves the caret at its active end.
    case Step::SetCaret: line.SetCaret(row.caretArgument); break;
    }
    EXPECT_EQ(line.Caret(), row.caret);
    EXPECT_EQ(line.SelectionLength(), row.selection);
    EXPECT_EQ(line.Active(), row.activeEnd);
}

// clang-format off
const EditBoxCase EditBoxCases[] = {
    {"EqualTextKeepsSelection", "12+3", 1, 3, Step::WriteSameText, 0, 1, 2, 3},
    {"EqualTextKeepsLeftwardSelection", "12+3", 3, 1, Step::WriteSameText, 0, 1, 2, 1},
    {"OtherTextPutsCaretAtStart", "12+3", 1, 3, Step::WriteOtherText, 0, 0, 0, 0},
    {"CaretInsideTextDropsSelection", "12+3", 0, 4, Step::SetCaret, 2, 2, 0, 2},
    {"CaretPastEndGoesToEnd", "12+3", 1, 1, Step::SetCaret, 9, 4, 0, 4},
    {"MinusOneWithoutSelectionStays", "12+3", 2, 2, Step::SetCaret, -1, 2, 0, 2},
    {"MinusOneAfterRightwardSelectionGoesToItsEnd", "12+3", 0, 3, Step::SetCaret, -1, 3, 0, 3},
    {"MinusOneAfterLeftwardSelectionStaysAtStart", "12+3", 3, 0, Step::SetCaret, -1, 0, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, EditBoxTest, testing::ValuesIn(EditBoxCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlainLineTest, CaretIsLowerEndAndSelectionLengthNeverNegative) {
    PlainLine line;
    line.Reset("abcdef");
    line.Select(5, 1);
    EXPECT_EQ(line.Caret(), 1);
    EXPECT_EQ(line.SelectionLength(), 4);
    // Both ends are clamped to the text, here to 0 and 6.
    line.Select(-3, 99);
    EXPECT_EQ(line.Caret(), 0);
    EXPECT_EQ(line.SelectionLength(), 6);
}

// A row that leaves a key group unset would start from this state, which is why MakeLine sets
// both.
TEST(PlainLineTest, StartsWithHexLettersOffAndUpperDigitsOn) {
    PlainLine line;
    EXPECT_FALSE(line.KeysAvailable(KeyGroup::HexLetters));
    EXPECT_TRUE(line.KeysAvailable(KeyGroup::UpperDigits));
    EXPECT_EQ(line.InputText(), "");
    EXPECT_EQ(line.ResultText(), "");
}

// The texts' common start and end, found a block at a time, against the count one character at a
// time: differences on either side of each block's edge, in lines longer than the largest block.
TEST(CommonPartsTest, MatchTheCountCharacterByCharacter) {
    // One repeated character, so the only differences are those put in below and the expected
    // counts follow from the position alone.
    const std::string line(200000, '7');
    for (const std::size_t at :
        {std::size_t{0}, std::size_t{1}, std::size_t{255}, std::size_t{256}, std::size_t{65535},
            std::size_t{65536}, std::size_t{65536 + 300}, std::size_t{199999}}) {
        std::string changed = line;
        changed[at] = '(';
        // Longer than the line by four, so the common end sits at different offsets in the two
        // texts.
        const std::string inserted = line.substr(0, at) + "sin(" + line.substr(at);
        // as_const gives both pointers the same type; changed is not const, and the list could not
        // be deduced from two types.
        for (const std::string *other : {&std::as_const(changed), &std::as_const(inserted)}) {
            SCOPED_TRACE(std::to_string(at) + (other == &changed ? " changed" : " inserted"));
            EXPECT_EQ(CommonPrefix(line, *other), at);
            // A changed character belongs to neither part, an insertion takes nothing from the
            // line. At 255 that leaves 199,744 or 199,745 characters.
            const std::size_t after = line.size() - at - (other == &changed ? 1 : 0);
            // The third argument caps the count; leaving out the prefix here keeps the two parts
            // from overlapping.
            EXPECT_EQ(CommonSuffix(line, *other, line.size() - at), after);
            // With a cap of 100 the count stops there, except near the end: at 199,999 it is 0 or
            // 1.
            EXPECT_EQ(CommonSuffix(line, *other, 100), std::min<std::size_t>(after, 100));
            // A box told both common parts holds the new text after a write.
            EditBox box;
            box.Reset(line);
            // The two counts must be true for the old and new text, since they tell the box which
            // parts are already in place.
            box.Reset(*other, at, after);
            EXPECT_EQ(box.Text(), *other);
        }
    }
}

} // namespace
} // namespace calc
