#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-eval's protocol: one output line per input line or argument, the separator from the
# environment, --help, and lines of any length.
set -euo pipefail

eval_tool="$1"
. "$(dirname "$0")/../../scripts/lib/common.sh"

# expect WHAT EXPECTED ACTUAL: the two shown quoted, so that a stray line end or space is seen.
expect() {
    same "$1" "$(printf '%q' "$2")" "$(printf '%q' "$3")"
}

expect "one line per input line, empty line for an empty line, CR stripped" \
    "$(printf '14\n\n0.25\n1E-005\nДілення на нуль заборонено\n')" \
    "$(printf '2+3*4\n\n1/4\r\n10^-5\n1/0' | LC_ALL=C "$eval_tool")"

count_lines() { LC_ALL=C "$eval_tool" | wc -l; }
expect "input ending in a newline" "2" "$(printf '1\n2\n' | count_lines)"
expect "a last line without a newline still counts" "2" "$(printf '1\n2' | count_lines)"
expect "one empty line" "1" "$(printf '\n' | count_lines)"
expect "no input, no output" "0" "$(printf '' | count_lines)"

expect "arguments" \
    "$(printf '2\nНевідома помилка\n')" \
    "$(LC_ALL=C "$eval_tool" '8/2/2' '10^5000')"

expect "LC_ALL decides" "0,25" "$(LC_ALL=uk_UA.UTF-8 LC_NUMERIC=C LANG=C "$eval_tool" 1/4)"
expect "LC_ALL=C gives a point" "0.25" "$(LC_ALL=C LC_NUMERIC=de_DE.UTF-8 "$eval_tool" 1/4)"
expect "LC_NUMERIC before LANG" "0,25" \
    "$(env -u LC_ALL LC_NUMERIC=de_DE.UTF-8 LANG=en_US.UTF-8 "$eval_tool" 1/4)"
expect "LANG last" "0,25" "$(env -u LC_ALL -u LC_NUMERIC LANG=uk_UA.UTF-8 "$eval_tool" 1/4)"

check "--help prints the usage" grep -q "Usage: velmora-eval" <(LC_ALL=C "$eval_tool" --help)

long_line=$(head -c 5000000 /dev/zero | tr '\0' '1' | sed 's/1/1+/g'; echo 0)
expect "a 10 MB line" "5000000" "$(printf '%s\n' "$long_line" | LC_ALL=C "$eval_tool")"

expect "exit status 0 whatever the expressions give" "0" \
    "$(printf '1/0\nsqrt(-1)\n10^5000\n' | LC_ALL=C "$eval_tool" >/dev/null; echo $?)"

finish "velmora-eval protocol"
