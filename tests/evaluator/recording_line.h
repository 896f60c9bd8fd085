// SPDX-License-Identifier: GPL-3.0-or-later
// An input line and result line in plain memory for running the "=" command in tests.
#pragma once

#include <string>

#include "evaluator/evaluate_command.h"

namespace calc {

class RecordingLine final : public EvaluateLine {
public:
    explicit RecordingLine(std::string input, int caret = 0, int selectionLength = 0)
        : input(std::move(input)), caret(caret), selectionLength(selectionLength) { }

    std::string InputText() const override { return input; }
    void WriteResultText(const std::string &text) override { result = text; }
    void SetCaret(int newCaret) override {
        caret = newCaret;
        selectionLength = 0;
    }

    std::string input;
    int caret;
    int selectionLength;
    std::string result;
};

// The result line's text after "=" on a line holding expression.
inline std::string ResultOf(const std::string &expression, const std::string &separator = ".") {
    RecordingLine line(expression);
    RunEvaluateCommand(line, separator);
    return line.result;
}

inline const std::string kDivisionByZero = "Ділення на нуль заборонено";
inline const std::string kInvalidArgument = "Недопустимий аргумент функції";
inline const std::string kUnknownFailure = "Невідома помилка";

} // namespace calc
