#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real calculator under a Wayland compositor (weston on its X11 backend inside a
# virtual X display, which gives it a seat that xdotool drives) and uses it as a person would.
#
#   wayland-test.sh VELMORA DRIVE THEME-PROBE pure_session
#       only WAYLAND_DISPLAY set: the program starts natively on Wayland with its 329 x 280
#       client; with DISPLAY set too it opens on X11 at its own place.
#   wayland-test.sh VELMORA DRIVE THEME-PROBE maximise [PLATFORM]
#       on the Wayland platform (PLATFORM names Qt's plugin: wayland, the default, or wayland-egl): keys reach the input line, and the title bar's maximise button,
#       a double click on the title bar and the compositor's maximise and full-screen bindings
#       leave the program running with its expression and its size; the program's own Wayland
#       log shows that each click reached it and that the compositor asked for the state.
set -uo pipefail

velmora=${1:?usage: wayland-test.sh VELMORA DRIVE THEME-PROBE pure_session|maximise}
drive=${2:?}
probe=${3:?}
mode=${4:?}
platform=${5:-wayland}
. "$(dirname "$0")/lib/common.sh"
require_tools Xvfb xdpyinfo weston weston-debug xdotool import convert
begin_work
read_layout "$drive" || exit 1

# A display of our own.
start_xvfb || exit 1
x_display=$DISPLAY

export XDG_RUNTIME_DIR=$work/runtime LC_ALL=C
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_QPA_PLATFORM WAYLAND_DISPLAY
socket=velmora-test
# No screen blanking during the test, no panel, whose launcher would start a terminal that takes
# the keys, and no fading in at the start (weston 16 crashes on the first click after its
# fade-in).
start_weston "$socket" 1000 740 \
    '[core]\nidle-time=0\n[shell]\nlocking=false\npanel-position=none\nstartup-animation=none\n' ||
    exit 1
unset DISPLAY # each command below names the display it uses
sleep 1

# The surface of a client's top-level window in weston's scene graph, and its opaque part,
# which is the client area inside Qt's title bar and border: "X Y WIDTH HEIGHT CX CY CW CH".
view_of() {
    WAYLAND_DISPLAY=$socket timeout 5 weston-debug scene-graph 2>/dev/null |
        awk -v pid="$1" '
            /role xdg_toplevel, PID / { found = index($0, "PID " pid ",") > 0; next }
            found && /position:/ { gsub(/[(),]/, " "); x = $2; y = $3; w = $5 - $2; h = $6 - $3 }
            found && /opaque:/ {
                gsub(/[\[\](),:]/, " ")
                print x, y, w, h, $2, $3, $5 - $2, $6 - $3
                exit
            }'
}
wait_for_view() { # PID: the view once it is mapped
    local view=""
    for _ in $(seq 100); do
        view=$(view_of "$1")
        [ -n "$view" ] && break
        sleep 0.1
    done
    echo "$view"
}
running() { if kill -0 "$1" 2>/dev/null; then echo running; else echo ended; fi; }

if [ "$mode" == "pure_session" ]; then
    # Nothing but the Wayland socket: no DISPLAY, no platform named.
    env -u DISPLAY WAYLAND_DISPLAY="$socket" "$velmora" >"$work/velmora.log" 2>&1 &
    pid=$!
    started $pid
    view=$(wait_for_view "$pid")
    same "a pure Wayland session starts the program" "running" "$(running $pid)"
    if [ -z "$view" ]; then
        fail "the window is mapped by the compositor"
        cat "$work/velmora.log"
    else
        read -r _ _ _ _ _ _ cw ch <<<"$view"
        same "its client area on Wayland" "329x280" "${cw}x$ch"
    fi
    kill "$pid" 2>/dev/null

    # With an X server reachable as well, the program runs on X11, at its own place.
    DISPLAY=$x_display WAYLAND_DISPLAY="$socket" "$velmora" >"$work/velmora-x11.log" 2>&1 &
    pid=$!
    started $pid
    if ! window=$(DISPLAY=$x_display find_window "$pid"); then
        fail "with DISPLAY set too, the window opens on X11"
        cat "$work/velmora-x11.log"
    else
        eval "$(DISPLAY=$x_display xdotool getwindowgeometry --shell "$window")"
        same "with DISPLAY set too, the window opens on X11 at its own place" \
            "306,192 329x280" "$X,$Y ${WIDTH}x$HEIGHT"
    fi
    same "and not on Wayland" "" "$(view_of "$pid")"
    finish
fi

[ "$mode" == "maximise" ] || { echo "unknown mode $mode"; exit 2; }

export DISPLAY=$x_display
# The program's Wayland log (WAYLAND_DEBUG) shows what reached it: each pointer button and each
# state the compositor asked for, with its size (0 x 0 for the normal state); libwayland names
# objects "wl_pointer@3" up to 1.21, "wl_pointer#3" from 1.22 on.
env WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM="$platform" WAYLAND_DEBUG=client "$velmora" \
    >"$work/velmora.log" 2>&1 &
pid=$!
started $pid
view=$(wait_for_view "$pid")
[ -n "$view" ] || { fail "the window is mapped"; cat "$work/velmora.log"; finish; }
read -r x y w h cx cy cw ch <<<"$view"
same "the client area" "329x280" "${cw}x$ch"
same "the surface with Qt's title bar and border" "335x313" "${w}x$h"

# What the real window shows is compared with the driver's picture of the same state: the input
# line from past its caret at the start, the result line and the client area from 5 pixels below
# it, the keypad.
read -r _ result_top _ result_height <<<"${control_box[Edit2]}"
keypad_top=$((result_top + result_height + 5))
lines=("$(control_inside Edit1 5 3 3 3)" "$(control_inside Edit2 3 3 3 3)"
    "0 $keypad_top $client_width $((client_height - keypad_top))")
printf 'set 12+3\nkey Enter\nkey Home\nscreenshot %s\n' "$work/expected.png" |
    env -u DISPLAY QT_QPA_PLATFORM=offscreen "$drive" >"$work/drive.log" 2>&1 ||
    { echo "the driver failed"; cat "$work/drive.log"; exit 1; }
shows_expression() { # WHAT: the window's lines against the driver's
    local view cx cy cw ch box bx by bw bh differing=""
    view=$(view_of "$pid")
    read -r _ _ _ _ cx cy cw ch <<<"$view"
    # The pointer out of the way, in weston's bottom right corner: the screen's picture shows
    # it. (Outside weston's window it would stay drawn where weston saw it last.)
    xdotool mousemove 995 735
    sleep 0.2
    import -window root "$work/screen.png" 2>/dev/null
    convert "$work/screen.png" -crop "${cw}x$ch+$cx+$cy" +repage "$work/client.png"
    for box in "${lines[@]}"; do
        read -r bx by bw bh <<<"$box"
        convert "$work/client.png" -crop "${bw}x$bh+$bx+$by" +repage "$work/actual-line.png"
        convert "$work/expected.png" -crop "${bw}x$bh+$bx+$by" +repage "$work/expected-line.png"
        differing+="$("$probe" --differing "$work/expected-line.png" "$work/actual-line.png") "
    done
    same "$1: the lines show 12+3 and 15 above the keypad" "0 0 0 " "$differing"
}
# Lines of the program's log so far, and what reached the program since such a mark: presses of
# the left button, and configure events with a size (a maximised or full-screen state).
log_mark() { wc -l <"$work/velmora.log"; }
presses_since() {
    tail -n "+$(($1 + 1))" "$work/velmora.log" | grep -c 'wl_pointer[@#][0-9]*\.button([0-9]*, [0-9]*, 272, 1)'
}
sized_states_since() {
    tail -n "+$(($1 + 1))" "$work/velmora.log" | grep -c 'xdg_toplevel[@#][0-9]*\.configure([1-9]'
}
asked_for_state() { # WHAT MARK
    local states
    states=$(sized_states_since "$2")
    if [ "$states" -gt 0 ]; then pass "$1: the compositor asked for it"; else fail "$1: the compositor never asked for the state"; fi
}

# State after each request: the program runs, its client stays 329 x 280, its lines are intact.
after() { # WHAT
    sleep 1.5
    same "$1: the program runs" "running" "$(running $pid)"
    local view
    view=$(view_of "$pid")
    read -r x y w h cx cy cw ch <<<"$view"
    same "$1: the client area" "329x280" "${cw:-none}x${ch:-none}"
    [ "$(running $pid)" == "running" ] && shows_expression "$1"
}

# Keys typed into the window once its first frame is on the screen: a click into the input
# line, then 1 2 + 3 Enter Home.
wait_until_painted $((cx + 4)) $((cy + 120)) || fail "the window's first frame is shown"
mark=$(log_mark)
xdotool mousemove $((cx + 150)) $((cy + 20)) click 1
sleep 0.3
same "a click into the input line reaches the window" 1 "$(presses_since "$mark")"
xdotool type --delay 50 '12+3'
xdotool key Return Home
after "keys typed on Wayland"

# The maximise button of Qt's title bar: third from the right, 18 pixels wide, 5 apart, 8 from
# the edge, in the middle of the 30 pixels of the bar.
mark=$(log_mark)
xdotool mousemove $((x + w - 8 - 18 - 5 - 9)) $((y + 15)) click 1
after "the title bar's maximise button"
same "the title bar's maximise button: the click reached the window" 1 "$(presses_since "$mark")"
asked_for_state "the title bar's maximise button" "$mark"
mark=$(log_mark)
xdotool mousemove $((x + 60)) $((y + 15)) click --repeat 2 --delay 80 1
after "a double click on the title bar"
same "a double click on the title bar: both clicks reached the window" 2 "$(presses_since "$mark")"
# Weston's own bindings: Super+Shift+M maximises, Super+Shift+F puts on the full screen.
# A click on the window's background, beside the keypad, gives it the keyboard focus.
binding() { # WHAT KEYS
    mark=$(log_mark)
    xdotool mousemove $((cx + 4)) $((cy + 120)) click 1
    xdotool key "$2"
    after "$1"
    same "$1: the click before it reached the window" 1 "$(presses_since "$mark")"
    asked_for_state "$1" "$mark"
}
binding "the compositor's maximise binding" super+shift+m
binding "the compositor's full-screen binding" super+shift+f
if grep -q 'Protocol error\|fatal error' "$work/velmora.log"; then
    fail "the program's log names a protocol error"
    cat "$work/velmora.log"
fi
finish
