// SPDX-License-Identifier: GPL-3.0-or-later
// The input line widget: caret keys (and the result line's, which must agree), the view over a
// long line, the mouse, focus, painting and copying; offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

#include "controls/input_line.h"
#include "controls/result_line.h"
#include "regional/single_byte.h"
#include "window/application.h"
#include "window/calc.h"

namespace {

using calc::InputLine;
using calc::ResultLine;

// A window with the two lines alone, at the window's own size and font.
struct TwoLines {
    TwoLines() {
        window.setFont(calc::DesignFont(calc::Typeface::SansSerif, 11));
        input = new InputLine(&window);
        input->setGeometry(10, 10, 311, 21);
        result = new ResultLine(&window);
        result->setGeometry(10, 36, 311, 21);
        window.resize(329, 70);
        window.show();
        window.activateWindow();
        ready = QTest::qWaitForWindowActive(&window);
        input->setFocus(Qt::MouseFocusReason);
    }

    QWidget window;
    InputLine *input = nullptr;
    ResultLine *result = nullptr;
    bool ready = false;
};

struct Ends {
    int anchor;
    int active;
    bool operator==(const Ends &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Ends &ends) {
    return out << "anchor " << ends.anchor << ", active " << ends.active;
}

Ends EndsOf(const InputLine &line) {
    return {line.Anchor(), line.cursorPosition()};
}

Ends EndsOf(const ResultLine &line) {
    const int active = line.cursorPosition();
    if (!line.hasSelectedText())
        return {active, active};
    const int start = line.selectionStart();
    return {start == active ? line.selectionEnd() : start, active};
}

struct CaretKeyCase {
    const char *name;
    Ends before;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Ends after;
};

void PrintTo(const CaretKeyCase &row, std::ostream *out) {
    *out << row.name;
}

class CaretKeys : public testing::TestWithParam<CaretKeyCase> { };

constexpr const char *Expression = "sin(30)+12.5"; // 12 characters

// Both lines take the same key from the same place to the same place.
TEST_P(CaretKeys, MoveBothLinesAlike) {
    const CaretKeyCase &row = GetParam();
    TwoLines lines;
    ASSERT_TRUE(lines.ready);

    lines.input->setText(QString::fromLatin1(Expression));
    lines.input->Select(row.before.anchor, row.before.active);
    QTest::keyClick(lines.input, row.key, row.modifiers);
    EXPECT_EQ(EndsOf(*lines.input), row.after) << "input line";

    lines.result->setFocus(Qt::MouseFocusReason);
    lines.result->setText(QString::fromLatin1(Expression));
    lines.result->setSelection(row.before.anchor, row.before.active - row.before.anchor);
    QTest::keyClick(lines.result, row.key, row.modifiers);
    EXPECT_EQ(EndsOf(*lines.result), row.after) << "result line";
}

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto None = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(Lines, CaretKeys,
    testing::Values(CaretKeyCase{"left", {5, 5}, Qt::Key_Left, None, {4, 4}},
        CaretKeyCase{"right", {5, 5}, Qt::Key_Right, None, {6, 6}},
        CaretKeyCase{"up_as_left", {5, 5}, Qt::Key_Up, None, {4, 4}},
        CaretKeyCase{"down_as_right", {5, 5}, Qt::Key_Down, None, {6, 6}},
        CaretKeyCase{"left_stops_at_the_start", {0, 0}, Qt::Key_Left, None, {0, 0}},
        CaretKeyCase{"down_stops_at_the_end", {12, 12}, Qt::Key_Down, None, {12, 12}},
        CaretKeyCase{"numeric_pad_left", {5, 5}, Qt::Key_Left, Qt::KeypadModifier, {4, 4}},
        CaretKeyCase{"shift_left_selects", {5, 5}, Qt::Key_Left, Shift, {5, 4}},
        CaretKeyCase{"shift_up_selects", {5, 5}, Qt::Key_Up, Shift, {5, 4}},
        CaretKeyCase{"shift_down_selects", {5, 5}, Qt::Key_Down, Shift, {5, 6}},
        CaretKeyCase{"shift_right_shrinks", {2, 6}, Qt::Key_Left, Shift, {2, 5}},
        CaretKeyCase{"left_collapses_to_the_start", {2, 6}, Qt::Key_Left, None, {2, 2}},
        CaretKeyCase{"right_collapses_to_the_end", {6, 2}, Qt::Key_Right, None, {6, 6}},
        CaretKeyCase{"ctrl_right_over_a_name", {0, 0}, Qt::Key_Right, Ctrl, {3, 3}},
        CaretKeyCase{"ctrl_right_over_a_bracket", {3, 3}, Qt::Key_Right, Ctrl, {4, 4}},
        CaretKeyCase{"ctrl_right_over_digits", {4, 4}, Qt::Key_Right, Ctrl, {6, 6}},
        CaretKeyCase{"ctrl_right_over_signs", {6, 6}, Qt::Key_Right, Ctrl, {8, 8}},
        CaretKeyCase{"ctrl_right_to_the_point", {8, 8}, Qt::Key_Right, Ctrl, {10, 10}},
        CaretKeyCase{"ctrl_right_at_the_end", {12, 12}, Qt::Key_Right, Ctrl, {12, 12}},
        CaretKeyCase{"ctrl_left_over_signs", {8, 8}, Qt::Key_Left, Ctrl, {6, 6}},
        CaretKeyCase{"ctrl_left_into_the_number", {12, 12}, Qt::Key_Left, Ctrl, {11, 11}},
        CaretKeyCase{"ctrl_left_over_a_name", {3, 3}, Qt::Key_Left, Ctrl, {0, 0}},
        CaretKeyCase{"ctrl_left_from_a_selection", {2, 6}, Qt::Key_Left, Ctrl, {4, 4}},
        CaretKeyCase{
            "ctrl_shift_right_selects_a_word", {0, 0}, Qt::Key_Right, Ctrl | Shift, {0, 3}},
        CaretKeyCase{"ctrl_shift_left_selects_a_word", {6, 6}, Qt::Key_Left, Ctrl | Shift, {6, 4}},
        CaretKeyCase{"home", {5, 5}, Qt::Key_Home, None, {0, 0}},
        CaretKeyCase{"end", {5, 5}, Qt::Key_End, None, {12, 12}},
        CaretKeyCase{"ctrl_home", {5, 5}, Qt::Key_Home, Ctrl, {0, 0}},
        CaretKeyCase{"ctrl_end", {5, 5}, Qt::Key_End, Ctrl, {12, 12}},
        CaretKeyCase{"shift_home_selects", {5, 5}, Qt::Key_Home, Shift, {5, 0}},
        CaretKeyCase{"shift_end_selects", {5, 5}, Qt::Key_End, Shift, {5, 12}},
        CaretKeyCase{"ctrl_shift_home_selects", {5, 5}, Qt::Key_Home, Ctrl | Shift, {5, 0}},
        CaretKeyCase{"ctrl_shift_end_selects", {5, 5}, Qt::Key_End, Ctrl | Shift, {5, 12}},
        CaretKeyCase{"home_drops_a_selection", {2, 6}, Qt::Key_Home, None, {0, 0}}),
    [](const testing::TestParamInfo<CaretKeyCase> &info) { return std::string(info.param.name); });

// The line edit's calls that the driver and the tests use, over the single-byte text.
TEST(InputLine, BehavesAsALineEditForItsCallers) {
    TwoLines lines;
    InputLine &line = *lines.input;
    line.setText(QStringLiteral("2+3"));
    EXPECT_EQ(EndsOf(line), (Ends{3, 3})) << "setText puts the caret at the end";
    line.setSelection(3, -2);
    EXPECT_EQ(EndsOf(line), (Ends{3, 1})) << "a negative length selects leftwards";
    EXPECT_EQ(line.selectionStart(), 1);
    EXPECT_EQ(line.selectionLength(), 2);
    EXPECT_EQ(line.selectedText(), QStringLiteral("+3"));

    line.WriteText("2+3");
    EXPECT_EQ(EndsOf(line), (Ends{3, 1})) << "an equal text keeps the selection";
    line.ResetText("2+3");
    EXPECT_EQ(EndsOf(line), (Ends{0, 0})) << "a reset drops it, even for an equal text";
    line.Select(1, 2);
    line.WriteText("2+4");
    EXPECT_EQ(EndsOf(line), (Ends{0, 0})) << "a different text puts the caret at 0";
    line.setCursorPosition(-1);
    EXPECT_EQ(line.cursorPosition(), 0);
    line.setCursorPosition(99);
    EXPECT_EQ(line.cursorPosition(), 3) << "past the end is the end";
    EXPECT_EQ(line.selectionStart(), -1) << "no selection";

    // The code page's upper half both ways.
    line.setText(QString::fromUtf8("2+Ж№"));
    EXPECT_EQ(line.Bytes(), "2+\xC6\xB9");
    EXPECT_EQ(line.text(), QString::fromUtf8("2+Ж№"));
}

// The line cannot be typed into, by keys, an input method or a drop.
TEST(InputLine, RefusesTyping) {
    TwoLines lines;
    InputLine &line = *lines.input;
    line.setText(QStringLiteral("12"));
    line.setCursorPosition(1);
    for (const Qt::Key key :
        {Qt::Key_A, Qt::Key_5, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_V})
        QTest::keyClick(&line, key);
    QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(&line, &commit);
    EXPECT_EQ(line.Bytes(), "12");
    EXPECT_EQ(EndsOf(line), (Ends{1, 1}));
    EXPECT_FALSE(line.acceptDrops());
    EXPECT_FALSE(line.testAttribute(Qt::WA_InputMethodEnabled));
}

// A million characters: the view follows the caret each time the line paints, and only the
// characters near the view are measured.
TEST(InputLine, ViewFollowsTheCaretOnALongLine) {
    TwoLines lines;
    InputLine &line = *lines.input;
    const auto key = [&](Qt::Key which, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&line, which, modifiers);
        line.repaint();
    };
    std::string text;
    while (text.size() < 1000000)
        text += "sin(12)+";
    line.ResetText(text);
    line.repaint();
    EXPECT_EQ(line.FirstVisible(), 0);
    EXPECT_LT(line.VisibleEnd(), 200) << "a view of the start shows a few dozen characters";

    key(Qt::Key_End);
    EXPECT_EQ(line.VisibleEnd(), line.Length());
    EXPECT_GT(line.FirstVisible(), line.Length() - 200);
    EXPECT_LE(line.XOfPosition(line.cursorPosition()), line.width());

    // Moving left inside the view keeps it; past its left edge, the caret stands at the edge.
    const int first = line.FirstVisible() + 1;
    key(Qt::Key_Left);
    EXPECT_EQ(line.FirstVisible(), first - 1);
    line.setCursorPosition(first);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(line.FirstVisible(), first - 2);
    EXPECT_EQ(line.cursorRect().x() + 5, line.LineRect().x());

    // Moving right past the right edge scrolls by what is needed.
    line.setCursorPosition(500000);
    line.repaint();
    const int start = line.FirstVisible();
    const int end = line.VisibleEnd();
    EXPECT_GT(start, 499800);
    EXPECT_GE(end, 500000);
    line.setCursorPosition(end + 1);
    line.repaint();
    EXPECT_GT(line.FirstVisible(), start);
    EXPECT_EQ(line.cursorRect().x() + 5, line.LineRect().right()) << "at the right edge";

    // A write keeps the view where it was in pixels.
    const std::int64_t scrolled = line.ScrollPixels();
    const int caret = line.cursorPosition() - 40;
    line.setCursorPosition(caret);
    line.repaint();
    text = line.Bytes();
    text.erase(static_cast<std::size_t>(caret - 1), 1);
    line.WriteText(text);
    line.setCursorPosition(caret - 1);
    line.repaint();
    EXPECT_EQ(line.ScrollPixels(), scrolled);

    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(line.FirstVisible(), 0);
}

// The advances of the table add up to what the font lays out for the same characters, so the
// caret and the selection stand where the glyphs are drawn.
TEST(InputLine, CharacterTableMatchesTheFontsLayout) {
    TwoLines lines;
    InputLine &line = *lines.input;
    std::string all;
    for (int c = 1; c < 0x100; ++c)
        all += static_cast<char>(c);
    for (std::size_t from = 0; from < all.size(); from += 32) {
        const std::string piece = all.substr(from, 32);
        SCOPED_TRACE("from character " + std::to_string(from + 1));
        line.ResetText(piece);
        const qreal table = line.XOfPosition(line.Length()) - line.XOfPosition(0);
        const qreal layout
            = QFontMetricsF(line.font()).horizontalAdvance(calc::FromSingleByte(piece));
        EXPECT_NEAR(table, layout, 0.01);
    }
}

QPoint PointOf(const InputLine &line, int position) {
    return QPointF(line.XOfPosition(position), line.height() / 2.0).toPoint();
}

// A click puts the caret, a drag selects, Shift+click extends, a double click selects a word.
TEST(InputLine, MouseSelects) {
    TwoLines lines;
    InputLine &line = *lines.input;
    line.setText(QString::fromLatin1(Expression));
    lines.result->setFocus(Qt::TabFocusReason);

    QTest::mouseClick(&line, Qt::LeftButton, {}, PointOf(line, 4));
    EXPECT_TRUE(line.hasFocus());
    EXPECT_EQ(EndsOf(line), (Ends{4, 4})) << "entering by the mouse selects nothing";

    QTest::mousePress(&line, Qt::LeftButton, {}, PointOf(line, 8));
    QTest::mouseMove(&line, PointOf(line, 2));
    QTest::mouseRelease(&line, Qt::LeftButton, {}, PointOf(line, 2));
    EXPECT_EQ(EndsOf(line), (Ends{8, 2}));

    QTest::mouseClick(&line, Qt::LeftButton, Qt::ShiftModifier, PointOf(line, 11));
    EXPECT_EQ(EndsOf(line), (Ends{8, 11}));

    const struct {
        int at;
        Ends word;
    } words[] = {{5, {4, 6}}, {1, {0, 3}}, {3, {3, 4}}, {9, {8, 10}}};
    for (const auto &row : words) {
        SCOPED_TRACE(row.at);
        // A quarter into the character: a double click selects the word of the position
        // nearest to the mouse, as a line edit's does.
        const qreal left = line.XOfPosition(row.at);
        const qreal right = line.XOfPosition(row.at + 1);
        const QPoint point = QPointF(left + (right - left) / 4, line.height() / 2.0).toPoint();
        QTest::mouseDClick(&line, Qt::LeftButton, {}, point);
        EXPECT_EQ(EndsOf(line), row.word);
    }
}

// Tab into the line selects all of it; leaving keeps the selection, hidden, and the caret goes.
TEST(InputLine, FocusSelectsAndHides) {
    TwoLines lines;
    InputLine &line = *lines.input;
    line.setText(QStringLiteral("12+34"));
    line.Select(1, 3);
    const QImage focused = line.grab().toImage();

    lines.result->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(EndsOf(line), (Ends{1, 3})) << "the selection stays for the next command";
    const QImage unfocused = line.grab().toImage();
    EXPECT_NE(focused, unfocused);
    line.deselect();
    EXPECT_EQ(line.grab().toImage(), unfocused) << "an unfocused line shows no selection";
    line.Select(1, 3);

    QTest::keyClick(lines.result, Qt::Key_Tab);
    ASSERT_TRUE(line.hasFocus());
    EXPECT_EQ(EndsOf(line), (Ends{0, 5}));
}

// The caret shows while the line has the focus and blinks at the system's rate.
TEST(InputLine, CaretBlinks) {
    TwoLines lines;
    InputLine &line = *lines.input;
    line.setText(QStringLiteral("12+34"));
    line.setCursorPosition(2);
    const QImage shown = line.grab().toImage();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    ASSERT_GT(flash, 0);
    QTest::qWait(flash / 2 + flash / 4);
    const QImage hidden = line.grab().toImage();
    EXPECT_NE(shown, hidden);
    line.setCursorPosition(3);
    EXPECT_NE(line.grab().toImage(), hidden) << "a caret move shows the caret at once";
    lines.result->setFocus(Qt::MouseFocusReason);
    const QImage unfocused = line.grab().toImage();
    line.setCursorPosition(2);
    EXPECT_EQ(line.grab().toImage(), unfocused) << "no caret without the focus";
}

// Ctrl+C puts the selection on the system clipboard, in Unicode.
TEST(InputLine, CopiesTheSelection) {
    TwoLines lines;
    InputLine &line = *lines.input;
    QGuiApplication::clipboard()->clear();
    line.ResetText("sin(\xC0)");
    line.Select(6, 4);
    QTest::keyClick(&line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("А)"));
    line.deselect();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(&line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"))
        << "nothing selected, nothing copied";
}

QPoint PointOf(const ResultLine &line, int position) {
    return QPointF(line.XOfPosition(position), line.height() / 2.0).toPoint();
}

// A press soon after a double click and near it selects the whole line, as a line edit's does;
// one later or further off puts the caret.
TEST(ResultLine, TripleClickSelectsTheLine) {
    const int interval = QApplication::doubleClickInterval();
    const int distance = QApplication::startDragDistance();
    const struct {
        const char *name;
        int dx;
        int waitMs;
        bool all;
    } rows[] = {
        {"on_the_spot", 0, 0, true},
        {"within_the_drag_distance", distance - 1, 0, true},
        {"at_the_drag_distance", distance, 0, false},
        {"after_the_interval", 0, interval + interval / 2, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TwoLines lines;
        ASSERT_TRUE(lines.ready);
        ResultLine &line = *lines.result;
        line.setFocus(Qt::MouseFocusReason);
        line.setText(QString::fromLatin1(Expression));
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        const QPoint point = PointOf(line, 5);
        QTest::mouseDClick(&line, Qt::LeftButton, {}, point);
        ASSERT_EQ(EndsOf(line), (Ends{4, 6})) << "the double click selects the number";
        if (row.waitMs > 0)
            QTest::qWait(row.waitMs);
        const QPoint third = point + QPoint(row.dx, 0);
        QTest::mouseClick(&line, Qt::LeftButton, {}, third);
        if (row.all) {
            EXPECT_EQ(EndsOf(line), (Ends{0, 12}));
            if (QGuiApplication::clipboard()->supportsSelection()) {
                EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection),
                    QString::fromLatin1(Expression));
            }
        } else {
            const int at = line.PositionAt(third.x());
            EXPECT_EQ(EndsOf(line), (Ends{at, at}));
        }
        EXPECT_EQ(line.text(), QString::fromLatin1(Expression));
    }
}

// A drag after a double click, the button still held, selects from the word's start to the
// pointer, as the line edit's does.
TEST(ResultLine, DragAfterADoubleClickSelectsFromTheWord) {
    TwoLines lines;
    ASSERT_TRUE(lines.ready);
    ResultLine &line = *lines.result;
    line.setFocus(Qt::MouseFocusReason);
    line.setText(QString::fromLatin1(Expression));
    const QPoint word = PointOf(line, 5);
    const QPoint further = PointOf(line, 10);
    const auto send = [&line](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, line.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&line, &event);
    };
    send(QEvent::MouseButtonPress, word, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, word, Qt::NoButton);
    send(QEvent::MouseButtonPress, word, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, word, Qt::LeftButton);
    ASSERT_EQ(EndsOf(line), (Ends{4, 6})) << "the double click selects the number";
    send(QEvent::MouseMove, further, Qt::LeftButton);
    EXPECT_EQ(EndsOf(line), (Ends{4, 10}));
    send(QEvent::MouseButtonRelease, further, Qt::NoButton);
    send(QEvent::MouseMove, word, Qt::NoButton);
    EXPECT_EQ(EndsOf(line), (Ends{4, 10})) << "a move after the release leaves the selection";
}

// A press inside the selection and a move select anew from the press, as the line edit does
// with its dragging off: the text stays where it is.
TEST(ResultLine, PressInTheSelectionSelectsAnew) {
    TwoLines lines;
    ASSERT_TRUE(lines.ready);
    ResultLine &line = *lines.result;
    line.setFocus(Qt::MouseFocusReason);
    line.setText(QString::fromLatin1(Expression));
    line.setSelection(2, 8);
    QTest::mousePress(&line, Qt::LeftButton, {}, PointOf(line, 5));
    QTest::mouseMove(&line, PointOf(line, 11));
    QTest::mouseRelease(&line, Qt::LeftButton, {}, PointOf(line, 11));
    EXPECT_EQ(EndsOf(line), (Ends{5, 11}));
    EXPECT_EQ(line.text(), QString::fromLatin1(Expression));
}

// While the line has the focus and nothing happens, its caret blinks and nothing else runs: no
// timer but its blink, at half the flash time, reaches the line or anything in it (a line
// edit's own hidden blink would measure the caret's place in the whole text each time).
TEST(ResultLine, OnlyItsCaretBlinksWhileIdle) {
    struct TimerCount : QObject {
        int timers = 0;
        bool eventFilter(QObject *, QEvent *event) override {
            timers += event->type() == QEvent::Timer;
            return false;
        }
    };
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    ASSERT_GT(flash, 0);
    for (const Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        SCOPED_TRACE(reason);
        TwoLines lines;
        ASSERT_TRUE(lines.ready);
        ResultLine &line = *lines.result;
        line.setText(QString::fromLatin1(Expression));
        line.setCursorPosition(3);
        TimerCount count;
        line.installEventFilter(&count);
        for (QObject *part : line.findChildren<QObject *>())
            part->installEventFilter(&count);
        line.setFocus(reason);
        ASSERT_TRUE(line.hasFocus());
        const Ends entered = reason == Qt::TabFocusReason ? Ends{0, 12} : Ends{3, 3};
        EXPECT_EQ(EndsOf(line), entered) << "entered by the keyboard, all is selected";
        const QImage first = line.grab().toImage();
        QTest::qWait(flash / 2 + flash / 4);
        if (reason == Qt::MouseFocusReason) {
            EXPECT_NE(line.grab().toImage(), first) << "the caret blinks";
        }
        QTest::qWait(flash);
        // 1.75 flash times hold three blinks of half a flash time; one more for a late timer.
        EXPECT_GE(count.timers, 3);
        EXPECT_LE(count.timers, 4);
    }
}

// Sends the platform's first key binding of a standard key, as the user presses it.
void Press(QWidget &widget, QKeySequence::StandardKey key) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    ASSERT_FALSE(bindings.isEmpty()) << key;
    const QKeyCombination chord = bindings.first()[0];
    QTest::keyClick(&widget, chord.key(), chord.keyboardModifiers());
}

// Types a text as keys that carry it, one character (a surrogate pair at once) a key.
void TypeText(QWidget &widget, const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype count = text.at(i).isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, count));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, count));
        QApplication::sendEvent(&widget, &release);
        i += count - 1;
    }
}

// Typing, Backspace, Ctrl+Backspace, undo and redo through the line's own key handling, against
// a line edit given the same keys: the same texts, carets and undo groups.
TEST(ResultLine, KeysEditAndUndoAsALineEdit) {
    TwoLines lines;
    ASSERT_TRUE(lines.ready);
    ResultLine &line = *lines.result;
    QLineEdit oracle(&lines.window);
    oracle.setGeometry(10, 60, 311, 21);
    oracle.show();
    line.setText(QStringLiteral("12.5 + x"));
    oracle.setText(line.text());
    const struct {
        const char *name;
        std::function<void(QWidget &)> step;
    } steps[] = {
        {"typing", [](QWidget &w) { QTest::keyClicks(&w, QStringLiteral("67")); }},
        {"backspace", [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Backspace); }},
        {"undo_of_the_backspace", [](QWidget &w) { Press(w, QKeySequence::Undo); }},
        {"undo_of_the_typing", [](QWidget &w) { Press(w, QKeySequence::Undo); }},
        {"redo", [](QWidget &w) { Press(w, QKeySequence::Redo); }},
        {"caret_left_then_typing",
            [](QWidget &w) {
                QTest::keyClick(&w, Qt::Key_Left);
                TypeText(w, QStringLiteral("\u00e9\U0001F600"));
            }},
        {"undo_after_a_caret_move", [](QWidget &w) { Press(w, QKeySequence::Undo); }},
        {"ctrl_backspace", [](QWidget &w) { Press(w, QKeySequence::DeleteStartOfWord); }},
        {"shift_home_and_typing_over_it",
            [](QWidget &w) {
                QTest::keyClick(&w, Qt::Key_Home, Qt::ShiftModifier);
                QTest::keyClicks(&w, QStringLiteral("4"));
            }},
        {"undo_brings_the_selection_back", [](QWidget &w) { Press(w, QKeySequence::Undo); }},
        {"delete_the_selection", [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Delete); }},
        {"undo_again", [](QWidget &w) { Press(w, QKeySequence::Undo); }},
    };
    struct State {
        QString text;
        int cursor;
        int selectionStart;
        QString selected;
        bool undo;
        bool redo;
        bool operator==(const State &) const = default;
    };
    const auto stateOf = [](const auto &edit) {
        return State{edit.text(), edit.cursorPosition(), edit.selectionStart(), edit.selectedText(),
            edit.isUndoAvailable(), edit.isRedoAvailable()};
    };
    // Each takes the focus for its step with the selection the last step left it (leaving a
    // line edit by a click drops its selection), and is read before it loses it.
    int selectionStart = line.cursorPosition();
    int selectionLength = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        line.setFocus(Qt::MouseFocusReason);
        line.setSelection(selectionStart, selectionLength);
        step.step(line);
        const State ours = stateOf(line);
        oracle.setFocus(Qt::MouseFocusReason);
        oracle.setSelection(selectionStart, selectionLength);
        step.step(oracle);
        const State theirs = stateOf(oracle);
        EXPECT_EQ(ours.text, theirs.text);
        EXPECT_EQ(ours.cursor, theirs.cursor);
        EXPECT_EQ(ours.selectionStart, theirs.selectionStart);
        EXPECT_EQ(ours.selected, theirs.selected);
        EXPECT_EQ(ours.undo, theirs.undo);
        EXPECT_EQ(ours.redo, theirs.redo);
        selectionStart
            = oracle.hasSelectedText() ? oracle.selectionStart() : oracle.cursorPosition();
        selectionLength = oracle.hasSelectedText() ? oracle.selectionLength() : 0;
        if (oracle.hasSelectedText() && oracle.cursorPosition() == oracle.selectionStart()) {
            selectionStart += selectionLength;
            selectionLength = -selectionLength;
        }
    }
}

struct MenuEntry {
    QString text;
    bool enabled;
    bool separator;
    bool operator==(const MenuEntry &) const = default;
};

std::ostream &operator<<(std::ostream &out, const MenuEntry &entry) {
    return out << (entry.separator ? "----" : entry.text.toStdString())
               << (entry.enabled ? "" : " (disabled)");
}

std::vector<MenuEntry> EntriesOf(QMenu &menu) {
    std::vector<MenuEntry> entries;
    for (QAction *action : menu.actions()) {
        if (action->menu())
            continue; // the line edit's Unicode control characters, with right-to-left input
        entries.push_back({action->text(), action->isEnabled(), action->isSeparator()});
    }
    return entries;
}

// The context menu has a line edit's entries, captions and enabled states in each state of the
// line, and its entries act on the line: Select All, Cut, Paste and Undo.
TEST(ResultLine, ContextMenuAsALineEdits) {
    TwoLines lines;
    ASSERT_TRUE(lines.ready);
    ResultLine &line = *lines.result;
    QLineEdit oracle(&lines.window);
    oracle.show();
    QClipboard &clipboard = *QGuiApplication::clipboard();
    const auto compare = [&](const char *state) {
        SCOPED_TRACE(state);
        std::unique_ptr<QMenu> ours(line.CreateContextMenu());
        std::unique_ptr<QMenu> theirs(oracle.createStandardContextMenu());
        EXPECT_EQ(EntriesOf(*ours), EntriesOf(*theirs));
    };
    const auto trigger = [&line](const char *caption) {
        std::unique_ptr<QMenu> menu(line.CreateContextMenu());
        for (QAction *action : menu->actions()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0)
                == QCoreApplication::translate("QLineEdit", caption)) {
                ASSERT_TRUE(action->isEnabled()) << caption;
                action->trigger();
                return;
            }
        }
        FAIL() << "no entry " << caption;
    };
    clipboard.clear();
    compare("empty");
    line.setText(QStringLiteral("2+3*4"));
    oracle.setText(line.text());
    compare("written");
    clipboard.setText(QStringLiteral("7"));
    compare("something_to_paste");
    trigger("Select All");
    oracle.selectAll();
    EXPECT_TRUE(line.Box().AllSelected());
    compare("all_selected");
    line.setSelection(2, 1);
    oracle.setSelection(2, 1);
    compare("a_selection");
    trigger("Cu&t");
    oracle.cut();
    EXPECT_EQ(line.text(), QStringLiteral("2+*4"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("3"));
    compare("after_a_cut");
    trigger("&Paste");
    oracle.paste();
    EXPECT_EQ(line.text(), QStringLiteral("2+3*4"));
    compare("after_a_paste");
    trigger("&Undo");
    oracle.undo();
    EXPECT_EQ(line.text(), QStringLiteral("2+*4"));
    compare("after_an_undo");
}

// Composed text as a line edit takes it: a preedit leaves the text alone, a commit replaces the
// units the input method names around the caret, and its undo takes it back; what the input
// method reads of the line is the same as a line edit's on a short line.
TEST(ResultLine, InputMethodsComposeAsInALineEdit) {
    TwoLines lines;
    ASSERT_TRUE(lines.ready);
    ResultLine &line = *lines.result;
    QLineEdit oracle(&lines.window);
    oracle.show();
    line.setText(QStringLiteral("12+34"));
    oracle.setText(line.text());
    line.setSelection(4, -1);
    oracle.setSelection(4, -1);
    const auto compose = [&](const QString &preedit, const QString &commit, int from, int length) {
        for (QWidget *widget : {static_cast<QWidget *>(&line), static_cast<QWidget *>(&oracle)}) {
            QInputMethodEvent event(preedit, {});
            event.setCommitString(commit, from, length);
            QApplication::sendEvent(widget, &event);
        }
    };
    const auto query = [](QWidget &widget, Qt::InputMethodQuery what) {
        QInputMethodQueryEvent event(what);
        QApplication::sendEvent(&widget, &event);
        return event.value(what);
    };
    const auto compare = [&](const char *step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(line.text(), oracle.text());
        EXPECT_EQ(line.cursorPosition(), oracle.cursorPosition());
        EXPECT_EQ(line.selectedText(), oracle.selectedText());
        for (const Qt::InputMethodQuery what :
            {Qt::ImSurroundingText, Qt::ImCursorPosition, Qt::ImAnchorPosition,
                Qt::ImCurrentSelection, Qt::ImTextBeforeCursor, Qt::ImTextAfterCursor}) {
            EXPECT_EQ(query(line, what), query(oracle, what)) << what;
        }
    };
    compare("a_selection");
    compose(QStringLiteral("\u00e9"), QString(), 0, 0);
    compare("a_preedit_replaces_the_selection");
    compose(QString(), QStringLiteral("\u00e9\U0001F600"), -1, 1);
    compare("a_commit_over_the_unit_before_the_caret");
    line.undo();
    oracle.undo();
    compare("undone");
}

// What an input method reads of a long line is the text near the caret, with the caret's place
// counted in it: never the whole line.
TEST(ResultLine, InputMethodsReadTheTextNearTheCaret) {
    TwoLines lines;
    ASSERT_TRUE(lines.ready);
    ResultLine &line = *lines.result;
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QChar(u'0' + i % 10);
    line.setText(text);
    line.setCursorPosition(50000);
    const QString around = line.inputMethodQuery(Qt::ImSurroundingText).toString();
    const int caret = line.inputMethodQuery(Qt::ImCursorPosition).toInt();
    EXPECT_LE(around.size(), 1100);
    EXPECT_GT(caret, 0);
    EXPECT_EQ(around, text.mid(50000 - caret, around.size()));
    EXPECT_EQ(line.inputMethodQuery(Qt::ImAbsolutePosition).toInt(), 50000);
    // A commit over the unit before the caret lands where the caret is.
    QInputMethodEvent event(QString(), {});
    event.setCommitString(QStringLiteral("x"), -1, 1);
    QApplication::sendEvent(&line, &event);
    EXPECT_EQ(line.Mid(49998, 3), QStringLiteral("8x0"));
    EXPECT_EQ(line.Length(), 100000);
}

// The program's write to the result line leaves its caret at 0, as an edit box's text does.
TEST(ResultLine, CaretAtTheStartWhenTheProgramWritesIt) {
    calc::TForm1 form([] { return QStringLiteral("."); });
    form.show();
    form.Edit1->setText(QStringLiteral("12+34"));
    form.EnterClick(form.Enter);
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("46"));
    EXPECT_EQ(form.Edit2->cursorPosition(), 0);
    form.Edit2->setCursorPosition(1);
    form.EnterClick(form.Enter);
    EXPECT_EQ(form.Edit2->cursorPosition(), 1) << "an equal text changes nothing";
}

} // namespace
