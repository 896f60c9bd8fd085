#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Failures said clearly: no display or one that cannot be reached (one line, exit 1), a missing
# design face (one warning naming it), velmora-drive's lost output and failed screenshot
# (exit 1), velmora-eval's lost output, --help included, with or without SIGPIPE (exit 1 with
# the system's reason, never reading on for nobody).
#
#   exit_status_test.sh VELMORA VELMORA-EVAL VELMORA-DRIVE
set -uo pipefail

velmora="$1"
eval_tool="$2"
drive="$3"
. "$(dirname "$0")/../../scripts/lib/common.sh"
begin_work
export LC_ALL=C

# expect WHAT EXPECTED-STATUS PATTERN-OF-STDERR COMMAND...: two checks, the exit status and what
# standard error says; what it says, bar Qt's notes on the runtime folder and size hints, is left
# in $work/said.
expect() {
    local name="$1" expected="$2" pattern="$3" status=0
    shift 3
    "$@" 2>"$work/err" || status=$?
    same "$name: exit status" "$expected" "$status"
    grep -v 'XDG_RUNTIME_DIR\|propagateSizeHints' "$work/err" >"$work/said" || true
    if grep -q -- "$pattern" "$work/said"; then
        pass "$name: standard error says '$pattern'"
    else
        fail "$name: standard error does not say '$pattern': $(head -c 300 "$work/said")"
    fi
}

expect "no display" 1 "DISPLAY nor WAYLAND_DISPLAY" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velmora"
same "no display: lines said" 1 "$(wc -l <"$work/said")"

display=":$((5000 + RANDOM % 1000))"
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((5000 + RANDOM % 1000))"; done
expect "a display that cannot be reached" 1 "\"$display\" (DISPLAY)" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$velmora"

printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
expect "no fonts" 0 'font "Liberation Sans" not found' \
    env FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen "$drive" /dev/null
same "no fonts: warnings naming the face" 1 "$(grep -c 'Liberation Sans' "$work/said")"

export QT_QPA_PLATFORM=offscreen
echo state >"$work/state.drive"
expect "velmora-drive, output full" 1 "No space left on device" \
    sh -c '"$0" "$1" >/dev/full' "$drive" "$work/state.drive"
expect "velmora-drive, output closed" 1 "cannot write standard output" \
    sh -c '"$0" "$1" >&-' "$drive" "$work/state.drive"
yes state | head -n 2000 >"$work/states.drive"
status=$( (trap '' PIPE; "$drive" "$work/states.drive" 2>"$work/err" | head -n 1 >/dev/null; \
    echo "${PIPESTATUS[0]}") )
same "velmora-drive, broken pipe with SIGPIPE ignored: exit status" 1 "$status"
check "velmora-drive, broken pipe: standard error says so" grep "Broken pipe" "$work/err"
printf 'screenshot %s/no/such/folder/shot.png\nstate\n' "$work" >"$work/shot.drive"
expect "velmora-drive, a failed screenshot" 1 "cannot write" \
    sh -c '"$0" "$1" >/dev/null' "$drive" "$work/shot.drive"
unset QT_QPA_PLATFORM

expect "velmora-eval --help, output full" 1 "No space left on device" \
    sh -c '"$0" --help >/dev/full' "$eval_tool"
expect "velmora-eval --help, output closed" 1 "Bad file descriptor" \
    sh -c '"$0" --help >&-' "$eval_tool"
expect "velmora-eval, output full" 1 "No space left on device" \
    sh -c '"$0" 1+1 >/dev/full' "$eval_tool"
for mode in default ignored; do
    status=$( (if [ "$mode" = ignored ]; then trap '' PIPE; fi
        yes 1+1 | timeout 30 "$eval_tool" 2>"$work/err" | head -n 1 >/dev/null
        echo "${PIPESTATUS[1]}") )
    case "$mode:$status" in
        default:141 | default:1 | ignored:1)
            pass "velmora-eval, endless input, reader gone, SIGPIPE $mode: exit status $status" ;;
        *) fail "velmora-eval, endless input, reader gone, SIGPIPE $mode: exit status $status" ;;
    esac
    if [ "$mode" = ignored ]; then
        check "velmora-eval, broken pipe: standard error says so" grep "Broken pipe" "$work/err"
    fi
done

finish "exit statuses"
