#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A shortage of memory is a failure, not an end. velmora-eval under an address-space limit: the
# line it cannot hold gives the unknown-failure message, the results before it are written and
# the lines after it go on. The window under a limit: the input line doubled by copy and paste
# until a paste cannot be held; the window stays open with the text it held.
#
#   out_of_memory_test.sh VELMORA-EVAL VELMORA-DRIVE
set -euo pipefail

eval_tool="$1"
drive="$2"
. "$(dirname "$0")/../../scripts/lib/common.sh"
begin_work

{ echo '1+1'; head -c 100000000 /dev/zero | tr '\0' '1'; echo; echo '2+2'; } >"$work/lines"
status=0
(ulimit -v 200000 && LC_ALL=C "$eval_tool" <"$work/lines" >"$work/out" 2>"$work/err") || status=$?
expected=$(printf '2\nНевідома помилка\n4\n')
same "velmora-eval under ulimit -v 200000: exit status" 0 "$status"
if [ "$(cat "$work/out")" = "$expected" ]; then
    pass "velmora-eval under ulimit -v 200000: the values, the message for the long line, the value after it"
else
    fail "velmora-eval under ulimit -v 200000: $(head -c 200 "$work/out" | od -c | head -3)"
fi

# 28 doublings would take 256M characters; the address space holds far less.
{
    echo "set 1"
    length=1
    for _ in $(seq 28); do
        printf 'select 0 %d\nkey Ctrl+C\ncaret %d\nkey Ctrl+V\n' "$length" "$length"
        length=$((length * 2))
    done
    echo state
} >"$work/double.drive"
status=0
(ulimit -v 1000000 && LC_ALL=C QT_QPA_PLATFORM=offscreen "$drive" "$work/double.drive" \
    >"$work/state" 2>"$work/err") || status=$?
same "the window under ulimit -v 1000000: exit status" 0 "$status"
[ "$status" -eq 0 ] || grep -v XDG_RUNTIME "$work/err" | head -5
# The one state line: the input line is its first string, all ones and a power of two long.
check "the window under ulimit -v 1000000: open" grep -q '"open": true}$' <(tail -c 200 "$work/state")
cut -d '"' -f 4 "$work/state" | tr -d '\n' >"$work/input"
length=$(wc -c <"$work/input")
others=$(tr -d '1' <"$work/input" | wc -c)
if [ "$others" -ne 0 ] || [ "$length" -lt $((1 << 20)) ] || [ "$length" -ge $((1 << 28)) ] \
    || [ $((length & (length - 1))) -ne 0 ]; then
    fail "the window under ulimit -v 1000000 holds $length characters, $others of them not 1"
else
    pass "the window under ulimit -v 1000000 holds $length characters, all of them 1"
fi

finish "out of memory"
