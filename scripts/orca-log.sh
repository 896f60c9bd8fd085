#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows what the Orca screen reader would say while the calculator is used by the keyboard: each
# language in turn, on a desktop of its own, with Orca's debug log recording its speech. Needs
# the orca package; the calculator's results are spoken without the focus leaving the input
# line.
#
#   scripts/orca-log.sh [PATH-TO-velmora]      (default: build/bin/velmora)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--inside" ]; then
    velmora=$(realpath "${1:-build/bin/velmora}")
    command -v orca >/dev/null || { echo "orca is not installed" >&2; exit 1; }
    for language in en uk; do
        echo "=== $language"
        "$here/desktop-session.sh" "$here/orca-log.sh" --inside "$language" "$velmora"
    done
    exit 0
fi

language=$2
velmora=$3
log="$XDG_RUNTIME_DIR/orca-debug.log"
. "$here/lib/common.sh"
# Orca runs once per user: the next language's Orca starts only after this one has ended, which
# the stopping of the started processes waits for.
begin_work "$XDG_RUNTIME_DIR"
read_layout "$(dirname "$velmora")/velmora-drive" || exit 1

# Orca's debug log is written in large blocks; its customisation file makes it write each line.
# Orca's laptop layout leaves the numeric pad to the program, as a user of it would set it.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.keyboardLayout = orca.settings.GENERAL_KEYBOARD_LAYOUT_LAPTOP
PY

orca --debug-file="$log" >"$XDG_RUNTIME_DIR/orca.out" 2>&1 &
orca_pid=$!
started $orca_pid
for _ in $(seq 200); do grep -q "About to launch Orca" "$log" 2>/dev/null && break; sleep 0.05; done
if ! kill -0 "$orca_pid" 2>/dev/null; then
    cat "$XDG_RUNTIME_DIR/orca.out" >&2
    exit 1
fi
sleep 3

case $language in
    en) export LANG=en_US.UTF-8 ;;
    uk) export LANG=uk_UA.UTF-8 ;;
esac
open_window "$velmora" "$XDG_RUNTIME_DIR/velmora.log" || exit 1
sleep 2

spoken_since() { tail -n +"$(($1 + 1))" "$log" | grep "SPEECH OUTPUT" || true; }
step() { # what, then the xdotool arguments
    local what=$1 before
    shift
    sleep 0.5
    before=$(wc -l <"$log")
    "$@"
    sleep 2
    echo "--- $what"
    spoken_since "$before"
}

step "focus in the input line" click_control Edit1
step "key 1" xdotool key 1
step "key + (Shift+=)" xdotool key shift+equal
step "key 2" xdotool key 2
step "key Enter" xdotool key Return
step "button Clear1" click_control clear1
step "key 1" xdotool key 1
step "button /" click_control dil
step "key 0" xdotool key 0
step "key Enter" xdotool key Return
step "button Clear1" click_control clear1
step "numeric pad 2" xdotool key KP_2
step "numeric pad *" xdotool key KP_Multiply
step "numeric pad 3" xdotool key KP_3
step "numeric pad Enter" xdotool key KP_Enter
