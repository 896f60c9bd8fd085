#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The memory of a long input line, measured on the whole driver process: its resident set with
# the empty line (the bare window), then after `set` of N characters, a key and `state`, with
# the time those three take and the peak resident set of the run.
#
# Usage: bench/input_line_memory.sh [BUILD-DIR] (default: build). LENGTHS (default
# "100 10000 1000000 10000000") sets the line lengths.
set -euo pipefail

build=${1:-build}
drive="$build/bin/velmora-drive"
[ -x "$drive" ] || { echo "missing $drive: build it first" >&2; exit 1; }
lengths=${LENGTHS:-100 10000 1000000 10000000}

. "$(dirname "$0")/../scripts/lib/common.sh"
begin_work

export QT_QPA_PLATFORM=offscreen LC_ALL=C

kib() { # field pid
    awk -v field="$1:" '$1 == field { print $2 }' "/proc/$2/status"
}
now_ms() { date +%s%3N; }

printf '%10s %12s %12s %12s %10s %10s %12s\n' characters bare_KiB line_KiB above_KiB \
    per_char peak_KiB set_key_ms
for length in $lengths; do
    # "12+" repeated to the length, as the benchmarks' lines.
    { printf 'set '; head -c "$length" < <(yes '12+' | tr -d '\n'); printf '\n'; } >"$work/set"
    rm -f "$work/in"
    mkfifo "$work/in"
    "$drive" <"$work/in" >"$work/out" 2>"$work/err" &
    drive_pid=$!
    started "$drive_pid"
    exec 3>"$work/in"

    # Waits until the driver has written this many lines of state.
    wait_lines() {
        for _ in $(seq 6000); do
            [ "$(wc -l <"$work/out")" -ge "$1" ] && return 0
            sleep 0.005
        done
        echo "the driver did not answer; its errors:" >&2
        cat "$work/err" >&2
        exit 1
    }

    echo state >&3
    wait_lines 1
    bare=$(kib VmRSS "$drive_pid")
    start=$(now_ms)
    cat "$work/set" >&3
    printf 'key Right\nstate\n' >&3
    wait_lines 2
    finish=$(now_ms)
    line=$(kib VmRSS "$drive_pid")
    peak=$(kib VmHWM "$drive_pid")
    exec 3>&-
    wait "$drive_pid"
    awk -v n="$length" -v bare="$bare" -v line="$line" -v peak="$peak" -v ms=$((finish - start)) \
        'BEGIN { printf "%10d %12d %12d %12d %10.2f %10d %12d\n", n, bare, line, line - bare,
                 (line - bare) * 1024 / n, peak, ms }'
done
