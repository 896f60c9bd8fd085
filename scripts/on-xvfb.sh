#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X display of its own, with Qt programs on the xcb platform and no
# desktop's theme, stops the display afterwards and passes on the command's exit status.
#
#   scripts/on-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: on-xvfb.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
. "$(dirname "$0")/lib/common.sh"
begin_work
start_xvfb || exit 1

use_plain_xcb
status=0
"$@" || status=$?
exit "$status"
