#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Types into the real calculator by X key code, as the physical keys of a keyboard do, on an X
# server whose layout really switches (Xtigervnc; Xvfb keeps the US keymap whatever setxkbmap
# says), and reads the input line back through the system clipboard after each row of the
# table below. One window serves every row, so each change of layout happens while it is open.
# With --wayland the calculator runs on a Wayland compositor (weston) in a window of that X
# server, which passes the server's keys and layout on to its clients. The lines and the clear
# button are clicked where the driver's layout puts them.
#
#   layout-test.sh [--wayland] VELMORA [VELMORA-DRIVE]   (the driver: the one beside VELMORA)
set -euo pipefail

platform=xcb
if [ "${1:-}" == "--wayland" ]; then
    platform=wayland
    shift
fi
velmora=${1:?usage: layout-test.sh [--wayland] PATH-TO-velmora [PATH-TO-velmora-drive]}
drive=${2:-$(dirname "$velmora")/velmora-drive}
. "$(dirname "$0")/lib/common.sh"
require_tools Xtigervnc setxkbmap xdotool xclip xdpyinfo import
[ $platform == xcb ] || require_tools weston weston-debug wl-copy wl-paste
begin_work
read_layout "$drive" || exit 1
# No VNC port, but a Unix socket in the test's folder: newer TigerVNC servers refuse to start with
# no listener at all.
start_x_server Xtigervnc -SecurityTypes None -rfbport -1 -rfbunixpath "$work/vnc.socket" \
    -nolisten tcp -geometry 1024x768 || exit 1

setxkbmap -layout us
export LC_ALL=C
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME QT_IM_MODULE
if [ $platform == wayland ]; then
    export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY="velmora-layout-test-$$"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    # No fading in at the start: weston 16 crashes on the first click after its fade-in (in
    # weston_surface_is_desktop_surface, from the shell's click-to-activate binding; the fade's
    # surface, covering the screen, is the one surface that is gone by then).
    start_weston "$WAYLAND_DISPLAY" 800 600 '[shell]\nstartup-animation=none\n' || exit 1
fi
QT_QPA_PLATFORM=$platform "$velmora" >"$work/velmora.log" 2>&1 &
velmora_pid=$!
started $velmora_pid

# The window's client area on the screen: where the X server shows it, or where weston shows
# the surface, inside the title bar and frame that the toolkit draws there.
left=""
top=""
if [ $platform == xcb ]; then
    if window=$(find_window "$velmora_pid"); then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        left=$X
        top=$Y
    fi
else
    for _ in $(seq 200); do
        # "position: (103, 183) -> (438, 496)" under the view of the calculator's PID.
        box=$(timeout 5 weston-debug scene-graph 2>/dev/null |
            grep -A1 "xdg_toplevel, PID $velmora_pid," | grep -o 'position: .*' | tr -dc '0-9 ' || true)
        if [ -n "$box" ]; then
            read -r x0 y0 x1 y1 <<<"$box"
            frame=$(((x1 - x0 - client_width) / 2))
            left=$((x0 + frame))
            top=$((y1 - frame - client_height))
            break
        fi
        sleep 0.05
    done
fi
[ -n "$left" ] || { fail "a window titled Velmora"; cat "$work/velmora.log"; finish; }
wait_until_painted $((left + 4)) $((top + 120)) || { fail "the window's first frame is shown"; finish; }
sleep 0.3
window_left=$left window_top=$top

edit1() { click_control Edit1; }
edit2() { click_control Edit2; }
clear_line() { click_control clear1; edit1; }
# Keys by X key code; "shift+N" and "ctrl+N" hold the modifier. "edit1" and "edit2" click into
# a line first, "numlock" presses Num Lock.
type_keys() {
    for chord in "$@"; do
        case $chord in
        edit1) edit1 ;;
        edit2) edit2 ;;
        numlock) xdotool key 77 ;;
        *) xdotool key "$chord" ;;
        esac
    done
    sleep 0.15
}
# The input line's text: selected from the end to the start and copied with Ctrl and the key
# at the US place of C, under the layout of the moment. A copy that fails leaves a marker that
# no row expects.
input_line() {
    clear_clipboard
    edit1
    xdotool key End shift+Home ctrl+54
    copied
}
# What the clipboard holds once the program has taken the copy: a slow program (the sanitized
# build on a loaded machine) may take it after the first look, so the marker is looked past for
# up to five seconds.
copied() {
    local text tries=25
    while sleep 0.2; do
        text=$(clipboard)
        [ "$text" != "(nothing copied)" ] || [ $((--tries)) -eq 0 ] && break
    done
    printf '%s' "$text"
}
clear_clipboard() {
    if [ $platform == xcb ]; then
        printf '(nothing copied)' | xclip -selection clipboard -loops 1
    else
        wl-copy '(nothing copied)' 2>/dev/null
    fi
    sleep 0.1
}
clipboard() {
    if [ $platform == xcb ]; then
        xclip -o -selection clipboard 2>/dev/null || true
    else
        timeout 5 wl-paste --no-newline 2>/dev/null || true
    fi
}
layout() { # LAYOUTS[:OPTION]
    setxkbmap -option "" -layout "${1%%:*}" ${1#*:} 2>/dev/null ||
        setxkbmap -option "" -layout "${1%%:*}"
    [ "${1#*:}" != "$1" ] && setxkbmap -option "" -option "${1#*:}" -layout "${1%%:*}"
    sleep 0.2
}

# Num Lock on for the table: the numeric pad's 1 must type a 1.
clear_line
type_keys 87
if [ "$(input_line)" != "1" ]; then
    clear_line
    type_keys numlock
fi

# layout | keys typed on a cleared input line, the key under test last | input line | why
while IFS='|' read -r lay keys expected why; do
    lay=$(echo $lay)
    [ -z "$lay" ] || [ "${lay:0:1}" == "#" ] && continue
    expected=$(echo $expected)
    layout "$lay"
    clear_line
    # shellcheck disable=SC2086
    type_keys $keys
    same "$lay: $(echo $why)" "$expected" "$(input_line)"
done <<'TABLE'
# The US layout: what works today keeps working.
us | 14 20                   | 5-      | the "-" key subtracts
us | 14 shift+21             | 5+      | Shift with the "=" key adds
us | 14 21                   | 5       | the "=" key alone does nothing
us | 10 60                   | 1.      | the "." key is the decimal point
us | 10 61                   | 1       | the "/" key does not divide
us | 39 31 57 shift+18 12 shift+19 | sin(3) | letters by their keycaps, "(" and ")"
us | shift+13 41 41          | $FF     | Shift+4 begins a hexadecimal literal
us | shift+14 10 19 10 86    | %101+   | Shift+5 begins a binary literal
us | 12 shift+15 11          | 3^2     | Shift+6 raises to a power
us | 87 86 88 63 89 82 83 106 84 91 85 | 1+2*3-4/5.6 | the numeric pad with Num Lock on
us | 10 numlock 87 86 88 numlock | 1+     | with Num Lock off the pad's digits are caret keys
# Ukrainian: a Cyrillic group keeps the US places.
ua | 39 31 57                | sin     | letters by their US places
ua | 10 60                   | 1.      | the "ю" key at the US "." place is the decimal point
ua | 10 61                   | 1       | the ".," key at the US "/" place does not
ua | 14 20 14 shift+21 14    | 5-5+5   | "-" and Shift with the "=" key
ua | shift+13 41 41          | $FF     | Shift+4 (";") begins a hexadecimal literal
ua | 12 shift+15 11          | 3^2     | Shift+6 (":") raises to a power
# German: the punctuation codes follow the characters.
de | 14 61                   | 5-      | the "-_" key subtracts
de | 14 20                   | 5       | the "ß?" key does nothing
de | 14 shift+35             | 5+      | Shift with the "+*~" key adds
de | 14 35                   | 5       | the "+*~" key alone is the "=" key: nothing
de | 10 60                   | 1.      | the ".:" key is the decimal point
de | 10 59                   | 1       | the ",;" key does nothing
de | 12 shift+15 shift+18 11 shift+19 | 3^(2) | Shift+6, Shift+9 and Shift+0 by their places
de | 10 91                   | 1.      | the numeric pad's separator is its decimal point
de | 12 49 11                | 32      | a dead key, then 2: the 2 reaches the handler
de | 12 edit2 49 11 edit1 | 32       | the same with the focus in the result line
# French: AZERTY's digits are on the shifted level, its "." on the ";." key.
fr | 12 shift+15 11          | 3^2     | the digit row by its places, with or without Shift
fr | 10 59                   | 1.      | the ";." key is the decimal point
fr | 10 shift+59             | 1.      | with Shift too
fr | 10 60                   | 1       | the ":/" key does nothing
fr | 14 20                   | 5       | the ")°" key does nothing
fr | 14 shift+21 14 15       | 5+56    | Shift with the "=+" key adds; the "-6" key is a 6
fr | 39 38                   | sq      | letters by their keycaps: the Q of AZERTY
fr | 12 34 11                | 32      | a dead "^", then 2: the 2 reaches the handler
# Two groups, switched by Caps Lock while the window is open.
us,ua:grp:caps_toggle | 10 66 61 60 66 | 1. | the second group's "/" place does nothing, its "ю" is "."
TABLE

# Ctrl+C on a layout without a Latin group copies the input line to the system clipboard.
layout ua
clear_line
type_keys 10 86 11
same "ua: Ctrl+C copies the input line" "1+2" "$(input_line)"
# ... and in the result line, Ctrl+A and Ctrl+C by their US places. (On Wayland reading the
# clipboard took the keyboard focus: a click gives it back.)
type_keys edit1 36
clear_clipboard
edit2
xdotool key ctrl+38 ctrl+54
same "ua: Ctrl+A, Ctrl+C in the result line" "3" "$(copied)"

finish "$platform"
