// SPDX-License-Identifier: GPL-3.0-or-later
// The input line as a screen reader sees it: a read-only text with caret and selection, and one
// event for each change a command makes; offscreen, through Qt's accessibility interfaces.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/input_line_accessible.h"
#include "window/calc.h"

namespace {

using calc::TForm1;

// What the line told, in order. Focus events are Qt's own and reach only a live screen reader.
struct Told {
    QAccessible::Event type;
    QObject *object;
    int position = -1; // caret, or where the text changed
    QString removed;
    QString inserted;
};

std::vector<Told> told;

void Record(QAccessibleEvent &reported) {
    QAccessibleEvent *event = &reported;
    Told seen{event->type(), event->object(), -1, {}, {}};
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        seen.position = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
        break;
    case QAccessible::TextInserted: {
        auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        seen.position = insert->changePosition();
        seen.inserted = insert->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        seen.position = remove->changePosition();
        seen.removed = remove->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        seen.position = update->changePosition();
        seen.removed = update->textRemoved();
        seen.inserted = update->textInserted();
        break;
    }
    default: break;
    }
    told.push_back(seen);
}

class InputLineAccessible : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>([] { return QStringLiteral("."); });
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        interface = QAccessible::queryAccessibleInterface(form->Edit1);
        ASSERT_NE(interface, nullptr);
        text = interface->textInterface();
        ASSERT_NE(text, nullptr);
    }

    // Runs an action and returns the events of the input line that it caused, the event loop
    // included.
    std::vector<Told> Tell(const std::function<void()> &action, QObject *of = nullptr) {
        QCoreApplication::processEvents();
        told.clear();
        calc::SetAccessibleEventSink(Record);
        action();
        QCoreApplication::processEvents();
        calc::SetAccessibleEventSink({});
        std::vector<Told> line;
        for (const Told &seen : told) {
            if (seen.object == (of ? of : form->Edit1))
                line.push_back(seen);
        }
        return line;
    }

    void Click(calc::SpeedButton *button) { form->ButtbuttonClick(button); }

    std::unique_ptr<TForm1> form;
    QAccessibleInterface *interface = nullptr;
    QAccessibleTextInterface *text = nullptr;
};

TEST_F(InputLineAccessible, IsAReadOnlyTextWithoutEditing) {
    EXPECT_EQ(interface->role(), QAccessible::EditableText);
    const QAccessible::State state = interface->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.editable);
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.focused);
    EXPECT_TRUE(state.selectableText);
    // Without it, assistive technology cannot set, insert, delete, cut or paste text.
    EXPECT_EQ(interface->editableTextInterface(), nullptr);
    EXPECT_EQ(interface->text(QAccessible::Name), QStringLiteral("expression"));
    EXPECT_EQ(interface->text(QAccessible::Description), form->Edit1->toolTip());
}

TEST_F(InputLineAccessible, ReadsTextCaretAndSelection) {
    form->Edit1->ResetText("sin(30)+\xC0");
    form->Edit1->Select(8, 4);
    EXPECT_EQ(interface->text(QAccessible::Value), QString::fromUtf8("sin(30)+А"));
    EXPECT_EQ(text->characterCount(), 9);
    EXPECT_EQ(text->text(4, 6), QStringLiteral("30"));
    EXPECT_EQ(text->cursorPosition(), 4);
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 8);

    EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), "30");
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 6);
    EXPECT_EQ(text->textAtOffset(0, QAccessible::CharBoundary, &start, &end), "s");
    EXPECT_EQ(text->textAfterOffset(1, QAccessible::WordBoundary, &start, &end), "(");
    EXPECT_EQ(text->textBeforeOffset(5, QAccessible::WordBoundary, &start, &end), "(");
    EXPECT_EQ(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end),
        QString::fromUtf8("sin(30)+А"));

    // The caret and the selection are the user's to move, by assistive technology too.
    text->setSelection(0, 0, 3);
    EXPECT_EQ(form->Edit1->selectedText(), QStringLiteral("sin"));
    text->setCursorPosition(7);
    EXPECT_EQ(form->Edit1->cursorPosition(), 7);
    EXPECT_FALSE(form->Edit1->hasSelectedText());

    const QRect first = text->characterRect(0);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
}

// At the end of a text that ends in a word or a sentence (-1 names the end), the piece is the one
// that ends there: Qt's own rules would look for a next boundary for ever and hang the program.
TEST_F(InputLineAccessible, TheWordAndSentenceAtTheEndAreTheLastOnes) {
    form->Edit1->ResetText("2+12");
    int start = -1, end = -1;
    for (const int offset : {-1, 4}) {
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end), "12");
        EXPECT_EQ(start, 2);
        EXPECT_EQ(end, 4);
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::SentenceBoundary, &start, &end), "2+12");
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 4);
    }
}

// A command tells the one range it replaced and the caret's one move, not the whole line.
TEST_F(InputLineAccessible, ACommandTellsTheChangedRangeOnce) {
    form->Edit1->ResetText("12+34");
    form->Edit1->setCursorPosition(3);
    QCoreApplication::processEvents();

    auto events = Tell([&] { Click(form->seven); });
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, QAccessible::TextInserted);
    EXPECT_EQ(events[0].position, 3);
    EXPECT_EQ(events[0].inserted, QStringLiteral("7"));
    EXPECT_EQ(events[1].type, QAccessible::TextCaretMoved);
    EXPECT_EQ(events[1].position, 4);

    form->Edit1->Select(3, 6); // "734", after a sign
    QCoreApplication::processEvents();
    events = Tell([&] { Click(form->sin1); });
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].type, QAccessible::TextUpdated);
    EXPECT_EQ(events[0].position, 3);
    EXPECT_EQ(events[0].removed, QStringLiteral("734"));
    EXPECT_EQ(events[0].inserted, QStringLiteral("sin(734)"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("12+sin(734)"));
    int caretMoves = 0;
    for (const Told &seen : events)
        caretMoves += seen.type == QAccessible::TextCaretMoved;
    EXPECT_EQ(caretMoves, 1);

    events = Tell([&] { Click(form->clear1); });
    ASSERT_GE(events.size(), 1u);
    EXPECT_EQ(events[0].type, QAccessible::TextRemoved);
    EXPECT_EQ(events[0].position, 0);
    EXPECT_EQ(events[0].removed, QStringLiteral("12+sin(734)"));

    // A refused command changes no text: only the caret moves.
    form->Edit1->ResetText("12+3");
    form->Edit1->setCursorPosition(2);
    events = Tell([&] { Click(form->hex); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, QAccessible::TextCaretMoved);
}

TEST_F(InputLineAccessible, TellsTheSelection) {
    form->Edit1->ResetText("12+34");
    form->Edit2->setFocus(Qt::MouseFocusReason);
    const auto events = Tell([&] { form->Edit1->setFocus(Qt::TabFocusReason); });
    ASSERT_EQ(events.size(), 2u) << "Tab selects the whole line";
    EXPECT_EQ(events[0].type, QAccessible::TextCaretMoved);
    EXPECT_EQ(events[0].position, 5);
    EXPECT_EQ(events[1].type, QAccessible::TextSelectionChanged);
}

// The result line tells each edit with the units it changed and the caret's move, and a
// program's write with the part that differs, however long the line.
TEST_F(InputLineAccessible, TheResultLineTellsTheChangedUnitsOnly) {
    calc::ResultLine &line = *form->Edit2;
    line.setText(QStringLiteral("12+34"));
    line.setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    auto events = Tell([&] { line.insert(QStringLiteral("5")); }, &line);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, QAccessible::TextInserted);
    EXPECT_EQ(events[0].position, 5);
    EXPECT_EQ(events[0].inserted, QStringLiteral("5"));
    EXPECT_EQ(events[1].type, QAccessible::TextCaretMoved);
    EXPECT_EQ(events[1].position, 6);

    line.setSelection(3, -2); // "2+", the caret at its start
    QCoreApplication::processEvents();
    events = Tell([&] { line.insert(QStringLiteral("\U0001F600")); }, &line);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, QAccessible::TextRemoved);
    EXPECT_EQ(events[0].position, 1);
    EXPECT_EQ(events[0].removed, QStringLiteral("2+"));
    EXPECT_EQ(events[1].type, QAccessible::TextInserted);
    EXPECT_EQ(events[1].inserted, QStringLiteral("\U0001F600"));
    EXPECT_EQ(events[2].type, QAccessible::TextSelectionChanged);
    EXPECT_EQ(events[3].type, QAccessible::TextCaretMoved);
    EXPECT_EQ(events[3].position, 3);

    events = Tell([&] { line.backspace(); }, &line);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, QAccessible::TextRemoved);
    EXPECT_EQ(events[0].removed, QStringLiteral("\U0001F600")) << "the pair at once";

    const QString longLine(1000000, QLatin1Char('7'));
    line.WriteText(longLine + QStringLiteral("1"));
    events = Tell([&] { line.WriteText(longLine + QStringLiteral("2")); }, &line);
    ASSERT_GE(events.size(), 1u);
    EXPECT_EQ(events[0].type, QAccessible::TextUpdated);
    EXPECT_EQ(events[0].position, 1000000);
    EXPECT_EQ(events[0].removed, QStringLiteral("1"));
    EXPECT_EQ(events[0].inserted, QStringLiteral("2"));
}

} // namespace
