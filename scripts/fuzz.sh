#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, replays their seeds (fuzz/corpus/) and the inputs of faults found before
# (fuzz/regressions/), and fuzzes each for SECONDS (default 60). Inputs that add coverage collect
# in build-fuzz/corpus/; any crash, leak, hang or undefined behaviour fails the run and leaves
# its input in build-fuzz/artifacts/.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_GUI=OFF -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON \
    >/dev/null
cmake --build "$build" -j "$jobs" --target velmora-fuzz-evaluator velmora-fuzz-editing

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

mkdir -p "$build/artifacts"
status=0
# The evaluator's inputs run long enough to reach the nesting limit; the editing model's are
# sequences of a few bytes a step.
for target in evaluator:40000 editing:4096; do
    name=${target%%:*}
    maxLength=${target##*:}
    corpus=$build/corpus/$name
    mkdir -p "$corpus"
    echo "== fuzzing $name for ${seconds}s"
    inputs=("$root/fuzz/corpus/$name")
    [ -d "$root/fuzz/regressions/$name" ] && inputs+=("$root/fuzz/regressions/$name")
    if ! "$build/fuzz/velmora-fuzz-$name" "$corpus" "${inputs[@]}" \
        -max_total_time="$seconds" -max_len="$maxLength" -timeout=10 -rss_limit_mb=4096 \
        -seed=1 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
        2>"$build/$name.log"; then
        tail -n 60 "$build/$name.log"
        echo "FAILED: fuzzing $name found a fault; the input is in $build/artifacts/"
        status=1
    else
        grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/$name.log" || true
    fi
done
exit $status
