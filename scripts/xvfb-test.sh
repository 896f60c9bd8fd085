#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real calculator on a virtual X display and uses it as a person would: mouse clicks
# on the keypad and real key presses from the X server, then checks the window's title, place
# and size and what the result line shows.
set -euo pipefail

velmora=${1:?usage: xvfb-test.sh PATH-TO-velmora}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/x-display.sh"
start_xvfb "$work" || exit 1
pids+=("$xvfb_pid")

export QT_QPA_PLATFORM=xcb LC_ALL=C
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME
"$velmora" >"$work/velmora.log" 2>&1 &
velmora_pid=$!
pids+=($velmora_pid)

window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
passes=0
failures=0
check() { # what expected actual
    if [ "$2" == "$3" ]; then echo "ok: $1"; passes=$((passes + 1)); else echo "FAILED: $1: expected '$2', got '$3'"; failures=$((failures + 1)); fi
}
[ -n "$window" ] || { echo "FAILED: no window titled Velmora"; cat "$work/velmora.log"; exit 1; }
sleep 0.3

geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
check "title" "Velmora" "$(xdotool getwindowname "$window")"
check "position" "306,192" "$X,$Y"
check "size" "329x280" "${WIDTH}x${HEIGHT}"

# A click at the centre of a control given by its place in the window.
click() { xdotool mousemove $((306 + $1 + $3 / 2)) $((192 + $2 + $4 / 2)) click 1; sleep 0.05; }
# The result line's text, read through the system clipboard: click into it, select it from the
# end to the start, copy. (Ctrl+A would also reach the keyboard handler as the A key.)
result() {
    click 10 36 311 21
    xdotool key End shift+Home ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}
key() { xdotool key "$@"; sleep 0.05; }

# sin(3) with the mouse: sin, 3, =.
click 200 186 27 25   # sin1
click 70 156 25 25    # three
click 132 246 55 25   # Enter
check "sin(3) by the mouse" "0.141120008059867" "$(result)"

# Keys: Clear1 by the mouse, then 2 Shift+9 ... and the numeric pad's operators.
click 10 66 43 25     # clear1
click 10 10 311 21    # back into the input line
key 2 KP_Multiply shift+9 3 KP_Add 4 shift+0 KP_Subtract 1 KP_Divide 2 Return
check "2*(3+4)-1/2 by the keys" "13.5" "$(result)"

click 10 66 43 25
click 10 10 311 21
key shift+4 F F Return
check "Shift+4 begins a hexadecimal literal" "255" "$(result)"

click 10 66 43 25
click 10 10 311 21
key 3 shift+6 2 Return
check "Shift+6 raises to a power" "9" "$(result)"

# After a binary literal the upper digit keys stay off until an operator: test it last.
click 10 66 43 25
click 10 10 311 21
key shift+5 1 0 1 Return
check "Shift+5 begins a binary literal" "5" "$(result)"

# Esc closes the window and ends the program with exit code 0.
click 10 10 311 21
key Escape
status=0
for _ in $(seq 100); do kill -0 "$velmora_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$velmora_pid" 2>/dev/null; then
    check "Esc ends the program" "ended" "running"
else
    wait "$velmora_pid" || status=$?
    check "Esc ends the program with exit code 0" "0" "$status"
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
