// SPDX-License-Identifier: GPL-3.0-or-later
// Long input lines: commands, keys, "=" and repaints on up to 100,000 characters, and 10 MB "=".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "keyboard/virtual_keys.h"
#include "keys/us_keyboard.h"
#include "long_line.h"
#include "support/plain_window.h"
#include "support/text_line.h"
#include "window/calc.h"
#include "window/widgets.h"
#include "window/window_description.h"

namespace {

using Clock = std::chrono::steady_clock;
using calc::VirtualKey;

constexpr int LongLineLength = 100000;

using bench::LongLine;
using bench::MiddleCaret;

void RecordIteration(benchmark::State &state, Clock::time_point start) {
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

// One user action, the same on both sides: a keypad command (by tag), a key, or "=".
struct Action {
    enum class Kind { Command, Key, Enter } kind;
    int tag = 0;
    VirtualKey key = VirtualKey::None;
    calc::ShiftState shift = {};
    int selection = 0; // characters selected after the caret before the action
};

constexpr Action Command(int tag, int selection = 0) {
    return {Action::Kind::Command, tag, VirtualKey::None, {}, selection};
}
constexpr Action KeyPress(VirtualKey key, calc::ShiftState shift = {}, int selection = 0) {
    return {Action::Kind::Key, 0, key, shift, selection};
}
constexpr Action Equals() {
    return {Action::Kind::Enter};
}

// The action on the plain line model behind the window's handlers.
void RunOnPlainWindow(calc::PlainWindow &model, const Action &action) {
    switch (action.kind) {
    case Action::Kind::Command: model.PerformClick(action.tag); break;
    case Action::Kind::Key: model.PressKey(calc::KeyCode(action.key), action.shift); break;
    case Action::Kind::Enter: model.PerformEnterClick(); break;
    }
}

void PlainLineAction(benchmark::State &state, Action action) {
    const std::string text = LongLine(static_cast<std::size_t>(state.range(0)));
    const int caret = MiddleCaret(text);
    calc::PlainWindow model;
    model.clipText = "sin(2)";
    for (auto _ : state) {
        model.line.Reset(text);
        model.line.Select(caret, caret + action.selection);
        const Clock::time_point start = Clock::now();
        RunOnPlainWindow(model, action);
        RecordIteration(state, start);
        benchmark::DoNotOptimize(model.line.Caret());
    }
    state.SetComplexityN(state.range(0));
}

// The real window offscreen, with the application object, built when a benchmark first needs
// it: the benchmarks of the evaluator alone run without either.
class BenchWindow {
public:
    BenchWindow() {
        bench::EnsureApplication();
        form = std::make_unique<calc::TForm1>([] { return QStringLiteral("."); });
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get(), 5000))
            qFatal("the window did not become active");
    }

    calc::TForm1 &Form() { return *form; }

private:
    std::unique_ptr<calc::TForm1> form;
};

calc::TForm1 &Window() {
    static BenchWindow window;
    return window.Form();
}

// The key event of the action's key, as the US keyboard sends it.
calc::UsKeyEvent KeyEventOf(const Action &action) {
    Qt::KeyboardModifiers modifiers;
    if (action.shift.shiftHeld)
        modifiers |= Qt::ShiftModifier;
    if (action.shift.ctrlHeld)
        modifiers |= Qt::ControlModifier;
    const calc::UsKey *key = calc::FindUsKey(action.key);
    if (key == nullptr)
        qFatal("a benchmark presses a key the US keyboard table lacks");
    return calc::MakeUsKeyEvent(*key, modifiers);
}

void ResetWindowLine(const QString &text, int caret, int selection) {
    Window().Edit1->setText(text);
    if (selection == 0)
        Window().Edit1->setCursorPosition(caret);
    else
        Window().Edit1->setSelection(caret, selection);
}

// The action as the user makes it: a performed click of the button (what a click and its key
// run), the key through the window's own key path, or "=".
void RunInWindow(const Action &action) {
    switch (action.kind) {
    case Action::Kind::Command: Window().ButtbuttonClick(Window().ButtonByTag(action.tag)); break;
    case Action::Kind::Key: {
        // To the focused input line, as the window system delivers it: the window's key
        // preview and the line's own handling both run. Painting is measured apart.
        const calc::UsKeyEvent key = KeyEventOf(action);
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        break;
    }
    case Action::Kind::Enter: Window().EnterClick(Window().Enter); break;
    }
}

void RunWindowAction(benchmark::State &state, const Action &action, std::size_t length) {
    const std::string text = LongLine(length);
    const QString unicode = calc::FromSingleByte(text);
    const int caret = MiddleCaret(text);
    calc::ClipText = "sin(2)";
    for (auto _ : state) {
        ResetWindowLine(unicode, caret, action.selection);
        const Clock::time_point start = Clock::now();
        RunInWindow(action);
        RecordIteration(state, start);
    }
    state.SetComplexityN(static_cast<std::int64_t>(length));
}

void WindowAction(benchmark::State &state, Action action) {
    RunWindowAction(state, action, static_cast<std::size_t>(state.range(0)));
}

// One short and one 100,000-character line and two between: each family reports the growth that
// fits its times, linear where a command copies the line once or a few times.
#define LINE_LENGTHS RangeMultiplier(10)->Range(100, LongLineLength)->UseManualTime()->Complexity()

// The comparison set: a digit, Back, a template wrapping a selection, deleting a selection,
// "=", a spelled letter, copy and paste.
#define COMPARISON_SET(family)                                                                     \
    BENCHMARK_CAPTURE(family, digit_seven, Command(7))->LINE_LENGTHS;                              \
    BENCHMARK_CAPTURE(family, back, Command(12))->LINE_LENGTHS;                                    \
    BENCHMARK_CAPTURE(family, sin_wraps_selection, Command(22, 5))->LINE_LENGTHS;                  \
    BENCHMARK_CAPTURE(family, delete_selection, Command(13, 5))->LINE_LENGTHS;                     \
    BENCHMARK_CAPTURE(family, equals, Equals())->LINE_LENGTHS;                                     \
    BENCHMARK_CAPTURE(family, key_s_spells, KeyPress(VirtualKey::S))->LINE_LENGTHS;                \
    BENCHMARK_CAPTURE(family, key_ctrl_c_copies, KeyPress(VirtualKey::C, {false, true}, 5))        \
        ->LINE_LENGTHS;                                                                            \
    BENCHMARK_CAPTURE(family, key_v_pastes, KeyPress(VirtualKey::V))->LINE_LENGTHS

COMPARISON_SET(PlainLineAction);
COMPARISON_SET(WindowAction);

// A command, then the whole window painted, as the event loop paints it after the command.
void WindowCommandAndRepaint(benchmark::State &state) {
    const std::string text = LongLine(static_cast<std::size_t>(state.range(0)));
    const QString unicode = calc::FromSingleByte(text);
    const int caret = MiddleCaret(text);
    for (auto _ : state) {
        ResetWindowLine(unicode, caret, 0);
        QCoreApplication::processEvents();
        const Clock::time_point start = Clock::now();
        RunInWindow(Command(7));
        const QPixmap picture = Window().grab();
        RecordIteration(state, start);
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WindowCommandAndRepaint)->LINE_LENGTHS;

// A key pressed and released through the window system, each event followed by the repaints
// it causes: the line edit repaints the whole line after every key event, the release and
// the modifier keys included.
void WindowKeyThroughTheWindowSystem(benchmark::State &state, Action action) {
    const std::string text = LongLine(static_cast<std::size_t>(state.range(0)));
    const QString unicode = calc::FromSingleByte(text);
    const int caret = MiddleCaret(text);
    const calc::UsKeyEvent key = KeyEventOf(action);
    for (auto _ : state) {
        ResetWindowLine(unicode, caret, action.selection);
        QCoreApplication::processEvents();
        const Clock::time_point start = Clock::now();
        QTest::keyClick(Window().windowHandle(), key.key, key.modifiers);
        RecordIteration(state, start);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(WindowKeyThroughTheWindowSystem, key_s_spells, KeyPress(VirtualKey::S))
    ->LINE_LENGTHS;
BENCHMARK_CAPTURE(
    WindowKeyThroughTheWindowSystem, key_ctrl_c_copies, KeyPress(VirtualKey::C, {false, true}, 5))
    ->LINE_LENGTHS;

// The evaluator alone on lines up to 10 MB: a sum, products of function values, and nested
// parentheses closed at once.
std::string Repeated(const std::string &piece, std::size_t length) {
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() + piece.size() + 1 <= length)
        text += piece;
    text += "1";
    return text;
}

void EvaluatorOnALongLine(benchmark::State &state, const char *piece) {
    calc::TextLine line(Repeated(piece, static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        calc::RunEvaluateCommand(line, ".");
        benchmark::DoNotOptimize(line.result.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
        * static_cast<std::int64_t>(line.input.size()));
    state.SetComplexityN(state.range(0));
}
#define TEXT_LENGTHS                                                                               \
    Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(EvaluatorOnALongLine, sum, "12+")->TEXT_LENGTHS;
BENCHMARK_CAPTURE(EvaluatorOnALongLine, functions, "sin(1)*2.5-")->TEXT_LENGTHS;
BENCHMARK_CAPTURE(EvaluatorOnALongLine, parentheses, "((2))+")->TEXT_LENGTHS;

// Every keypad command on a 100,000-character window line, without and with five characters
// selected, and every key of the key handler's table, with and without Shift (Ctrl with C and
// X), with five characters selected.
bool RegisterSweeps() {
    for (const calc::ControlRow &row : calc::Controls) {
        if (row.kind != calc::ControlKind::Button)
            continue;
        const Action action
            = row.handler == calc::Handler::Evaluate ? Equals() : Command(calc::TagOf(row.tag));
        for (const int selection : {0, 5}) {
            Action selected = action;
            selected.selection = selection;
            const std::string name = "WindowEveryCommand/" + std::string(row.name)
                + "/selection:" + std::to_string(selection);
            benchmark::RegisterBenchmark(name.c_str(),
                [selected](
                    benchmark::State &state) { RunWindowAction(state, selected, LongLineLength); })
                ->Iterations(5)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }

    const VirtualKey keys[] = {VirtualKey::Backspace, VirtualKey::Enter, VirtualKey::Delete,
        VirtualKey::Digit0, VirtualKey::Digit1, VirtualKey::Digit2, VirtualKey::Digit3,
        VirtualKey::Digit4, VirtualKey::Digit5, VirtualKey::Digit6, VirtualKey::Digit7,
        VirtualKey::Digit8, VirtualKey::Digit9, VirtualKey::Num0, VirtualKey::Num5,
        VirtualKey::Num9, VirtualKey::NumMultiply, VirtualKey::NumAdd, VirtualKey::NumSubtract,
        VirtualKey::NumDecimal, VirtualKey::NumDivide, VirtualKey::Minus, VirtualKey::Equal,
        VirtualKey::Period, VirtualKey::A, VirtualKey::B, VirtualKey::C, VirtualKey::D,
        VirtualKey::E, VirtualKey::F, VirtualKey::G, VirtualKey::I, VirtualKey::L, VirtualKey::N,
        VirtualKey::O, VirtualKey::P, VirtualKey::Q, VirtualKey::R, VirtualKey::S, VirtualKey::T,
        VirtualKey::V, VirtualKey::X};
    std::vector<Action> chords;
    for (const VirtualKey key : keys) {
        chords.push_back(KeyPress(key, {false, false}, 5));
        chords.push_back(KeyPress(key, {true, false}, 5));
    }
    chords.push_back(KeyPress(VirtualKey::C, {false, true}, 5));
    chords.push_back(KeyPress(VirtualKey::X, {false, true}, 5));
    for (const Action &chord : chords) {
        const std::string name = std::string("WindowEveryKey/")
            + (chord.shift.ctrlHeld ? "Ctrl+" : "") + (chord.shift.shiftHeld ? "Shift+" : "") + "vk"
            + std::to_string(calc::KeyCode(chord.key));
        benchmark::RegisterBenchmark(name.c_str(),
            [chord](benchmark::State &state) { RunWindowAction(state, chord, LongLineLength); })
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}
[[maybe_unused]] const bool sweepsRegistered = RegisterSweeps();

} // namespace
