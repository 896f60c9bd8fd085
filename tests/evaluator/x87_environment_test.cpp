// SPDX-License-Identifier: GPL-3.0-or-later
// The caller's floating-point control word, status word and MXCSR survive every evaluation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "evaluator/evaluator.h"
#include "evaluator/x87.h"
#include "support/text_line.h"

namespace calc {

namespace x87 {
// How a failed expectation shows an environment.
std::ostream &operator<<(std::ostream &out, const Environment &environment) {
    return out << std::hex << "CW " << environment.controlWord << ", SW " << environment.statusWord
               << ", MXCSR " << environment.mxcsr << std::dec;
}
} // namespace x87

namespace {

using x87::Environment;

class X87Environment : public testing::Test {
protected:
    void SetUp() override { original = x87::ReadEnvironment(); }
    void TearDown() override { x87::WriteEnvironment(original); }

    Environment original{};
};

struct StateAround {
    Environment before;
    Environment after;
};

// Runs the command with the caller's state set just before and read just after, so that no
// floating-point code of the test runs in between. "before" is the state as the processor holds
// it (the reserved control word bit 6 always reads as 1).
StateAround StateAroundEvaluating(const Environment &callerState, TextLine &line) {
    x87::WriteEnvironment(callerState);
    const Environment before = x87::ReadEnvironment();
    RunEvaluateCommand(line, ".");
    const Environment after = x87::ReadEnvironment();
    x87::WriteEnvironment({0x037F, 0, 0x1F80});
    return {before, after};
}

TEST_F(X87Environment, CallerStateIsRestoredExactly) {
    const Environment callerStates[] = {
        // Single precision, rounding toward zero, condition codes C3 and C1, sticky invalid,
        // underflow and precision flags; MXCSR rounding down with its precision flag.
        {0x0C7F, 0x4233, 0x3FA0},
        // Invalid operation, zero divide and overflow unmasked, no flags: a flag left behind
        // would trap at the next instruction.
        {0x1332, 0x0000, 0x1F80},
        // Rounding up, double precision, denormal flag pending.
        {0x0A7F, 0x0002, 0x1F80},
    };
    const struct {
        std::string expression;
        std::string expected;
    } evaluations[] = {
        {"1/3", "0.333333333333333"},             // 64-bit precision and nearest rounding inside
        {"2/3", "0.666666666666667"},             // rounded up at the last digit
        {"sqrt(-1)", InvalidArgumentMessage},     // a message of its own
        {"1/0", DivisionByZeroMessage},           // a message of its own
        {"10^5000", UnknownFailureMessage},       // overflow
        {"(-8)^(1/3)", UnknownFailureMessage},    // invalid operation
        {"0^-1", UnknownFailureMessage},          // zero divide
        {"arcsec(0)^0.5", UnknownFailureMessage}, // a failing function under a power
        {"0.5^20000", "0"},                       // underflow, silent
        {"sin(2^63)", "0"},                       // out of range: C2 set inside
        {std::string(100000, '('), UnknownFailureMessage}, // nesting beyond the bound
    };
    for (const Environment &callerState : callerStates) {
        for (const auto &evaluation : evaluations) {
            SCOPED_TRACE(evaluation.expression.substr(0, 20));
            TextLine line(evaluation.expression);
            const StateAround state = StateAroundEvaluating(callerState, line);
            EXPECT_EQ(state.before.statusWord, callerState.statusWord);
            EXPECT_EQ(state.before.mxcsr, callerState.mxcsr);
            EXPECT_EQ(state.after, state.before);
            EXPECT_EQ(line.result, evaluation.expected);
        }
    }
}

} // namespace
} // namespace calc
