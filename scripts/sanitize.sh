#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, runs the
# unit, scenario and Xvfb tests there, and runs velmora-drive over a long random scenario under
# LeakSanitizer. Any report of a sanitizer fails the run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
jobs=$(nproc 2>/dev/null || echo 2)
leakActions=${VELMORA_LEAK_ACTIONS:-20000}

# Every program ends at the first report, with LeakSanitizer's check at exit. The suppressions
# name system libraries only.
asanOptions=(detect_leaks=1 abort_on_error=1 halt_on_error=1 check_initialization_order=1
             strict_init_order=1 detect_stack_use_after_return=1)
export ASAN_OPTIONS=$(IFS=:; echo "${asanOptions[*]}")
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0

# The build runs the test programs too, to list their tests: under the same options, so that a
# system library's leak that the suppressions name does not stop it (fontconfig's, on Debian
# unstable).
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON >/dev/null
ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0 cmake --build "$build" -j "$jobs"

# The packaging tests are left to the normal build: they check the package's metadata, and a
# sanitized program needs the sanitizers' libraries besides.
# Their allocations are unwound fully there: the libraries of the system are built without frame
# pointers, so the fast unwinder's stacks stop at the first frame inside them, short of the frame
# that a suppression names.
(cd "$build" && ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0 ctest --output-on-failure -j "$jobs" -E '^packaging\.')

echo "== leak check: velmora-drive over $leakActions random actions"
script=$build/leak-check.drive
VELMORA_DRIVE=$build/bin/velmora-drive "$root/scripts/random-actions.sh" "$leakActions" 6 >"$script"
export LC_ALL=C QT_QPA_PLATFORM=offscreen
if ! "$build/bin/velmora-drive" "$script" >"$build/leak-check.out" 2>"$build/leak-check.err"; then
    tail -n 60 "$build/leak-check.err"
    echo "FAILED: velmora-drive under the sanitizers"
    exit 1
fi
if grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$build/leak-check.err"; then
    tail -n 60 "$build/leak-check.err"
    echo "FAILED: a sanitizer reported a fault in velmora-drive"
    exit 1
fi
echo "leak check passed: $(grep -c '"open"' "$build/leak-check.out") states, no reports"
