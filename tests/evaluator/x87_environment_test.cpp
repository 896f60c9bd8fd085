// SPDX-License-Identifier: GPL-3.0-or-later
// The caller's floating-point control word, status word and MXCSR survive every evaluation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "evaluator/evaluator.h"
#include "recording_line.h"

namespace calc {
namespace {

struct FloatingPointState {
    std::uint16_t controlWord;
    std::uint16_t statusWord;
    std::uint32_t mxcsr;

    bool operator==(const FloatingPointState &) const = default;
};

std::ostream &operator<<(std::ostream &out, const FloatingPointState &state) {
    return out << std::hex << "CW " << state.controlWord << ", SW " << state.statusWord
               << ", MXCSR " << state.mxcsr << std::dec;
}

// No-wait reads, so pending flags under an unmasked control word do not trap here.
FloatingPointState ReadState() {
    FloatingPointState state;
    asm volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
                 : "=m"(state.controlWord), "=m"(state.statusWord), "=m"(state.mxcsr));
    return state;
}

// Loads an x87 environment whose control and status words are the given ones, and MXCSR.
void WriteState(const FloatingPointState &state) {
    std::uint16_t environment[14];
    asm volatile("fnstenv %0" : "=m"(environment));
    environment[0] = state.controlWord;
    environment[2] = state.statusWord;
    asm volatile("fldenv %0\n\tldmxcsr %1" : : "m"(environment), "m"(state.mxcsr) : "memory");
}

class X87Environment : public testing::Test {
protected:
    void SetUp() override { original = ReadState(); }
    void TearDown() override { WriteState(original); }

    FloatingPointState original{};
};

struct StateAround {
    FloatingPointState before;
    FloatingPointState after;
};

// Runs the command with the caller's state set just before and read just after, so that no
// floating-point code of the test runs in between. "before" is the state as the processor holds
// it (the reserved control word bit 6 always reads as 1).
StateAround StateAroundEvaluating(const FloatingPointState &callerState, RecordingLine &line) {
    WriteState(callerState);
    const FloatingPointState before = ReadState();
    RunEvaluateCommand(line, ".");
    const FloatingPointState after = ReadState();
    WriteState({0x037F, 0, 0x1F80});
    return {before, after};
}

TEST_F(X87Environment, CallerStateIsRestoredExactly) {
    const FloatingPointState callerStates[] = {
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
        {"1/3", "0.333333333333333"}, // 64-bit precision and nearest rounding inside
        {"2/3", "0.666666666666667"}, {"sqrt(-1)", kInvalidArgument}, {"1/0", kDivisionByZero},
        {"10^5000", kUnknownFailure},                           // overflow
        {"(-8)^(1/3)", kUnknownFailure},                        // invalid operation
        {"0^-1", kUnknownFailure},                              // zero divide
        {"arcsec(0)^0.5", kUnknownFailure}, {"0.5^20000", "0"}, // underflow, silent
        {"sin(2^63)", "0"},                                     // out of range: C2 set inside
        {std::string(100000, '('), kUnknownFailure},            // nesting beyond the bound
    };
    for (const FloatingPointState &callerState : callerStates) {
        for (const auto &evaluation : evaluations) {
            SCOPED_TRACE(evaluation.expression.substr(0, 20));
            RecordingLine line(evaluation.expression);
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
