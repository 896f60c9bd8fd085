// SPDX-License-Identifier: GPL-3.0-or-later
// An input line and a result line held in strings, for running the "=" command without a window.
#pragma once

#include <string>

#include "evaluator/evaluate_command.h"

namespace calc {

class TextLine final : public EvaluateLine {
public:
    explicit TextLine(std::string inputText = {}, int caretAt = 0, int selected = 0);

    std::string InputText() const override { return input; }
    void WriteResultText(const std::string &text) override;
    // As the edit box does: the selection goes.
    void SetCaret(int newCaret) override;

    std::string input;
    int caret;
    int selectionLength;
    std::string result;
    int resultWrites = 0;
};

// The result line's text after "=" on a line holding expression.
std::string ResultOf(const std::string &expression, const std::string &separator = ".");

// The three messages, as the user reads them.
inline const std::string DivisionByZeroMessage = "Ділення на нуль заборонено";
inline const std::string InvalidArgumentMessage = "Недопустимий аргумент функції";
inline const std::string UnknownFailureMessage = "Невідома помилка";

} // namespace calc
