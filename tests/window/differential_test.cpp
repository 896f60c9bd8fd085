// SPDX-License-Identifier: GPL-3.0-or-later
// The window's adapter against the plain line model, step by step over long random sequences.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard/virtual_keys.h"
#include "keys/us_keyboard.h"
#include "support/plain_window.h"
#include "window/calc.h"
#include "window/widgets.h"

namespace {

using calc::KeyGroup;
using calc::TForm1;

// Every key the handler knows, and Space, which it does not: the keys that stay on the line.
constexpr int LineKeys = calc::LineKeyCount;

// Everything both sides show, compared after every step.
struct Observed {
    std::string input;
    int caret;
    int selection;
    int active;
    std::string result;
    bool hexLetters;
    bool upperDigits;
    std::string clipText;
    bool open;

    bool operator==(const Observed &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Observed &seen) {
    return out << "{input \"" << seen.input << "\", caret " << seen.caret << ", sel "
               << seen.selection << ", active " << seen.active << ", result \"" << seen.result
               << "\", hex " << seen.hexLetters << ", upper " << seen.upperDigits << ", clip \""
               << seen.clipText << "\", open " << seen.open << "}";
}

Observed ObserveModel(const calc::PlainWindow &model) {
    const calc::PlainLine &line = model.line;
    return {line.InputText(), line.Caret(), line.SelectionLength(), line.Active(),
        line.ResultText(), line.KeysAvailable(KeyGroup::HexLetters),
        line.KeysAvailable(KeyGroup::UpperDigits), model.clipText, model.open};
}

Observed ObserveWindow(TForm1 &form) {
    calc::WindowLine &line = form.Lines();
    return {line.InputText(), line.Caret(), line.SelectionLength(), form.Edit1->cursorPosition(),
        form.Edit2->text().toStdString(), line.KeysAvailable(KeyGroup::HexLetters),
        line.KeysAvailable(KeyGroup::UpperDigits), calc::ClipText, form.isVisible()};
}

// Pieces of the texts that `set` puts into the line: expression text, letters no command
// inserts, and Cyrillic bytes of the single-byte code page.
const char *const Pieces[] = {"0", "1", "7", "9", ".", "+", "-", "*", "/", "^", "(", ")", "$", "%",
    "A", "F", "sin(", "ln(", "pi", "exp", "arcsec(", "1/(", "x", "\xC0", "\xFF", "?"};

class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : random(seed) {
        calc::ClipText.clear();
        form = std::make_unique<TForm1>([] { return QStringLiteral("."); });
        form->show();
        form->activateWindow();
        windowReady = QTest::qWaitForWindowActive(form.get(), 5000);
        for (QWidget *control : form->ControlsInOrder()) {
            if (auto *button = qobject_cast<calc::SpeedButton *>(control))
                buttons.push_back(button);
        }
    }

    bool WindowReady() const { return windowReady; }

    // One random step on both sides; returns what it was.
    std::string Step() {
        const int kind = Below(100);
        if (kind < 45)
            return PerformedClick();
        if (kind < 55)
            return MouseClick();
        if (kind < 80)
            return KeyPress();
        if (kind < 88)
            return Select();
        if (kind < 94)
            return Caret();
        return Set();
    }

    Observed Window() { return ObserveWindow(*form); }
    Observed Plain() const { return ObserveModel(model); }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::string PerformedClick() {
        calc::SpeedButton *button = buttons[static_cast<std::size_t>(Below(int(buttons.size())))];
        if (button == form->Enter) {
            form->EnterClick(button);
            model.PerformEnterClick();
        } else {
            form->ButtbuttonClick(button);
            model.PerformClick(button->Tag());
        }
        return "performed click " + button->objectName().toStdString();
    }

    std::string MouseClick() {
        calc::SpeedButton *button = buttons[static_cast<std::size_t>(Below(int(buttons.size())))];
        const QPoint centre = button->mapTo(form.get(), button->rect().center());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        if (button == form->Enter)
            model.PerformEnterClick();
        else
            model.MouseClick(button->Tag());
        return "mouse click " + button->objectName().toStdString();
    }

    std::string KeyPress() {
        const bool shift = Below(3) == 0;
        const bool ctrl = Below(6) == 0;
        Qt::KeyboardModifiers modifiers;
        if (shift)
            modifiers |= Qt::ShiftModifier;
        if (ctrl)
            modifiers |= Qt::ControlModifier;

        const calc::UsKey &key = calc::UsKeys[Below(LineKeys)];
        const calc::UsKeyEvent event = calc::MakeUsKeyEvent(key, modifiers);
        QWindow *window = form->windowHandle();
        QTest::sendKeyEvent(QTest::Press, window, event.key, event.text, event.modifiers);
        QTest::sendKeyEvent(QTest::Release, window, event.key, event.text, event.modifiers);
        model.PressKey(calc::KeyCode(key.code), {shift, ctrl});
        return std::string("key ") + (ctrl ? "Ctrl+" : "") + (shift ? "Shift+" : "") + key.name;
    }

    // Positions a little past the end are taken as the end, as the driver's are.
    int Position() { return Below(static_cast<int>(model.line.InputText().size()) + 3); }

    std::string Select() {
        const int anchor = Position();
        const int active = Position();
        const int length = static_cast<int>(form->Edit1->text().size());
        const int windowAnchor = std::min(anchor, length);
        const int windowActive = std::min(active, length);
        if (windowAnchor == windowActive)
            form->Edit1->setCursorPosition(windowActive);
        else
            form->Edit1->setSelection(windowAnchor, windowActive - windowAnchor);
        model.line.Select(anchor, active);
        return "select " + std::to_string(anchor) + " " + std::to_string(active);
    }

    std::string Caret() {
        const int caret = Position();
        form->Edit1->setCursorPosition(std::min(caret, int(form->Edit1->text().size())));
        model.line.Select(caret, caret);
        return "caret " + std::to_string(caret);
    }

    std::string Set() {
        std::string text;
        const int pieces = Below(10) == 0 ? 120 : Below(12);
        for (int i = 0; i < pieces; ++i)
            text += Pieces[Below(static_cast<int>(std::size(Pieces)))];
        form->Edit1->setText(calc::FromSingleByte(text));
        form->Edit1->setCursorPosition(0);
        model.line.Reset(text);
        return "set " + text;
    }

    std::mt19937 random;
    std::unique_ptr<TForm1> form;
    std::vector<calc::SpeedButton *> buttons;
    bool windowReady = false;
    calc::PlainWindow model;
};

// Clicks (performed and with the mouse), keys through the window's own key path, caret moves,
// selections and new lines, on the real window offscreen and on a PlainLine. Both run the same
// commands and key handler, so any difference is a fault of the window's edit-box behaviours.
TEST(Differential, WindowAndPlainLineAgreeAfterEveryStep) {
    constexpr int Sequences = 12;
    constexpr int Steps = 1500;
    for (int seed = 1; seed <= Sequences; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Sequence sequence(static_cast<std::uint32_t>(seed));
        ASSERT_TRUE(sequence.WindowReady());
        ASSERT_EQ(sequence.Window(), sequence.Plain()) << "at the start";
        std::deque<std::string> recent;
        for (int step = 1; step <= Steps; ++step) {
            recent.push_back(sequence.Step());
            if (recent.size() > 12)
                recent.pop_front();
            // Let the window repaint now and then, as the event loop would.
            if (step % 64 == 0)
                QCoreApplication::processEvents();
            const Observed window = sequence.Window();
            const Observed plain = sequence.Plain();
            if (window != plain) {
                std::ostringstream steps;
                for (const std::string &line : recent)
                    steps << "\n  " << line;
                FAIL() << "step " << step << ", after:" << steps.str() << "\nwindow " << window
                       << "\nmodel  " << plain;
            }
        }
    }
}

} // namespace
