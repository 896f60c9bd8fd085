#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-eval under small stack limits: a line nested deeper than the stack holds gives the
# unknown-failure message, never a crash, and the lines before and after it keep their output.
set -euo pipefail

eval_tool="$1"
. "$(dirname "$0")/../../scripts/lib/common.sh"
deep=$(head -c 19999 /dev/zero | tr '\0' '(')
expected=$(printf '2\nНевідома помилка\n6\n')

for stack_kilobytes in 3000 1000; do
    status=0
    actual=$(ulimit -s "$stack_kilobytes" \
        && printf '1+1\n%s1\n2*3\n' "$deep" | LC_ALL=C "$eval_tool") || status=$?
    same "ulimit -s $stack_kilobytes: exit status" 0 "$status"
    same "ulimit -s $stack_kilobytes: the value, the message for the deep line, the value after it" \
        "$expected" "$(printf '%s\n' "$actual" | cut -c1-80)"
done

# Below the stack that one line needs, the outcome is the same in every run: never the value one
# time and the message the next, as the stack's random placement would have it.
for stack_kilobytes in 136 200 256 260 300; do
    outcomes=$(for _ in $(seq 24); do
        { (ulimit -s "$stack_kilobytes" && printf '1+1\n((((1))))\n' | LC_ALL=C "$eval_tool") \
            || echo crash; } | paste -sd '|'
    done | sort | uniq -c)
    if [ "$(printf '%s\n' "$outcomes" | wc -l)" -ne 1 ] || printf '%s' "$outcomes" | grep -q crash; then
        fail "ulimit -s $stack_kilobytes: the outcome varies between runs or is a crash:"
        printf '%s\n' "$outcomes"
    else
        pass "ulimit -s $stack_kilobytes: one outcome in 24 runs"
    fi
done

finish "velmora-eval under small stacks"
