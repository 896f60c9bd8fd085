// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers over a PlainLine: keypad commands, keys, "=" and the internal clipboard,
// the model that the window is held against and that the fuzzers and benchmarks drive.
#pragma once

#include <cstdint>
#include <string>

#include "editing/plain_line.h"
#include "evaluator/evaluate_command.h"
#include "keyboard/form_key_down.h"

namespace calc {

class PlainWindow final : public KeyboardControls, private EvaluateLine {
public:
    explicit PlainWindow(std::string separator = ".");

    LineControls &Line() override { return line; }
    // A performed click runs the command of any button, enabled or not; a tag that no button
    // carries does nothing, as there is no button to click.
    void PerformClick(int tag) override;
    void PerformEnterClick() override;
    void CloseWindow() override { open = false; }

    // A mouse click reaches only an enabled button.
    void MouseClick(int tag);
    // A key press through the window's key handler.
    void PressKey(std::uint16_t key, ShiftState shift);

    PlainLine line;
    std::string clipText;
    bool open = true;

private:
    std::string InputText() const override { return line.InputText(); }
    void WriteResultText(const std::string &text) override { line.WriteResultText(text); }
    void SetCaret(int caret) override { line.SetCaret(caret); }

    std::string decimalSeparator;
};

} // namespace calc
