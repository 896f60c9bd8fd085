// SPDX-License-Identifier: GPL-3.0-or-later
// The "=" command's steps that need no window: evaluate, then write the value or a message.
#include "evaluator/evaluate_command.h"

#include <limits>

#include "evaluator/evaluator.h"
#include "evaluator/number_format.h"
#include "evaluator/status_messages.h"
#include "evaluator/x87.h"

namespace calc {

namespace {

// ScanPos is a 32-bit position that may run past the end by one step for every unclosed "(",
// so a text must leave that much room below the largest position.
constexpr std::size_t MaxExprLength
    = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - MaxNestingDepth - 16;

// Runs ParseSum over ExprText and returns the result line's text. Every failure raised while it
// runs (a floating-point failure, nesting beyond the bound, running out of memory, anything)
// becomes UnknownFailure and leaves ResultValue as it was; the other statuses keep the value. The
// text is made before the caller's floating-point environment comes back, so that no extended value
// is touched after it: even a load of one changes the condition codes of the status word.
std::string EvaluateExprText(EvaluatorState &state, const std::string &decimalSeparator) {
    if (state.ExprText.size() > MaxExprLength) {
        state.ErrorCode = Status::UnknownFailure;
        return std::string(StatusMessage(state.ErrorCode));
    }
    x87::EvaluationEnvironment environment;
    try {
        StartNesting();
        const long double value = ParseSum();
        state.ResultValue = value;
    } catch (...) {
        state.ErrorCode = Status::UnknownFailure; // overrides a status set earlier
    }
    if (state.ErrorCode != Status::NoFailure)
        return std::string(StatusMessage(state.ErrorCode));
    return FormatGeneral(state.ResultValue, decimalSeparator);
}

} // namespace

void RunEvaluateCommand(EvaluateLine &line, const std::string &decimalSeparator) {
    EvaluatorState &state = TheEvaluatorState();
    state.ScanPos = 1;
    state.ErrorCode = Status::NoFailure;
    state.ExprText = line.InputText();
    // An empty line evaluates nothing: the result line keeps its text, the caret stays.
    if (state.ExprText.empty())
        return;

    const std::string resultText = EvaluateExprText(state, decimalSeparator);
    line.WriteResultText(resultText);
    // Writing the result line leaves the input line as it was read, so its length is known.
    if (state.ErrorCode == Status::NoFailure)
        line.SetCaret(static_cast<int>(state.ExprText.size()));
    // After a message the caret and selection stay where they were.
}

} // namespace calc
