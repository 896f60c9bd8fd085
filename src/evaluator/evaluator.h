// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator: its module-level state and the four precedence levels and three
// literal readers that scan the text and compute in one pass.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace calc {

// The evaluator's state, kept for the whole run and read by the "=" command.
struct EvaluatorState {
    // The expression, single-byte text. Positions count from 1; any position outside the text
    // reads as NUL, which matches no form and no operator.
    std::string ExprText;
    // Position of the next character to read; it only grows during an evaluation.
    std::int32_t ScanPos = 1;
    // 0 none, 1 division by zero, 2 invalid function argument, 3 any other failure (set by the
    // "=" command only).
    std::int32_t ErrorCode = 0;
    // The value of the last evaluation, written by the "=" command.
    long double ResultValue = 0;
    // Nested factors and exponents of the evaluation under way, and the lowest stack address
    // that the evaluation may reach.
    std::int32_t nestingDepth = 0;
    std::uintptr_t stackLimit = 0;

    char CharAt(std::int32_t pos) const {
        return pos >= 1 && static_cast<std::uint64_t>(pos) <= ExprText.size() ? ExprText[pos - 1]
                                                                              : '\0';
    }
};

// The one instance, module-level state of the calculator.
EvaluatorState &TheEvaluatorState();

// Every "(", sign, function name and "^" nests one more level of calls, so the text sets the
// recursion depth. Deeper than this the evaluation ends as a failure (status 3) instead of
// running out of stack; 10,000 levels around an innermost factor always evaluate. The costliest
// level, "(", takes four frames: about 210 bytes optimised and under 600 unoptimised, so the
// deepest evaluation uses some 4.2 MB (5.8 MB unoptimised) of the GUI thread's 8 MB stack.
#ifdef __OPTIMIZE__
inline constexpr std::int32_t kMaxNestingDepth = 20000;
#else
inline constexpr std::int32_t kMaxNestingDepth = 10100;
#endif

// Builds that make frames larger (sanitizers, for one) may not fit kMaxNestingDepth levels in
// the stack, so the evaluation also stops where it has used this much of it.
inline constexpr std::uintptr_t kMaxStackBytes = 6656 * 1024;

// Starts the nesting bounds of an evaluation at the caller's stack position.
void StartNesting();

// A text nested deeper than kMaxNestingDepth or kMaxStackBytes.
class NestingTooDeep : public std::exception {
public:
    const char *what() const noexcept override { return "expression nested too deeply"; }
};

// The four levels and three readers. Each reads ExprText from ScanPos on, leaves ScanPos
// behind what it read, may set ErrorCode to 1 or 2, and may throw FloatingPointFailure or
// NestingTooDeep. They must run inside an x87::EvaluationEnvironment.
long double ParseSum();
long double ParseProduct();
long double ParsePower();
long double ParseFactor();
long double ReadDecimal();
long double ReadBinary();
long double ReadHex();

} // namespace calc
