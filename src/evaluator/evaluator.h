// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator: its module-level state and the four precedence levels and three
// literal readers that scan the text and compute in one pass.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace calc {

// The outcome of an evaluation. The evaluator sets the first two and reads on, so the last one
// set wins; only the "=" command sets UnknownFailure, for a failure that ended the evaluation.
enum class Status : std::int32_t {
    NoFailure = 0,
    DivisionByZero = 1,
    InvalidArgument = 2,
    UnknownFailure = 3,
};

// The evaluator's state, kept for the whole run and read by the "=" command.
struct EvaluatorState {
    // The expression, single-byte text. Positions count from 1; any position outside the text
    // reads as NUL, which matches no form and no operator.
    std::string ExprText;
    // Position of the next character to read; it only grows during an evaluation.
    std::int32_t ScanPos = 1;
    Status ErrorCode = Status::NoFailure;
    // The value of the last evaluation, written by the "=" command.
    long double ResultValue = 0;
    // Nested factors and exponents of the evaluation under way, and the lowest stack address
    // that the evaluation may reach.
    std::int32_t nestingDepth = 0;
    std::uintptr_t stackLimit = 0;

    char CharAt(std::int32_t pos) const {
        return pos >= 1 && static_cast<std::uint64_t>(pos) <= ExprText.size()
            ? ExprText[static_cast<std::size_t>(pos - 1)]
            : '\0';
    }
};

// The one instance, module-level state of the calculator.
EvaluatorState &TheEvaluatorState();

// Every "(", sign, function name and "^" nests one more level of calls, so the text sets the
// recursion depth. Deeper than this the evaluation ends as a failure (UnknownFailure) instead of
// running out of stack; 10,000 levels around an innermost factor always evaluate. The costliest
// level, "(", takes four frames: about 210 bytes optimised and under 600 unoptimised, so the
// deepest evaluation uses some 4.2 MB (5.8 MB unoptimised) of the GUI thread's 8 MB stack.
#ifdef __OPTIMIZE__
inline constexpr std::int32_t MaxNestingDepth = 20000;
#else
inline constexpr std::int32_t MaxNestingDepth = 10100;
#endif

// The stack the evaluation runs on may hold fewer levels: a smaller stack limit (ulimit -s), a
// thread with a small stack, or a build whose frames are larger (sanitizers). So the evaluation
// also stops where less than this much of the thread's stack is left, room for unwinding the
// failure and for the deepest level's own calls.
inline constexpr std::uintptr_t StackReserveBytes = 128 * 1024;
// Of the whole stack, this much is left to the frames above the evaluation (the program's
// environment and its callers) and to the reserve; the evaluation takes at most the rest, below
// where it starts.
inline constexpr std::uintptr_t StackOverheadBytes = 2 * StackReserveBytes;

// Starts the nesting bounds of an evaluation: depth 0, and the lowest stack address the
// evaluation may reach, from the stack of the calling thread.
void StartNesting();

// A text nested deeper than MaxNestingDepth, or deeper than the thread's stack holds.
class NestingTooDeep : public std::exception {
public:
    const char *what() const noexcept override { return "expression nested too deeply"; }
};

// The four levels and three readers. Each reads ExprText from ScanPos on, leaves ScanPos
// behind what it read, may set ErrorCode to DivisionByZero or InvalidArgument, and may throw
// FloatingPointFailure or NestingTooDeep. They must run inside an x87::EvaluationEnvironment.
long double ParseSum();
long double ParseProduct();
long double ParsePower();
long double ParseFactor();
long double ReadDecimal();
long double ReadBinary();
long double ReadHex();

} // namespace calc
