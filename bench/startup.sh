#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the calculator's start-up time and settled memory against a bare Qt window with the
# same 59 controls, both started alternately on a virtual X display of our own.
#
# Usage: bench/startup.sh [BUILD-DIR] (default: build). RUNS (default 21) sets the number of runs
# of each program, WARMUP (default 1) the unreported runs of each that fill the caches first,
# SETTLE_MS (default 1000) how long each program runs after its first frame before its memory is
# read. PLATFORM_THEME names a Qt platform theme for both programs (gtk3 as on GNOME, with
# GTK_THEME=Adwaita:dark for its dark variant); by default there is none.
set -euo pipefail

build=${1:-build}
runs=${RUNS:-21}
warmup=${WARMUP:-1}
settle=${SETTLE_MS:-1000}
probe="$build/bin/velmora-startup-probe"
velmora="$build/bin/velmora"
bare="$build/bin/velmora-bare-window"
for program in "$probe" "$velmora" "$bare"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

. "$(dirname "$0")/../scripts/lib/common.sh"
begin_work
start_xvfb || exit 1

# The plain xcb platform, with no desktop's platform theme unless one is asked for (a GTK theme
# dominates both programs' figures).
use_plain_xcb
if [ -n "${PLATFORM_THEME:-}" ]; then
    export QT_QPA_PLATFORMTHEME=$PLATFORM_THEME
    echo "platform theme: $PLATFORM_THEME${GTK_THEME:+, GTK_THEME=$GTK_THEME}"
fi

# One run through the probe; the programs' own output and the probe's complaints go to a log
# that is shown when a run fails.
measure() { # label program file
    if ! "$probe" --label "$1" --settle-ms "$settle" "$2" 2>>"$work/programs.log" >>"$3"; then
        echo "a run of $1 failed:" >&2
        tail -n 20 "$work/programs.log" >&2
        exit 1
    fi
}

for _ in $(seq "$warmup"); do
    measure velmora "$velmora" /dev/null
    measure bare "$bare" /dev/null
done
for _ in $(seq "$runs"); do
    measure velmora "$velmora" "$work/runs"
    measure bare "$bare" "$work/runs"
done

awk -v runs="$runs" '
    function median(values, n,    sorted, i, j, t) {
        for (i = 1; i <= n; ++i) sorted[i] = values[i]
        for (i = 2; i <= n; ++i)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; --j) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    {
        for (i = 1; i <= NF; ++i) { split($i, pair, "="); field[pair[1]] = pair[2] }
        label = field["label"]; n = ++count[label]
        map[label, n] = field["map_ms"]; ready[label, n] = field["ready_ms"]
        cpu[label, n] = field["cpu_ms"]
        rss[label, n] = field["rss_kb"]; anon[label, n] = field["anon_kb"]
        file[label, n] = field["file_kb"]
    }
    END {
        if (count["velmora"] != runs || count["bare"] != runs) {
            printf "incomplete: %d velmora and %d bare runs of %d\n",
                   count["velmora"], count["bare"], runs
            exit 1
        }
        split("velmora bare", labels, " ")
        for (l = 1; l <= 2; ++l) {
            label = labels[l]
            for (i = 1; i <= runs; ++i) {
                m[i] = map[label, i]; r[i] = ready[label, i]; c[i] = cpu[label, i]
                s[i] = rss[label, i]
                a[i] = anon[label, i]; f[i] = file[label, i]
            }
            medMap[label] = median(m, runs); medReady[label] = median(r, runs)
            medCpu[label] = median(c, runs)
            medRss[label] = median(s, runs); medAnon[label] = median(a, runs)
            medFile[label] = median(f, runs)
        }
        printf "medians of %d runs each: times from exec to the window mapped and to its\n", runs
        printf "first painted frame, CPU time used by then, memory after settling\n"
        printf "%-8s %8s %9s %8s %9s %9s %9s\n", "", "map ms", "ready ms", "CPU ms", "RSS MiB",
               "anon MiB", "file MiB"
        for (l = 1; l <= 2; ++l) {
            label = labels[l]
            printf "%-8s %8.1f %9.1f %8.1f %9.2f %9.2f %9.2f\n", label, medMap[label],
                   medReady[label], medCpu[label], medRss[label] / 1024, medAnon[label] / 1024,
                   medFile[label] / 1024
        }
        printf "time ratio velmora/bare: map %.2f, ready %.2f, CPU %.2f (goal at most 1.20)\n",
               medMap["velmora"] / medMap["bare"], medReady["velmora"] / medReady["bare"],
               medCpu["velmora"] / medCpu["bare"]
        printf "RSS difference velmora - bare: %+.2f MiB (goal at most +1.50)\n",
               (medRss["velmora"] - medRss["bare"]) / 1024
    }' "$work/runs"
