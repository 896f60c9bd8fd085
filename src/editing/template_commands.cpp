// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of the template commands: the wrap form over a selection, the empty form otherwise.
#include "editing/template_commands.h"

#include <string>

namespace calc {

namespace {

constexpr bool RowsInTagOrder() {
    for (std::size_t row = 1; row < TemplateCommands.size(); ++row) {
        if (TemplateCommands[row - 1].tag >= TemplateCommands[row].tag)
            return false;
    }
    return true;
}

// Each empty form's caret stays inside its text or one place beyond it, and only a form that
// ends through the finishing step leaves the caret where that step puts it.
constexpr bool CaretsAndWrapFormsFit() {
    for (const TemplateCommand &command : TemplateCommands) {
        const int length = static_cast<int>(command.emptyText.size());
        if (command.emptyCaret < 1 || command.emptyCaret > length + 1)
            return false;
        if (command.emptyOutcome == Outcome::Edited && command.emptyCaret != 1)
            return false;
        const bool wraps = command.selection != Test::None;
        if (wraps != !command.wrapSuffix.empty())
            return false;
    }
    return true;
}

static_assert(RowsInTagOrder());
static_assert(CaretsAndWrapFormsFit());

} // namespace

Outcome RunTemplateCommand(CommandState &state, const TemplateCommand &command) {
    if (state.HasSelection() && state.Passes({command.selection, OperatorCharacters})) {
        std::string wrapped{command.wrapPrefix};
        wrapped += state.TakeSelection();
        wrapped += command.wrapSuffix;
        state.InsertAtCaret(wrapped);
        const int length = static_cast<int>(wrapped.size());
        state.WriteTextAndSetCaret(state.entryCaret + length - command.wrapCaretBack);
        return Outcome::Completed;
    }

    // A failed wrap test fails the empty form's test too: the line is not empty and the
    // character before the caret is the same, so a selection is never left with an empty form in
    // front of it. The constants, which have no wrap form, do go in front of a selection.
    if (!state.Passes({command.insertion, OperatorCharacters}))
        return Outcome::Refused;
    state.InsertAtCaret(command.emptyText);
    if (command.emptyOutcome == Outcome::Completed)
        state.WriteTextAndSetCaret(state.entryCaret + command.emptyCaret);
    return command.emptyOutcome;
}

} // namespace calc
