// SPDX-License-Identifier: GPL-3.0-or-later
// The string-backed lines of the "=" command.
#include "support/text_line.h"

#include <utility>

namespace calc {

// Backs the "=" command with strings: ResultOf builds a line, runs the command on it and returns
// what was written to result.
TextLine::TextLine(std::string inputText, int caretAt, int selected)
    : input(std::move(inputText)), caret(caretAt), selectionLength(selected) { }

void TextLine::WriteResultText(const std::string &text) {
    result = text;
    // Counts calls, so writing the same text twice still shows.
    ++resultWrites;
}

void TextLine::SetCaret(int newCaret) {
    caret = newCaret;
    selectionLength = 0;
}

std::string ResultOf(const std::string &expression, const std::string &separator) {
    TextLine line(expression);
    RunEvaluateCommand(line, separator);
    return line.result;
}

} // namespace calc
