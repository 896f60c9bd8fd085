// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the "=" command: short expressions (time each) and long sums (text per second).
#include <benchmark/benchmark.h>

#include <string>

#include "evaluator/evaluate_command.h"
#include "support/text_line.h"

namespace {

// Times RunEvaluateCommand on a TextLine built before the timed loop, so building it is not
// measured. Each iteration evaluates that same line again, and DoNotOptimize keeps its result from
// being optimized away. LongSum also reports bytes per second.
void ShortExpression(benchmark::State &state, const char *expression) {
    calc::TextLine line(expression);
    for (auto _ : state) {
        calc::RunEvaluateCommand(line, ".");
        benchmark::DoNotOptimize(line.result.data());
    }
}
BENCHMARK_CAPTURE(ShortExpression, sum_and_product, "2+3*4");
BENCHMARK_CAPTURE(ShortExpression, third, "1/3");
BENCHMARK_CAPTURE(ShortExpression, sine, "sin(3)");
BENCHMARK_CAPTURE(ShortExpression, mixed, "sqrt(2)*pi-ln(10)/3^0.5");
BENCHMARK_CAPTURE(ShortExpression, failure, "10^5000");

// "1+1+...+1" of the given length in characters.
void LongSum(benchmark::State &state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    std::string sum;
    sum.reserve(length + 1);
    // The sum always has an odd length, so an even request comes out one short: 200000 stops at
    // 199998 characters and the final 1 makes 199999.
    while (sum.size() + 2 < length)
        sum += "1+";
    sum += "1";
    calc::TextLine line(sum);
    for (auto _ : state) {
        calc::RunEvaluateCommand(line, ".");
        benchmark::DoNotOptimize(line.result.data());
    }
    // Counts the characters really built, not the length asked for.
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(sum.size()));
}
BENCHMARK(LongSum)->Arg(200000)->Arg(10 * 1024 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
