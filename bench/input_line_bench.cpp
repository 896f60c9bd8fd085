// SPDX-License-Identifier: GPL-3.0-or-later
// The input line at 100 to 10,000,000 characters: keys through the window system, a command with
// its repaint, the repaint alone, and the same command on the plain line for the text's own work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <memory>
#include <string>

#include "editing/command_frame.h"
#include "editing/plain_line.h"
#include "long_line.h"
#include "regional/single_byte.h"
#include "window/calc.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::MiddleCaret;

// A window of our own, beside any other benchmark file's.
class Window {
public:
    Window() : form(bench::ShowWindow()) { }

    calc::TForm1 &Form() {
        bench::Activate(*form);
        form->Edit1->setFocus(Qt::MouseFocusReason);
        return *form;
    }

    // Puts a line of this length into the input line, unless it holds one already (a line that
    // grew by the benchmark's insertions by up to a hundredth counts).
    void Prepare(std::size_t length) {
        if (length == preparedLength && grown <= std::max<std::size_t>(8, length / 100))
            return;
        const std::string text = bench::LongLine(length);
        middle = MiddleCaret(text);
        form->Edit1->setText(calc::FromSingleByte(text));
        preparedLength = length;
        grown = 0;
    }

    // The caret, or a selection after it, at the middle of the line.
    void PlaceCaret(int selection) {
        if (selection == 0)
            form->Edit1->setCursorPosition(middle);
        else
            form->Edit1->setSelection(middle, selection);
    }

    void Grew(std::size_t characters) { grown += characters; }

private:
    std::unique_ptr<calc::TForm1> form;
    std::size_t preparedLength = 0;
    std::size_t grown = 0;
    int middle = 0;
};

Window &TheWindow() {
    static Window window;
    return window;
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int selection;       // characters selected after the caret before the key
    std::size_t inserts; // characters the key puts into the line
};

// A key pressed and released at the window, as the window system delivers it, then the event
// loop until the repaints it caused are done: the window's key preview, the line's own handling
// and the painting of what changed.
void InputLineKey(benchmark::State &state, Key key) {
    Window &window = TheWindow();
    calc::TForm1 &form = window.Form();
    const auto length = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        window.Prepare(length);
        window.PlaceCaret(key.selection);
        Settle();
        const Clock::time_point start = Clock::now();
        QTest::keyClick(form.windowHandle(), key.key, key.modifiers);
        Settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        window.Grew(key.inserts);
    }
}

// The digit 7's command with the window's repaint after it.
void InputLineCommandAndRepaint(benchmark::State &state) {
    Window &window = TheWindow();
    calc::TForm1 &form = window.Form();
    const auto length = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        window.Prepare(length);
        window.PlaceCaret(0);
        Settle();
        const Clock::time_point start = Clock::now();
        form.ButtbuttonClick(form.seven);
        Settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        window.Grew(1);
    }
}

// The input line painted with the caret in the middle of the line.
void InputLineRepaint(benchmark::State &state) {
    Window &window = TheWindow();
    calc::TForm1 &form = window.Form();
    window.Prepare(static_cast<std::size_t>(state.range(0)));
    window.PlaceCaret(0);
    Settle();
    QPixmap picture(form.Edit1->size() * form.devicePixelRatio());
    picture.setDevicePixelRatio(form.devicePixelRatio());
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        form.Edit1->render(&picture);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}

// The digit 7's command on the plain line: the text's own work, which every window command
// does as well.
void InputLinePlainCommand(benchmark::State &state) {
    const std::string text = bench::LongLine(static_cast<std::size_t>(state.range(0)));
    const int caret = MiddleCaret(text);
    calc::PlainLine line;
    for (auto _ : state) {
        line.Reset(text);
        line.Select(caret, caret);
        const Clock::time_point start = Clock::now();
        calc::RunKeypadCommand(line, 7);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(line.Caret());
    }
}

#define INPUT_LINE_LENGTHS                                                                         \
    Arg(100)->Arg(10000)->Arg(1000000)->Arg(10000000)->UseManualTime()->Unit(                      \
        benchmark::kMicrosecond)

BENCHMARK_CAPTURE(InputLineKey, caret_right, Key{Qt::Key_Right, Qt::NoModifier, 0, 0})
    ->INPUT_LINE_LENGTHS;
BENCHMARK_CAPTURE(InputLineKey, shift_right_selects, Key{Qt::Key_Right, Qt::ShiftModifier, 0, 0})
    ->INPUT_LINE_LENGTHS;
BENCHMARK_CAPTURE(InputLineKey, ctrl_c_copies, Key{Qt::Key_C, Qt::ControlModifier, 5, 0})
    ->INPUT_LINE_LENGTHS;
BENCHMARK_CAPTURE(InputLineKey, digit_seven, Key{Qt::Key_7, Qt::NoModifier, 0, 1})
    ->INPUT_LINE_LENGTHS;
BENCHMARK(InputLineCommandAndRepaint)->INPUT_LINE_LENGTHS;
BENCHMARK(InputLineRepaint)->INPUT_LINE_LENGTHS;
BENCHMARK(InputLinePlainCommand)->INPUT_LINE_LENGTHS;

} // namespace
