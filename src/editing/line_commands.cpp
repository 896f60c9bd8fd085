// SPDX-License-Identifier: GPL-3.0-or-later
// Back, Del, the caret commands and the two clearing commands.
#include "editing/line_commands.h"

#include <cstddef>
#include <string>

namespace calc {

namespace {

// Deleting a "$" or a "%" undoes what its command switched on typing it.
void UndoLiteralKeys(LineControls &line, int deleted) {
    if (deleted == '$')
        line.SetKeysAvailable(KeyGroup::HexLetters, false);
    else if (deleted == '%')
        line.SetKeysAvailable(KeyGroup::UpperDigits, true);
}

} // namespace

// Back ignores the selection: it deletes the character in front of it.
Outcome Back(CommandState &state) {
    if (state.workingText.empty())
        return Outcome::Edited;
    const int deleted = state.CharBefore();
    if (state.entryCaret > 0)
        state.workingText.erase(static_cast<std::size_t>(state.entryCaret - 1), 1);
    UndoLiteralKeys(state.line, deleted);
    // Two places back, so that the key refresh reads the character now before the caret and
    // the caret ends one place left. At caret 0 the caret is set to -1, which leaves it where
    // the edit box shows it.
    state.finishingPosition = state.entryCaret - 2;
    return Outcome::Edited;
}

Outcome Del(CommandState &state) {
    if (state.HasSelection()) {
        // Only the deleted characters count, not the one in front of the selection. Switching a
        // group once for its first "$" or "%" leaves it as switching it for each would.
        bool dollarSeen = false;
        bool percentSeen = false;
        for (char c : state.TakeSelection()) {
            bool &seen = c == '$' ? dollarSeen : percentSeen;
            if ((c == '$' || c == '%') && !seen) {
                seen = true;
                UndoLiteralKeys(state.line, c);
            }
        }
        state.WriteTextAndSetCaret(state.entryCaret);
        return Outcome::Completed;
    }
    if (state.entryCaret < static_cast<int>(state.workingText.size()))
        state.workingText.erase(static_cast<std::size_t>(state.entryCaret), 1);
    // One place back: the key refresh reads the character before the caret, which the deletion
    // did not touch, and the caret stays where it was.
    state.finishingPosition = state.entryCaret - 1;
    return Outcome::Edited;
}

// With a selection the caret moves from the selection's start, whichever end is active. At 0 it
// is set to -1, which leaves it where the edit box shows it.
Outcome CaretLeft(CommandState &state) {
    state.line.SetCaret(state.entryCaret - 1);
    return Outcome::Completed;
}

// From the selection's start, not its end; the edit box stops it at the end of the line.
Outcome CaretRight(CommandState &state) {
    state.line.SetCaret(state.entryCaret + 1);
    return Outcome::Completed;
}

Outcome Home(CommandState &state) {
    state.line.SetCaret(0);
    return Outcome::Completed;
}

Outcome End(CommandState &state) {
    state.line.SetCaret(static_cast<int>(state.workingText.size()));
    return Outcome::Completed;
}

// No finishing step: the result line and both groups of keys stay as they were, even when the
// cleared text held a "$" or a "%".
Outcome Clear1(CommandState &state) {
    state.line.WriteInputText("");
    return Outcome::Completed;
}

// The finishing step alone: it empties the result line and, like a refused command, moves the
// caret one place right.
Outcome Clear2(CommandState &) {
    return Outcome::Refused;
}

} // namespace calc
