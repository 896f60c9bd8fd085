// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of the digit, operator and radix commands.
#include "editing/character_commands.h"

namespace calc {

namespace {

constexpr bool RowsInTagOrder() {
    for (std::size_t row = 1; row < CharacterCommands.size(); ++row) {
        if (CharacterCommands[row - 1].tag >= CharacterCommands[row].tag)
            return false;
    }
    return true;
}

// Every command that ends with the finishing step leaves the caret where that step puts it.
constexpr bool FinishedRowsEndOneRight() {
    for (const CharacterCommand &command : CharacterCommands) {
        if (command.whenInserted == Outcome::Edited && command.caretOffset != 1)
            return false;
    }
    return true;
}

static_assert(RowsInTagOrder());
static_assert(FinishedRowsEndOneRight());

} // namespace

Outcome RunCharacterCommand(CommandState &state, const CharacterCommand &command) {
    if (command.quirk == CharacterQuirk::EmptyLineEndsAtOnce && state.workingText.empty())
        return Outcome::Completed;

    const bool replacesSelection = state.HasSelection() && state.Passes(command.selection);
    if (!replacesSelection && !state.Passes(command.insertion))
        return Outcome::Refused;
    if (replacesSelection)
        state.TakeSelection();
    state.InsertAtCaret(command.text);

    if (command.quirk == CharacterQuirk::HexLettersOn)
        state.line.SetKeysAvailable(KeyGroup::HexLetters, true);
    else if (command.quirk == CharacterQuirk::UpperDigitsOff)
        state.line.SetKeysAvailable(KeyGroup::UpperDigits, false);

    // A path that goes on to the finishing step leaves the writing to it: writing the same text
    // and caret just before it would show nothing more.
    if (command.whenInserted == Outcome::Completed)
        state.WriteTextAndSetCaret(state.entryCaret + command.caretOffset);
    return command.whenInserted;
}

} // namespace calc
