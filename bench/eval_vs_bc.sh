#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times velmora-eval and `bc -l` on the same file of short arithmetic lines, side by side.
# Usage: bench/eval_vs_bc.sh [VELMORA_EVAL [LINES [MIX]]]
#   defaults: build/bin/velmora-eval, 1000000 lines, MIX "arithmetic"; MIX "functions" adds a
#   sine and a logarithm to every line («s(5.22)*39+l(444)/3» for bc, «sin(5.22)*39+ln(444)/3»).
set -euo pipefail

cd "$(dirname "$0")/.."
eval_tool="${1:-build/bin/velmora-eval}"
lines="${2:-1000000}"
mix="${3:-arithmetic}"
. scripts/lib/common.sh
require_tools bc
[ -x "$eval_tool" ] || { echo "no $eval_tool: build first" >&2; exit 1; }
begin_work

# Lines such as «37.5*(12-4.25)/3+8» that both read alike: decimal literals, + - * / and one
# pair of parentheses.
awk -v n="$lines" 'BEGIN {
    srand(2024);
    split("+ - * /", ops, " ");
    for (i = 0; i < n; i++) {
        terms = 2 + int(rand() * 4);
        open = int(rand() * terms);
        line = "";
        for (t = 0; t < terms; t++) {
            # Inside the parentheses only "+", so that no divisor is zero.
            if (t > 0) line = line (t == open + 1 ? "+" : ops[1 + int(rand() * 4)]);
            if (t == open && t < terms - 1) line = line "(";
            number = 1 + int(rand() * 999);
            if (rand() < 0.4) number = number "." int(rand() * 100);
            line = line number;
            if (t == open + 1 && open < terms - 1) line = line ")";
        }
        print line;
    }
}' >"$work/input.txt"
if [ "$mix" = functions ]; then
    awk -v n="$lines" 'BEGIN {
        srand(2024);
        for (i = 0; i < n; i++)
            printf "s(%d.%d)*%d+l(%d)/%d\n", int(rand() * 9), int(rand() * 99), 1 + int(rand() * 99),
                1 + int(rand() * 999), 1 + int(rand() * 9);
    }' >"$work/input_bc.txt"
    sed -e 's/s(/sin(/g' -e 's/l(/ln(/g' "$work/input_bc.txt" >"$work/input.txt"
else
    cp "$work/input.txt" "$work/input_bc.txt"
fi

seconds() {
    local input="$1" start end
    shift
    start=$(date +%s.%N)
    "$@" <"$input" >"$work/output.txt"
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

eval_seconds=$(LC_ALL=C seconds "$work/input.txt" "$eval_tool")
eval_lines=$(wc -l <"$work/output.txt")
bc_seconds=$(LC_ALL=C seconds "$work/input_bc.txt" bc -l)
bc_lines=$(wc -l <"$work/output.txt")

rate() { echo "$1 / $2" | bc -l | xargs printf '%.0f'; }
printf 'lines:        %d %s lines (%s bytes)\n' "$lines" "$mix" "$(wc -c <"$work/input.txt")"
printf 'velmora-eval: %6.3f s, %9s lines/s (%d output lines)\n' "$eval_seconds" \
    "$(rate "$lines" "$eval_seconds")" "$eval_lines"
printf 'bc -l:        %6.3f s, %9s lines/s (%d output lines)\n' "$bc_seconds" \
    "$(rate "$lines" "$bc_seconds")" "$bc_lines"
printf 'ratio:        velmora-eval is %.1f times as fast as bc -l\n' \
    "$(echo "$bc_seconds / $eval_seconds" | bc -l)"
