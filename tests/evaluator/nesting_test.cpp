// SPDX-License-Identifier: GPL-3.0-or-later
// Deeply nested text either evaluates or ends in status 3, and never exhausts the stack.
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>

#include "evaluator/evaluator.h"
#include "recording_line.h"

namespace calc {
namespace {

std::string Repeat(const std::string &piece, int count) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Runs work on a thread with no more stack than the GUI thread has, with room left for the
// toolkit's own frames below the "=" command.
void RunWithGuiSizedStack(const std::function<void()> &work) {
    constexpr std::size_t kStack = 7 * 1024 * 1024;
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, kStack), 0);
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
constexpr bool kLevelsFitTheStack = false;
#else
constexpr bool kLevelsFitTheStack = true;
#endif

struct NestingRow {
    std::string expression;
    std::string expected;
    const char *reason;
};

TEST(Nesting, DeepTextEvaluatesOrFailsWithoutCrashing) {
    constexpr int kMillion = 1000000;
    const int bound = kMaxNestingDepth;
    static_assert(kMaxNestingDepth >= 10000);
    const NestingRow rows[] = {
        {Repeat("(", 10000) + "1" + Repeat(")", 10000), "1", "10,000 parentheses"},
        {Repeat("(", bound - 1) + "2", "2", "parentheses and the literal up to the bound"},
        {Repeat("(", bound) + "2", kUnknownFailure, "one level beyond the bound"},
        {Repeat("-", 10000) + "3", "3", "10,000 signs"},
        {Repeat("sin", 10000) + "0", "0", "10,000 functions"},
        {Repeat("sqrt", bound - 1) + "1", "1", "functions up to the bound"},
        {Repeat("1^", 10000) + "1", "1", "10,000 powers"},
        {Repeat("(", kMillion), kUnknownFailure, "a million parentheses"},
        {Repeat("-", kMillion) + "1", kUnknownFailure, "a million signs"},
        {Repeat("sin", kMillion), kUnknownFailure, "a million functions"},
        {Repeat("2^", kMillion), kUnknownFailure, "a million powers"},
        {Repeat("(-", kMillion), kUnknownFailure, "a million alternating levels"},
    };
    RunWithGuiSizedStack([&] {
        for (const NestingRow &row : rows) {
            SCOPED_TRACE(row.reason);
            const std::string result = ResultOf(row.expression);
            if (kLevelsFitTheStack)
                EXPECT_EQ(result, row.expected);
            else
                EXPECT_TRUE(result == row.expected || result == kUnknownFailure) << result;
        }
        EXPECT_EQ(ResultOf("2+3*4"), "14") << "the next evaluation starts at depth 0";
    });
}

} // namespace
} // namespace calc
