// SPDX-License-Identifier: GPL-3.0-or-later
// The editable line's model: edits, their undo groups, words, selection and surrogate pairs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editing/text_box.h"

namespace calc {
namespace {

// One step of a user: a key, or a paste of its text.
enum class Op {
    // Applied one character at a time, so a run of typing reaches the box as several inserts and
    // the rows can check that undo joins them.
    Type,
    // Reaches the box as a single InsertSeparately call, which must not join the typing around it.
    Paste,
    Backspace,
    Delete,
    WordBack,
    WordForward,
    Left,
    Right,
    ShiftLeft,
    ShiftRight,
    CtrlLeft,
    Home,
    End,
    Undo,
    Redo,
    Select
};

// The text counts for Type and Paste alone, the two places for Select alone; the other steps
// ignore them.
struct Action {
    Op op;
    std::u16string text{};
    int anchor = 0;
    int cursor = 0;
};

Action Type(std::u16string text) {
    return {Op::Type, std::move(text)};
}

// For steps that need nothing but the key; the text stays empty and both places 0.
Action Key(Op op) {
    return {op};
}

Action SelectRange(int anchor, int cursor) {
    return {Op::Select, {}, anchor, cursor};
}

// Maps each step to one call on the box, apart from Type, which makes one call per character.
void Apply(TextBox &box, const Action &action) {
    switch (action.op) {
    case Op::Type:
        // A key types one character: the text is typed unit by unit, a surrogate pair at once.
        for (std::size_t i = 0; i < action.text.size(); ++i) {
            // This is the range of first halves. A lone one at the end of the text still works,
            // because substr stops at the end and hands over a single unit.
            const bool pair = action.text[i] >= 0xD800 && action.text[i] < 0xDC00;
            box.Insert(std::u16string_view(action.text).substr(i, pair ? 2 : 1));
            // Skips the second half that was just inserted. For a, then a pair, the calls start at
            // 0 and 1, and the loop goes on at 3.
            i += pair;
        }
        break;
    case Op::Paste: box.InsertSeparately(action.text); break;
    case Op::Backspace: box.Backspace(); break;
    case Op::Delete: box.Delete(); break;
    case Op::WordBack: box.DeleteWordBack(); break;
    case Op::WordForward: box.DeleteWordForward(); break;
    // The second argument says whether the selection is extended; false moves the caret and drops
    // the selection, true is the move with Shift held.
    case Op::Left: box.Move(CaretMove::CharBack, false); break;
    case Op::Right: box.Move(CaretMove::CharForward, false); break;
    case Op::ShiftLeft: box.Move(CaretMove::CharBack, true); break;
    case Op::ShiftRight: box.Move(CaretMove::CharForward, true); break;
    case Op::CtrlLeft: box.Move(CaretMove::WordBack, false); break;
    case Op::Home: box.Move(CaretMove::LineStart, false); break;
    case Op::End: box.Move(CaretMove::LineEnd, false); break;
    case Op::Undo: box.Undo(); break;
    case Op::Redo: box.Redo(); break;
    case Op::Select: box.Select(action.anchor, action.cursor); break;
    }
}

struct TextBoxCase {
    const char *name;
    std::u16string start;
    // Counted in UTF-16 units, like the other places in a row.
    int startCursor;
    std::vector<Action> actions;
    std::u16string text;
    // Equal to cursor when nothing is selected. An undo can bring a selection back, as in the row
    // that ends with 1 and 4.
    int anchor;
    int cursor;
    bool canUndo;
    // Checked beside the text because a new edit after an undo must drop the redo even where the
    // text alone would not show it.
    bool canRedo;
};

std::ostream &operator<<(std::ostream &out, const TextBoxCase &row) {
    return out << row.name;
}

// The text as UTF-8 for a failure message.
std::string Readable(const std::u16string &text) {
    std::string out;
    for (const char16_t c : text)
        out += c < 0x80 ? std::string(1, char(c)) : "\\u" + std::to_string(unsigned(c));
    return out;
}

class TextBoxTest : public testing::TestWithParam<TextBoxCase> { };

// The start text is set through SetText, which leaves no history, so canUndo and canRedo speak of
// the row's own actions.
TEST_P(TextBoxTest, EditsAndUndoesAsALineEdit) {
    const TextBoxCase &row = GetParam();
    TextBox box;
    box.SetText(row.start, row.startCursor);
    for (const Action &action : row.actions)
        Apply(box, action);
    // Both sides pass through Readable so that a failure prints text and not a list of numbers.
    EXPECT_EQ(Readable(box.Mid(0, box.Length())), Readable(row.text));
    EXPECT_EQ(box.Anchor(), row.anchor);
    EXPECT_EQ(box.Cursor(), row.cursor);
    EXPECT_EQ(box.CanUndo(), row.canUndo);
    EXPECT_EQ(box.CanRedo(), row.canRedo);
}

// Four units long: 0, 1, 3 and 4 are places for the caret, while 2 lies inside the pair and is
// moved back to 1.
const std::u16string Face = u"a\U0001F600b"; // a, a surrogate pair, b
const std::u16string High(1, char16_t(0xD83D));
const std::u16string Low(1, char16_t(0xDE00));

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, TextBoxTest, testing::Values(
    TextBoxCase{"a_typed_run_is_undone_at_once", u"", 0,
        {Type(u"abc"), Key(Op::Undo)}, u"", 0, 0, false, true},
    TextBoxCase{"a_caret_move_ends_the_run", u"", 0,
        {Type(u"ab"), Key(Op::Left), Type(u"x"), Key(Op::Undo)}, u"ab", 1, 1, true, true},
    TextBoxCase{"the_run_before_the_move_is_undone_next", u"", 0,
        {Type(u"ab"), Key(Op::Left), Type(u"x"), Key(Op::Undo), Key(Op::Undo)},
        u"", 0, 0, false, true},
    TextBoxCase{"backspace_after_typing_is_a_group_of_its_own", u"", 0,
        {Type(u"abc"), Key(Op::Backspace), Key(Op::Backspace), Key(Op::Undo)},
        u"abc", 3, 3, true, true},
    TextBoxCase{"deletes_forward_are_undone_with_the_caret_before_them", u"abcd", 1,
        {Key(Op::Delete), Key(Op::Delete), Key(Op::Undo)}, u"abcd", 1, 1, false, true},
    TextBoxCase{"typing_over_a_selection", u"hello", 0,
        {SelectRange(1, 4), Type(u"XY")}, u"hXYo", 3, 3, true, false},
    TextBoxCase{"its_undo_brings_the_selection_back", u"hello", 0,
        {SelectRange(1, 4), Type(u"XY"), Key(Op::Undo)}, u"hello", 1, 4, false, true},
    TextBoxCase{"redo_does_the_run_again", u"", 0,
        {Type(u"abc"), Key(Op::Undo), Key(Op::Redo)}, u"abc", 3, 3, true, false},
    TextBoxCase{"an_edit_after_undo_drops_the_redo", u"", 0,
        {Type(u"ab"), Key(Op::Undo), Type(u"c")}, u"c", 1, 1, true, false},
    TextBoxCase{"a_paste_is_a_group_of_its_own", u"", 0,
        {Type(u"a"), {Op::Paste, u"xy"}, Type(u"b"), Key(Op::Undo)}, u"axy", 3, 3, true, true},
    TextBoxCase{"and_so_is_the_typing_before_it", u"", 0,
        {Type(u"a"), {Op::Paste, u"xy"}, Type(u"b"), Key(Op::Undo), Key(Op::Undo)},
        u"a", 1, 1, true, true},
    TextBoxCase{"ctrl_backspace_takes_the_word", u"12.5 + 7", 8,
        {Key(Op::WordBack)}, u"12.5 + ", 7, 7, true, false},
    TextBoxCase{"then_the_separator_and_its_blank", u"12.5 + 7", 8,
        {Key(Op::WordBack), Key(Op::WordBack)}, u"12.5 ", 5, 5, true, false},
    TextBoxCase{"ctrl_delete_takes_the_word_after", u"sin(3) x", 0,
        {Key(Op::WordForward)}, u"(3) x", 0, 0, true, false},
    TextBoxCase{"ctrl_delete_takes_a_selection_alone", u"sin(3) x", 0,
        {SelectRange(4, 6), Key(Op::WordForward)}, u"sin( x", 4, 4, true, false},
    TextBoxCase{"word_moves_step_over_unicode_blanks", u"ab\u3000cd", 5,
        {Key(Op::CtrlLeft), Key(Op::CtrlLeft)}, u"ab\u3000cd", 0, 0, false, false},
    // A surrogate pair is one character: no caret stands inside it, no edit splits it.
    TextBoxCase{"left_steps_over_a_pair", Face, 3,
        {Key(Op::Left)}, Face, 1, 1, false, false},
    TextBoxCase{"right_steps_over_a_pair", Face, 1,
        {Key(Op::Right)}, Face, 3, 3, false, false},
    TextBoxCase{"shift_right_selects_the_pair", Face, 1,
        {Key(Op::ShiftRight)}, Face, 1, 3, false, false},
    TextBoxCase{"backspace_removes_the_pair", Face, 3,
        {Key(Op::Backspace)}, u"ab", 1, 1, true, false},
    TextBoxCase{"delete_removes_the_pair", Face, 1,
        {Key(Op::Delete)}, u"ab", 1, 1, true, false},
    TextBoxCase{"a_place_inside_the_pair_is_its_start", Face, 2,
        {SelectRange(2, 2), Key(Op::Delete)}, u"ab", 1, 1, true, false},
    // Halves that meet make a pair, and the caret does not stay between them.
    TextBoxCase{"a_half_typed_before_its_other_half", Low + u"b", 0,
        {Type(High)}, High + Low + u"b", 2, 2, true, false},
    TextBoxCase{"then_backspace_takes_the_pair", Low + u"b", 0,
        {Type(High), Key(Op::Backspace)}, u"b", 0, 0, true, false},
    TextBoxCase{"a_removal_between_the_halves", High + u"x" + Low, 2,
        {Key(Op::Backspace)}, High + Low, 0, 0, true, false},
    TextBoxCase{"a_typed_pair_is_undone_whole", Face, 4,
        {Type(u"\U0001F601"), Key(Op::Backspace), Key(Op::Undo)},
        u"a\U0001F600b\U0001F601", 6, 6, true, true}
), [](const testing::TestParamInfo<TextBoxCase> &info) { return std::string(info.param.name); });
// clang-format on

// A program's write clears the history, as a line edit's setText does, and says what changed,
// trimmed to the part between what the texts share.
TEST(TextBox, AWriteClearsTheHistoryAndReportsTheChangedPart) {
    TextBox box;
    box.SetText(u"12+34", -1);
    EXPECT_EQ(box.Cursor(), 5) << "no place given: the caret at the end";
    box.Insert(u"5");
    // Without a history to lose, the CanUndo check after the write would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(box.CanUndo());
    // The box holds "12+345" by now. It shares "12+3" in front and "5" behind with the new text,
    // which leaves the single '4' at place 4 as removed and nothing as inserted.
    const TextBox::Change change = box.SetText(u"12+35", 0);
    EXPECT_FALSE(box.CanUndo());
    EXPECT_EQ(box.Cursor(), 0);
    EXPECT_EQ(change.position, 4);
    EXPECT_EQ(Readable(change.removed), "4");
    EXPECT_EQ(Readable(change.inserted), "");
}

// An edit far from the last one moves the gap there; the text reads the same either way.
TEST(TextBox, EditsAtBothEndsOfALongText) {
    TextBox box;
    const std::u16string line(100000, u'7');
    box.SetText(line, 0);
    box.Insert(u"a");
    // Moving the caret also ends the undo group, so the three edits are undone one by one below.
    box.Select(box.Length(), box.Length());
    box.Insert(u"z");
    box.Select(50000, 50000);
    box.Backspace();
    std::u16string expected = u"a" + line + u"z";
    // The box has 'a' in front of the line, so Backspace at 50,000 takes the unit at 49,999.
    expected.erase(49999, 1);
    EXPECT_TRUE(box.Text().Equals(expected));
    // A text one unit shorter must not count as equal, so the check above cannot pass by accident.
    EXPECT_FALSE(box.Text().Equals(expected.substr(1)));
    // Reads from both sides of the place of the last edit at 49,999, where the gap now lies.
    EXPECT_EQ(Readable(box.Mid(49997, 4)), "7777");
    // One call for each of the Backspace, the 'z' and the 'a', in that order; each has to move the
    // gap to the other edit's place.
    box.Undo();
    box.Undo();
    box.Undo();
    EXPECT_TRUE(box.Text().Equals(line));
}

// A double click's word, as the line's word keys see words.
TEST(TextBox, DoubleClickWords) {
    TextBox box;
    box.SetText(u"12.5+cos(3) x", 0);
    const struct {
        int at;
        int start;
        // One past the word's last unit.
        int end;
    } rows[] = {{1, 0, 2}, {2, 2, 3}, {6, 5, 8}, {13, 12, 13}};
    for (const auto &row : rows) {
        // Names the place in a failure, since the rows share one expectation.
        SCOPED_TRACE(row.at);
        EXPECT_EQ(box.WordAt(row.at), std::make_pair(row.start, row.end));
    }
}

} // namespace
} // namespace calc
