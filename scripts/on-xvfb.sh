#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X display of its own, with Qt programs on the xcb platform and no
# desktop's theme, stops the display afterwards and passes on the command's exit status.
#
#   scripts/on-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: on-xvfb.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/x-display.sh"
start_xvfb "$work" || exit 1

export QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
