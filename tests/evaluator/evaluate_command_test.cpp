// SPDX-License-Identifier: GPL-3.0-or-later
// The "=" command over a line: what it writes, where the caret goes, what the state keeps.
#include <gtest/gtest.h>

#include "evaluator/evaluator.h"
#include "support/text_line.h"

namespace calc {
namespace {

// The result line is filled beforehand, so that even writing an empty result would be noticed.
// Scan positions count from 1, hence the 1 expected for a state with nothing read.
TEST(EvaluateCommand, EmptyLineChangesNothing) {
    TextLine line("", 0, 0);
    line.result = "14";
    RunEvaluateCommand(line, ".");
    EXPECT_EQ(line.result, "14");
    EXPECT_EQ(line.caret, 0);
    EXPECT_EQ(TheEvaluatorState().ExprText, "");
    EXPECT_EQ(TheEvaluatorState().ScanPos, 1);
    EXPECT_EQ(TheEvaluatorState().ErrorCode, Status::NoFailure);
}

// The line starts with the caret at 1 and two characters selected, so both changes are visible.
// The expected caret, 5, is the length of "2+3*4".
TEST(EvaluateCommand, ValueMovesTheCaretToTheEndAndDropsTheSelection) {
    TextLine line("2+3*4", 1, 2);
    RunEvaluateCommand(line, ".");
    EXPECT_EQ(line.result, "14");
    EXPECT_EQ(line.caret, 5);
    EXPECT_EQ(line.selectionLength, 0);
    EXPECT_EQ(line.input, "2+3*4");
    EXPECT_EQ(TheEvaluatorState().ExprText, "2+3*4");
}

// The three expressions reach a message by different ways: a zero divisor, an invalid argument and
// a floating-point overflow.
TEST(EvaluateCommand, MessageLeavesCaretAndSelection) {
    for (const char *expression : {"1/0", "sqrt(-1)", "10^5000"}) {
        SCOPED_TRACE(expression);
        TextLine line(expression, 1, 2);
        RunEvaluateCommand(line, ".");
        EXPECT_EQ(line.caret, 1);
        EXPECT_EQ(line.selectionLength, 2);
    }
}

// The steps depend on their order, since they share one evaluator state: the 2 stored first must
// still be there after the overflow. In "1/0+5" the product keeps its 1 when the divisor is zero,
// so the stored sum is 1 + 5 = 6.
TEST(EvaluateCommand, ResultValueKeepsStatusOneAndTwoValuesButNotFailures) {
    EvaluatorState &state = TheEvaluatorState();
    ResultOf("2");
    EXPECT_EQ(state.ResultValue, 2.0L);
    EXPECT_EQ(ResultOf("10^5000"), UnknownFailureMessage);
    EXPECT_EQ(state.ErrorCode, Status::UnknownFailure);
    EXPECT_EQ(state.ResultValue, 2.0L) << "a failure leaves the last value";
    EXPECT_EQ(ResultOf("1/0+5"), DivisionByZeroMessage);
    EXPECT_EQ(state.ResultValue, 6.0L)
        << "a division by zero stores the value: the product so far plus 5";
    // With the product taken as 0 the sum is 0 - infinity, which is valid, and the division
    // message remains. Infinity minus infinity would be an invalid operation and give the unknown
    // failure instead.
    EXPECT_EQ(ResultOf("arcsec(0)/0-arcsec(0)"), DivisionByZeroMessage)
        << "an infinite product before a zero divisor goes on as 0, not as infinity";
}

// Failures and ordinary expressions alternate, so a status or floating-point exception left over
// from one evaluation would spoil the next.
TEST(EvaluateCommand, NextEvaluationAfterAFailureIsNormal) {
    EXPECT_EQ(ResultOf("(-8)^(1/3)"), UnknownFailureMessage);
    EXPECT_EQ(ResultOf("1/3"), "0.333333333333333");
    EXPECT_EQ(ResultOf("arcsec(0.5)"), UnknownFailureMessage);
    EXPECT_EQ(ResultOf("2+3*4"), "14");
}

TEST(EvaluateCommand, CommaSeparatorInResultsOnly) {
    EXPECT_EQ(ResultOf("1/4", ","), "0,25");
    EXPECT_EQ(ResultOf("2.5", ","), "2,5") << "literals are still written with a point";
    EXPECT_EQ(ResultOf("0.000015", ","), "1,5E-005");
    EXPECT_EQ(ResultOf("10^15", ","), "1E015");
    EXPECT_EQ(ResultOf("1/0", ","), DivisionByZeroMessage);
}

} // namespace
} // namespace calc
