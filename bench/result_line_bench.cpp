// SPDX-License-Identifier: GPL-3.0-or-later
// The result line at 100 to 10,000,000 characters: a character typed and taken back, with the
// repaints that follow; a character typed and undone; a caret move with Shift; and a repaint with
// nothing changed (what a caret blink costs while the line is idle).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "long_line.h"
#include "window/calc.h"

namespace {

class Window {
public:
    Window() : form(bench::ShowWindow()) { }

    calc::ResultLine &Line(std::size_t length) {
        bench::Activate(*form);
        form->Edit2->setFocus(Qt::MouseFocusReason);
        if (length != prepared) {
            form->Edit2->setText(QString::fromStdString(bench::LongLine(length)));
            prepared = length;
        }
        form->Edit2->end(false);
        form->Edit2->repaint();
        return *form->Edit2;
    }

private:
    std::unique_ptr<calc::TForm1> form;
    std::size_t prepared = 0;
};

Window &TheWindow() {
    static Window window;
    return window;
}

void ResultLineTyping(benchmark::State &state) {
    calc::ResultLine &line = TheWindow().Line(std::size_t(state.range(0)));
    // The line's own typing: a key through the window would also run the keypad command, whose
    // finishing step empties the result line.
    for (auto _ : state) {
        line.insert(QStringLiteral("7"));
        line.repaint();
        line.backspace();
        line.repaint();
    }
}

void ResultLineUndo(benchmark::State &state) {
    calc::ResultLine &line = TheWindow().Line(std::size_t(state.range(0)));
    for (auto _ : state) {
        line.insert(QStringLiteral("7"));
        line.repaint();
        line.undo();
        line.repaint();
    }
}

void ResultLineSelecting(benchmark::State &state) {
    calc::ResultLine &line = TheWindow().Line(std::size_t(state.range(0)));
    for (auto _ : state) {
        QTest::keyClick(&line, Qt::Key_Left, Qt::ShiftModifier);
        line.repaint();
        QTest::keyClick(&line, Qt::Key_End);
        line.repaint();
    }
}

void ResultLineIdleRepaint(benchmark::State &state) {
    calc::ResultLine &line = TheWindow().Line(std::size_t(state.range(0)));
    for (auto _ : state)
        line.repaint();
}

#define RESULT_LINE_LENGTHS                                                                        \
    Arg(100)->Arg(10000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMicrosecond)

BENCHMARK(ResultLineTyping)->RESULT_LINE_LENGTHS;
BENCHMARK(ResultLineUndo)->RESULT_LINE_LENGTHS;
BENCHMARK(ResultLineSelecting)->RESULT_LINE_LENGTHS;
BENCHMARK(ResultLineIdleRepaint)->RESULT_LINE_LENGTHS;

} // namespace
