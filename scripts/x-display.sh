# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a virtual X display of their own.
#
#   start_x_server WORK-FOLDER PROGRAM [ARGUMENT...]
#
# starts "PROGRAM :N ARGUMENT..." on the first free display number N from 20 up (the low numbers
# belong to desktop sessions, and on some machines :0 leads elsewhere), waits until it accepts
# clients, exports DISPLAY and leaves the server's process id in x_server_pid. A number that
# another test takes at the same moment is passed over. Its log is WORK-FOLDER/x.log.
start_x_server() {
    local work=$1 n
    shift
    for n in $(seq 20 199); do
        if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
        "$1" ":$n" "${@:2}" >"$work/x.log" 2>&1 &
        x_server_pid=$!
        for _ in $(seq 200); do
            kill -0 "$x_server_pid" 2>/dev/null || break
            # Ours once it accepts clients and its lock file names it: a server that lost the
            # number to another test started at the same moment ends, and the lock names the other.
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" == "$x_server_pid" ]; then
                    export DISPLAY=":$n"
                    return 0
                fi
                break
            fi
            sleep 0.05
        done
        kill "$x_server_pid" 2>/dev/null || true
        wait "$x_server_pid" 2>/dev/null || true
    done
    echo "$1 did not start" >&2
    cat "$work/x.log" >&2
    return 1
}

#   start_xvfb WORK-FOLDER
#
# starts Xvfb that way, with a 1024 x 768 screen, serving on when its last client leaves (so a
# program started just then still connects), and leaves its process id in xvfb_pid.
start_xvfb() {
    start_x_server "$1" Xvfb -noreset -screen 0 1024x768x24 -nolisten tcp || return 1
    xvfb_pid=$x_server_pid
}

#   wait_until_painted X Y
#
# waits, 10 s at the most, until the screen of DISPLAY shows the window's light face at the
# point (X, Y): a compositor lists a window before its first frame is on the screen, and a click
# or a key sent before then goes elsewhere.
wait_until_painted() {
    local pixel=""
    for _ in $(seq 100); do
        pixel=$(import -window root -crop "1x1+$1+$2" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)
        case $pixel in
        "#"[C-Fc-f]?[C-Fc-f]?[C-Fc-f]?) return 0 ;;
        esac
        sleep 0.1
    done
    echo "the window at $1,$2 was not painted (the screen shows ${pixel:-nothing} there)" >&2
    return 1
}
