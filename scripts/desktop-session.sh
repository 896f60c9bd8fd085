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
. "$(dirname "$0")/lib/common.sh"
begin_work
start_xvfb || exit 1
start_session_bus || exit 1

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
"$@" || status=$?
exit "$status"
