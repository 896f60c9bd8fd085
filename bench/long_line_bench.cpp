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

#include "app/application.h"
#include "app/calc.h"
#include "app/widgets.h"
#include "app/window_description.h"
#include "editing/command_frame.h"
#include "editing/plain_line.h"
#include "evaluator/evaluate_command.h"
#include "keyboard/form_key_down.h"
#include "keyboard/virtual_keys.h"

namespace {

using Clock = std::chrono::steady_clock;
using calc::VirtualKey;

constexpr int kLongLine = 100000;

// "12+" repeated to the length: every command finds a place to act in it.
std::string LongLine(std::size_t length) {
    std::string line;
    line.reserve(length + 3);
    while (line.size() < length)
        line += "12+";
    line.resize(length);
    return line;
}

// Just after a "+" near the middle, where digits, signs, templates and letters all go in.
int MiddleCaret(const std::string &line) {
    const std::size_t plus = line.find('+', line.size() / 2);
    return plus == std::string::npos ? static_cast<int>(line.size()) : static_cast<int>(plus) + 1;
}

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

// The plain line model behind the key handler, as the editing tests use it.
class PlainWindow final : public calc::KeyboardControls, private calc::EvaluateLine {
public:
    calc::LineControls &Line() override { return line; }
    void PerformClick(int tag) override { calc::RunKeypadCommand(line, tag); }
    void PerformEnterClick() override { calc::RunEvaluateCommand(*this, "."); }
    void Close() override { }

    void Run(const Action &action) {
        switch (action.kind) {
        case Action::Kind::Command: PerformClick(action.tag); break;
        case Action::Kind::Key:
            calc::FormKeyDown(*this, calc::KeyCode(action.key), action.shift, clipText);
            break;
        case Action::Kind::Enter: PerformEnterClick(); break;
        }
    }

    calc::PlainLine line;
    std::string clipText;

private:
    std::string InputText() const override { return line.InputText(); }
    void WriteResultText(const std::string &text) override { line.WriteResultText(text); }
    void SetCaret(int caret) override { line.SetCaret(caret); }
};

void PlainLineAction(benchmark::State &state, Action action) {
    const std::string text = LongLine(static_cast<std::size_t>(state.range(0)));
    const int caret = MiddleCaret(text);
    PlainWindow model;
    model.clipText = "sin(2)";
    for (auto _ : state) {
        model.line.Reset(text);
        model.line.Select(caret, caret + action.selection);
        const Clock::time_point start = Clock::now();
        model.Run(action);
        RecordIteration(state, start);
        benchmark::DoNotOptimize(model.line.Caret());
    }
    state.SetComplexityN(state.range(0));
}

// The real window offscreen, with the application object, built when a benchmark first needs
// it: the benchmarks of the evaluator alone run without either.
class BenchWindow {
public:
    BenchWindow() : application(ArgumentCount(), arguments) {
        calc::PrepareApplication();
        form = std::make_unique<calc::TForm1>([] { return QStringLiteral("."); });
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get(), 5000))
            qFatal("the window did not become active");
    }

    calc::TForm1 &Form() { return *form; }

private:
    static int &ArgumentCount() {
        static int count = 1;
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return count;
    }

    static inline char programName[] = "velmora-bench";
    static inline char *arguments[] = {programName, nullptr};
    QApplication application;
    std::unique_ptr<calc::TForm1> form;
};

calc::TForm1 &Window() {
    static BenchWindow window;
    return window.Form();
}

// A key as a US keyboard with Num Lock on sends it to the window.
struct QtKey {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

QtKey QtKeyOf(VirtualKey key, calc::ShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift.shift)
        modifiers |= Qt::ShiftModifier;
    if (shift.ctrl)
        modifiers |= Qt::ControlModifier;
    const auto code = calc::KeyCode(key);
    if (code >= 'A' && code <= 'Z') {
        const QChar letter(shift.ctrl ? code - 'A' + 1 : (shift.shift ? code : code - 'A' + 'a'));
        return {static_cast<Qt::Key>(Qt::Key_A + (code - 'A')), QString(letter), modifiers};
    }
    if (code >= calc::KeyCode(VirtualKey::Num0) && code <= calc::KeyCode(VirtualKey::Num9)) {
        const int digit = code - calc::KeyCode(VirtualKey::Num0);
        return {static_cast<Qt::Key>(Qt::Key_0 + digit), QString(QChar('0' + digit)),
            modifiers | Qt::KeypadModifier};
    }
    if (code >= '0' && code <= '9') {
        static const Qt::Key shifted[] = {Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At,
            Qt::Key_NumberSign, Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum,
            Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft};
        static const char shiftedText[] = ")!@#$%^&*(";
        const int digit = code - '0';
        if (shift.shift)
            return {shifted[digit], QString(QChar(shiftedText[digit])), modifiers};
        return {static_cast<Qt::Key>(Qt::Key_0 + digit), QString(QChar(code)), modifiers};
    }
    switch (key) {
    case VirtualKey::NumMultiply: return {Qt::Key_Asterisk, "*", modifiers | Qt::KeypadModifier};
    case VirtualKey::NumAdd: return {Qt::Key_Plus, "+", modifiers | Qt::KeypadModifier};
    case VirtualKey::NumSubtract: return {Qt::Key_Minus, "-", modifiers | Qt::KeypadModifier};
    case VirtualKey::NumDecimal: return {Qt::Key_Period, ".", modifiers | Qt::KeypadModifier};
    case VirtualKey::NumDivide: return {Qt::Key_Slash, "/", modifiers | Qt::KeypadModifier};
    case VirtualKey::Minus:
        return {
            shift.shift ? Qt::Key_Underscore : Qt::Key_Minus, shift.shift ? "_" : "-", modifiers};
    case VirtualKey::Equal:
        return {shift.shift ? Qt::Key_Plus : Qt::Key_Equal, shift.shift ? "+" : "=", modifiers};
    case VirtualKey::Period:
        return {shift.shift ? Qt::Key_Greater : Qt::Key_Period, shift.shift ? ">" : ".", modifiers};
    case VirtualKey::Enter: return {Qt::Key_Return, "\r", modifiers};
    case VirtualKey::Backspace: return {Qt::Key_Backspace, "\b", modifiers};
    case VirtualKey::Delete: return {Qt::Key_Delete, "\x7f", modifiers};
    default: return {Qt::Key_unknown, QString(), modifiers};
    }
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
        const QtKey key = QtKeyOf(action.key, action.shift);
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
#define LINE_LENGTHS RangeMultiplier(10)->Range(100, kLongLine)->UseManualTime()->Complexity()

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
    const QtKey key = QtKeyOf(action.key, action.shift);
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
class EvaluateLine final : public calc::EvaluateLine {
public:
    explicit EvaluateLine(std::string text) : text(std::move(text)) { }
    std::string InputText() const override { return text; }
    void WriteResultText(const std::string &newText) override { result = newText; }
    void SetCaret(int) override { }

    std::string text;
    std::string result;
};

std::string Repeated(const std::string &piece, std::size_t length) {
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() + piece.size() + 1 <= length)
        text += piece;
    text += "1";
    return text;
}

void EvaluatorOnALongLine(benchmark::State &state, const char *piece) {
    EvaluateLine line(Repeated(piece, static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        calc::RunEvaluateCommand(line, ".");
        benchmark::DoNotOptimize(line.result.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
        * static_cast<std::int64_t>(line.text.size()));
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
        const Action action = row.name == "Enter" ? Equals() : Command(row.tag);
        for (const int selection : {0, 5}) {
            Action selected = action;
            selected.selection = selection;
            const std::string name = "WindowEveryCommand/" + std::string(row.name)
                + "/selection:" + std::to_string(selection);
            benchmark::RegisterBenchmark(name.c_str(),
                [selected](
                    benchmark::State &state) { RunWindowAction(state, selected, kLongLine); })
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
        const std::string name = std::string("WindowEveryKey/") + (chord.shift.ctrl ? "Ctrl+" : "")
            + (chord.shift.shift ? "Shift+" : "") + "vk" + std::to_string(calc::KeyCode(chord.key));
        benchmark::RegisterBenchmark(name.c_str(),
            [chord](benchmark::State &state) { RunWindowAction(state, chord, kLongLine); })
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}
[[maybe_unused]] const bool sweepsRegistered = RegisterSweeps();

} // namespace
