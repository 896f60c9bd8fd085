// SPDX-License-Identifier: GPL-3.0-or-later
// The "=" command without the window: evaluate the input line and write the outcome into the
// result line.
#pragma once

#include <string>

namespace calc {

// What the "=" command needs of the two lines. The input line's text is a single-byte string,
// the result line's text UTF-8; SetCaret behaves as the edit box (drops the selection).
class EvaluateLine {
public:
    virtual ~EvaluateLine() = default;
    virtual std::string InputText() const = 0;
    virtual void WriteResultText(const std::string &text) = 0;
    virtual void SetCaret(int caret) = 0;
};

// Evaluates the input line with the module's evaluator state and writes the value (in the
// general number format, with decimalSeparator, one UTF-8 character) or a message. An empty
// line changes nothing. On success the caret goes to the end of the input line.
void RunEvaluateCommand(EvaluateLine &line, const std::string &decimalSeparator);

} // namespace calc
