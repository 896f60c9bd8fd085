// SPDX-License-Identifier: GPL-3.0-or-later
// The command state read from the line, the shared tests and the finishing step.
#include "editing/command_state.h"

#include <algorithm>

namespace calc {

CommandState::CommandState(LineControls &controls)
    : line(controls), entryCaret(controls.Caret()), entrySelection(controls.SelectionLength()),
      workingText(controls.InputText()), finishingPosition(0) {
    // The edit box never reports a position outside its text; holding to that here keeps every
    // command inside the working text whatever stands behind the interface.
    const int length = static_cast<int>(workingText.size());
    entryCaret = std::clamp(entryCaret, 0, length);
    entrySelection = std::clamp(entrySelection, 0, length - entryCaret);
    finishingPosition = entryCaret;
}

int CommandState::CharAt(int pos) const {
    if (pos < 1 || pos > static_cast<int>(workingText.size()))
        return NoChar;
    return static_cast<unsigned char>(workingText[static_cast<std::size_t>(pos - 1)]);
}

bool CommandState::Passes(Guard guard) const {
    switch (guard.test) {
    case Test::None: return false;
    case Test::LineStart: return entryCaret == 0 || guard.set.Contains(CharBefore());
    case Test::EmptyLine: return workingText.empty() || guard.set.Contains(CharBefore());
    case Test::Strict: return guard.set.Contains(CharBefore());
    case Test::Always: return true;
    }
    return false;
}

std::string CommandState::TakeSelection() {
    const auto start = static_cast<std::size_t>(entryCaret);
    const auto length = static_cast<std::size_t>(entrySelection);
    std::string selected = workingText.substr(start, length);
    workingText.erase(start, length);
    return selected;
}

void CommandState::InsertAtCaret(std::string_view text) {
    workingText.insert(static_cast<std::size_t>(entryCaret), text);
}

void CommandState::WriteTextAndSetCaret(int caret) {
    line.WriteInputText(workingText);
    line.SetCaret(caret);
}

void RunFinishingStep(CommandState &state) {
    LineControls &line = state.line;
    const int position = state.finishingPosition;
    if (!state.workingText.empty()) {
        const int after = state.CharAt(position + 1);
        if (!HexLiteralCharacters.Contains(after))
            line.SetKeysAvailable(KeyGroup::HexLetters, false);
        if (!BinaryLiteralCharacters.Contains(after))
            line.SetKeysAvailable(KeyGroup::UpperDigits, true);
    }
    line.WriteResultText("");
    line.WriteInputText(state.workingText);
    // Back at caret 0 sets -1 here: the edit box then leaves the caret where it shows it.
    line.SetCaret(position + 1);
}

} // namespace calc
