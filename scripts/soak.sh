#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak test: ACTIONS random user actions (default 100,000) through velmora-drive, sampling its
# resident memory every 1,000 actions. Fails when the driver does not finish cleanly, when the
# window closes, or when memory grows after the first tenth of the run by more than 2 MB.
# The driver is build/bin/velmora-drive unless VELMORA_DRIVE or the second argument names one.
set -euo pipefail

actions=${1:-100000}
root=$(cd "$(dirname "$0")/.." && pwd)
drive=${2:-${VELMORA_DRIVE:-$root/build/bin/velmora-drive}}
seed=${VELMORA_SOAK_SEED:-1}
every=1000
allowedGrowthKb=2048

[ -x "$drive" ] || { echo "soak: no velmora-drive at $drive (run make build first)"; exit 2; }
. "$root/scripts/lib/common.sh"
begin_work

VELMORA_DRIVE=$drive "$root/scripts/random-actions.sh" "$actions" "$seed" "$every" \
    >"$work/script.drive"
mkfifo "$work/states"
LC_ALL=C QT_QPA_PLATFORM=offscreen "$drive" "$work/script.drive" >"$work/states" 2>"$work/stderr" &
pid=$!
started "$pid"

# Each `state` line the driver writes marks another 1,000 actions done: read its memory then.
samples=()
states=0
closed=0
start=$(date +%s%N)
while IFS= read -r line; do
    states=$((states + 1))
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] && samples+=("$rss")
    case $line in *'"open": true'*) ;; *) closed=1 ;; esac
done <"$work/states"
status=0
wait "$pid" || status=$?
elapsedMs=$((($(date +%s%N) - start) / 1000000))

count=${#samples[@]}
if [ "$count" -lt 2 ]; then
    fail "soak: memory samples: $count, too few"
    cat "$work/stderr"
    finish soak
fi
warm=${samples[$((count / 10))]}
peak=0
for s in "${samples[@]:$((count / 10))}"; do [ "$s" -gt "$peak" ] && peak=$s; done
last=${samples[$((count - 1))]}
printf 'soak: %d actions in %d.%03d s\n' "$actions" $((elapsedMs / 1000)) $((elapsedMs % 1000))
printf 'soak: VmRSS first %d kB, after a tenth %d kB, peak after it %d kB, last %d kB\n' \
    "${samples[0]}" "$warm" "$peak" "$last"
printf 'soak: samples (kB, every %d actions):' "$every"
printf ' %s' "${samples[@]}"
echo

same "soak: velmora-drive's exit status" 0 "$status"
[ "$status" -eq 0 ] || cat "$work/stderr"
same "soak: one state every $every actions, the window open in each" "$((actions / every + 1)) 0" \
    "$states $closed"
if [ $((peak - warm)) -gt "$allowedGrowthKb" ]; then
    fail "soak: memory grew by $((peak - warm)) kB after the first tenth"
else
    pass "soak: memory grew by $((peak - warm)) kB after the first tenth, $allowedGrowthKb at most"
fi
finish soak
