// SPDX-License-Identifier: GPL-3.0-or-later
// The plain window: the window's handlers with a PlainLine for the widgets.
#include "support/plain_window.h"

#include <utility>

#include "editing/command_frame.h"

namespace calc {

PlainWindow::PlainWindow(std::string separator) : decimalSeparator(std::move(separator)) { }

void PlainWindow::PerformClick(int tag) {
    if (IsButtonTag(tag))
        RunKeypadCommand(line, tag);
}

void PlainWindow::PerformEnterClick() {
    RunEvaluateCommand(*this, decimalSeparator);
}

void PlainWindow::MouseClick(int tag) {
    const auto group = GroupOfTag(tag);
    if (!group || line.KeysAvailable(*group))
        PerformClick(tag);
}

void PlainWindow::PressKey(std::uint16_t key, ShiftState shift) {
    FormKeyDown(*this, key, shift, clipText);
}

} // namespace calc
