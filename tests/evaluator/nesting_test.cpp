// SPDX-License-Identifier: GPL-3.0-or-later
// Deeply nested text either evaluates or ends in the unknown failure, and never exhausts the
// stack, whatever stack the evaluation runs on.
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>

#include "evaluator/evaluator.h"
#include "support/text_line.h"

namespace calc {
namespace {

std::string Repeat(const std::string &piece, int count) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Runs work on a thread of its own with a stack of that size.
void RunWithStack(std::size_t stackBytes, const std::function<void()> &work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stackBytes), 0);
    pthread_t thread;
    auto run = [](void *argument) -> void * {
        (*static_cast<const std::function<void()> *>(argument))();
        return nullptr;
    };
    ASSERT_EQ(
        pthread_create(&thread, &attributes, run, const_cast<std::function<void()> *>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// Sanitizer builds take several times the stack per level, so there the stack bound ends the
// deep rows that evaluate elsewhere; they must still end without a crash.
#ifdef __SANITIZE_ADDRESS__
constexpr bool LevelsFitTheStack = false;
#else
constexpr bool LevelsFitTheStack = true;
#endif

struct NestingRow {
    std::string expression;
    std::string expected;
    const char *reason;
};

TEST(Nesting, DeepTextEvaluatesOrFailsWithoutCrashing) {
    constexpr int Million = 1000000;
    const int bound = MaxNestingDepth;
    static_assert(MaxNestingDepth >= 10000);
    const NestingRow rows[] = {
        {Repeat("(", 10000) + "1" + Repeat(")", 10000), "1", "10,000 parentheses"},
        {Repeat("(", bound - 1) + "2", "2", "parentheses and the literal up to the bound"},
        {Repeat("(", bound) + "2", UnknownFailureMessage, "one level beyond the bound"},
        {Repeat("-", 10000) + "3", "3", "10,000 signs"},
        {Repeat("sin", 10000) + "0", "0", "10,000 functions"},
        {Repeat("sqrt", bound - 1) + "1", "1", "functions up to the bound"},
        {Repeat("1^", 10000) + "1", "1", "10,000 powers"},
        {Repeat("(", Million), UnknownFailureMessage, "a million parentheses"},
        {Repeat("-", Million) + "1", UnknownFailureMessage, "a million signs"},
        {Repeat("sin", Million), UnknownFailureMessage, "a million functions"},
        {Repeat("2^", Million), UnknownFailureMessage, "a million powers"},
        {Repeat("(-", Million), UnknownFailureMessage, "a million alternating levels"},
    };
    // No more stack than the GUI thread has, with room left for the toolkit's own frames below
    // the "=" command.
    RunWithStack(7 * 1024 * 1024, [&] {
        for (const NestingRow &row : rows) {
            SCOPED_TRACE(row.reason);
            const std::string result = ResultOf(row.expression);
            if (LevelsFitTheStack)
                EXPECT_EQ(result, row.expected);
            else
                EXPECT_TRUE(result == row.expected || result == UnknownFailureMessage) << result;
        }
        EXPECT_EQ(ResultOf("2+3*4"), "14") << "the next evaluation starts at depth 0";
    });
}

// On stacks far smaller than the depth bound needs, the thread's own stack ends the evaluation:
// the message, and the next evaluation is normal.
TEST(Nesting, SmallThreadStacksEndDeepTextWithTheMessage) {
    for (const std::size_t stackKilobytes : {256, 1024, 3000}) {
        SCOPED_TRACE(std::to_string(stackKilobytes) + " KB of stack");
        RunWithStack(stackKilobytes * 1024, [] {
            EXPECT_EQ(ResultOf(Repeat("(", MaxNestingDepth - 1) + "2"), UnknownFailureMessage);
            EXPECT_EQ(ResultOf(Repeat("2^", MaxNestingDepth - 1) + "1"), UnknownFailureMessage);
            EXPECT_EQ(ResultOf(Repeat("(", 100) + "2"), "2") << "shallow text still evaluates";
            EXPECT_EQ(ResultOf("2+3*4"), "14");
        });
    }
}

} // namespace
} // namespace calc
