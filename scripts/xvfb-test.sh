#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real calculator on a virtual X display and uses it as a person would: mouse clicks
# on the keypad and real key presses from the X server, then checks the window's title, place
# and size and what the result line shows. The controls are clicked where the driver's layout
# puts them.
#
#   xvfb-test.sh VELMORA [VELMORA-DRIVE]    (the driver: the one beside VELMORA by default)
set -euo pipefail

velmora=${1:?usage: xvfb-test.sh PATH-TO-velmora [PATH-TO-velmora-drive]}
drive=${2:-$(dirname "$velmora")/velmora-drive}
. "$(dirname "$0")/lib/common.sh"
require_tools Xvfb xdotool xclip xdpyinfo
begin_work
read_layout "$drive" || exit 1
start_xvfb || exit 1

use_plain_xcb
export LC_ALL=C
open_window "$velmora" "$work/velmora.log" || { fail "a window titled Velmora"; finish; }
same "title" "Velmora" "$(xdotool getwindowname "$window")"
same "position" "306,192" "$window_left,$window_top"
same "size" "329x280" "${WIDTH}x${HEIGHT}"

# The result line's text, read through the system clipboard: click into it, select it from the
# end to the start, copy. (Ctrl+A would also reach the keyboard handler as the A key.)
result() {
    click_control Edit2
    xdotool key End shift+Home ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}
key() { xdotool key "$@"; sleep 0.05; }
# The input line cleared by its button, and the keyboard focus back in it.
clear_line() { click_control clear1; click_control Edit1; }

# sin(3) with the mouse: sin, 3, =.
click_control sin1
click_control three
click_control Enter
same "sin(3) by the mouse" "0.141120008059867" "$(result)"

# Keys, then the numeric pad's operators.
clear_line
key 2 KP_Multiply shift+9 3 KP_Add 4 shift+0 KP_Subtract 1 KP_Divide 2 Return
same "2*(3+4)-1/2 by the keys" "13.5" "$(result)"

clear_line
key shift+4 F F Return
same "Shift+4 begins a hexadecimal literal" "255" "$(result)"

clear_line
key 3 shift+6 2 Return
same "Shift+6 raises to a power" "9" "$(result)"

# After a binary literal the upper digit keys stay off until an operator: test it last.
clear_line
key shift+5 1 0 1 Return
same "Shift+5 begins a binary literal" "5" "$(result)"

# Esc closes the window and ends the program with exit code 0.
click_control Edit1
key Escape
wait_for_end "$velmora_pid"
same "Esc ends the program with exit code 0" "0" "$end_status"

finish
