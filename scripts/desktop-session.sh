#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a desktop of its own: a virtual X display, a private D-Bus session bus with
# the accessibility bus on it, and private home, runtime and configuration folders; Qt programs
# started by the command use the display and always talk to assistive technologies. Stops
# everything it started when the command ends and passes on the command's exit status.
#
#   scripts/desktop-session.sh COMMAND [ARGUMENT...]
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: desktop-session.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
work=$(mktemp -d)
pids=()
cleanup() {
    # In reverse order of starting: the accessibility bus before the session bus it serves.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    done
    rm -rf "$work"
}
trap cleanup EXIT

wait_for_file() { # file what
    for _ in $(seq 200); do [ -s "$1" ] && return 0; sleep 0.05; done
    echo "$2 did not start" >&2
    return 1
}

. "$(dirname "$0")/x-display.sh"
start_xvfb "$work" || exit 1
pids+=("$xvfb_pid")

mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 0700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME SESSION_MANAGER

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for_file "$work/bus" "The D-Bus session bus" || { cat "$work/dbus.log" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, started here rather than on demand so that it is stopped with the rest.
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || { echo "at-spi-bus-launcher not found (at-spi2-core)" >&2; exit 1; }
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
"$@" || status=$?
exit "$status"
