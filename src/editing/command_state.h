// SPDX-License-Identifier: GPL-3.0-or-later
// What one keypad command works on, the tests on the character before the caret that the
// commands share, and the finishing step that most commands end with.
#pragma once

#include <string>
#include <string_view>

#include "editing/char_sets.h"
#include "editing/line_controls.h"

namespace calc {

enum class Outcome {
    Completed, // the command has written the line and set the caret itself, or only the caret
    Edited,    // the working text changed; the finishing step writes it and sets the caret
    Refused,   // the command's test failed; the finishing step still runs
};

enum class Test {
    None,      // the command has no such path
    LineStart, // passes at caret 0, or after a character of the set
    EmptyLine, // passes on the empty line, or after a character of the set
    Strict,    // passes only after a character of the set
    Always,    // no test: the command always inserts
};

struct Guard {
    Test test = Test::None;
    CharSet set{};
};

// The state of one click: read from the line once, when the command starts. Every position a
// command uses is an offset from the entry caret, since the line itself does not change until the
// command writes the working text back.
struct CommandState {
    explicit CommandState(LineControls &controls);

    // The character at 1-based position pos of the working text; NoChar outside it.
    int CharAt(int pos) const;
    int CharBefore() const { return CharAt(entryCaret); }
    bool Passes(Guard guard) const;
    bool HasSelection() const { return entrySelection != 0; }

    // The entry selection length of characters after the entry caret, taken out of the working
    // text.
    std::string TakeSelection();
    void InsertAtCaret(std::string_view text);
    // Writes come first: writing a changed text puts the caret at 0.
    void WriteTextAndSetCaret(int caret);

    LineControls &line;
    int entryCaret;
    int entrySelection;
    std::string workingText;
    int finishingPosition;
};

// Key refresh (only on a line that is not empty), empty result line, working text written, caret
// one place right of the finishing position: in this order.
void RunFinishingStep(CommandState &state);

} // namespace calc
