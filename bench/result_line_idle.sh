#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cost of a long text in the result line while nothing happens: the real program on a
# virtual X display, N characters pasted into the focused result line from the X clipboard, then
# the CPU time of the whole process (/proc/PID/stat, user + system) over a few idle seconds,
# with the caret blinking. Prints one row per length; with --check LIMIT-PERCENT it fails when
# any length costs more than that share of one core.
#
# Usage: bench/result_line_idle.sh [--check PERCENT] VELMORA. LENGTHS (default
# "100 1000000 10000000") sets the lengths, IDLE_SECONDS (default 4) the measured time.
set -euo pipefail

limit=""
if [ "${1:-}" = --check ]; then
    limit=$2
    shift 2
fi
velmora=${1:?usage: result_line_idle.sh [--check PERCENT] VELMORA}
lengths=${LENGTHS:-100 1000000 10000000}
idle_seconds=${IDLE_SECONDS:-4}

drive=${VELMORA_DRIVE:-$(dirname "$velmora")/velmora-drive}

. "$(dirname "$0")/../scripts/lib/common.sh"
begin_work
read_layout "$drive" || exit 1
start_xvfb || exit 1
use_plain_xcb
export LC_ALL=C

ticks() { # pid: user + system clock ticks so far
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
hz=$(getconf CLK_TCK)

failed=0
printf '%10s %10s %12s\n' characters idle_cpu_% paste_s
for length in $lengths; do
    head -c "$length" < <(yes '1234567890' | tr -d '\n') >"$work/text"
    open_window "$velmora" "$work/velmora.log" || exit 1
    xclip -selection clipboard -i "$work/text" &
    started $!
    # Into the result line with the mouse, then the paste.
    click_control Edit2
    start=$(date +%s%N)
    xdotool key ctrl+v
    # Pasted once the process stops working on it: two quiet half-seconds in a row.
    quiet=0
    previous=$(ticks "$velmora_pid")
    while [ "$quiet" -lt 2 ]; do
        sleep 0.5
        now=$(ticks "$velmora_pid")
        if [ $((now - previous)) -le $((hz / 20)) ]; then quiet=$((quiet + 1)); else quiet=0; fi
        previous=$now
        [ $(( ($(date +%s%N) - start) / 1000000000 )) -lt 120 ] || break
    done
    pasted_ms=$(( ($(date +%s%N) - start) / 1000000 - 1000 ))
    before=$(ticks "$velmora_pid")
    sleep "$idle_seconds"
    after=$(ticks "$velmora_pid")
    percent=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$idle_seconds" \
        'BEGIN { printf "%.1f", 100 * t / hz / s }')
    printf '%10d %10s %12s\n' "$length" "$percent" "$(awk -v ms="$pasted_ms" 'BEGIN { printf "%.1f", ms / 1000 }')"
    if [ -n "$limit" ] && awk -v p="$percent" -v l="$limit" 'BEGIN { exit !(p > l) }'; then
        failed=1
    fi
    kill "$velmora_pid"
    wait "$velmora_pid" 2>/dev/null || true
done
exit "$failed"
