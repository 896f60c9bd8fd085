# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a virtual X display of their own.
#
#   start_xvfb WORK-FOLDER
#
# starts Xvfb on a free display number (Xvfb picks it and writes it once it accepts clients; it
# keeps serving when its last client leaves, so a program started just then still connects),
# waits for it, exports DISPLAY and leaves the server's process id in xvfb_pid. Its log is
# WORK-FOLDER/xvfb.log.
start_xvfb() {
    local work=$1
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$work/display")"
}
