# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts of the tests, benchmarks and tools: counted checks, a work folder and
# the processes a script starts (stopped by their process ids when it ends), a virtual X display
# of its own, a private D-Bus session with the accessibility bus, weston, the calculator's window
# on the screen and the places of its controls as the program itself gives them.

# --- Checks: each prints "ok: WHAT" or "FAILED: WHAT ..."; finish prints the count and ends the
# script, with status 1 when a check failed or none was made. The library sets no shell options:
# a script that sources it keeps its own.
passes=0
failures=0
pass() { echo "ok: $1"; passes=$((passes + 1)); }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
same() { # WHAT EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then pass "$1"; else fail "$1: expected '$2', got '$3'"; fi
}
check() { # WHAT COMMAND...: passes when the command succeeds; its output is shown when it fails
    local what=$1 output
    shift
    if output=$("$@" 2>&1); then pass "$what"; else fail "$what"; printf '%s\n' "$output"; fi
}
finish() { # [LABEL]
    echo "${1:+$1: }$passes passed, $failures failed"
    [ "$failures" -eq 0 ] && [ "$passes" -gt 0 ]
    exit
}

# --- The work folder and the processes started.
#
#   begin_work [FOLDER]
#
# makes a temporary folder $work (or takes FOLDER, which is kept) and sets the traps that, when
# the script ends, is interrupted or terminated, stop every process handed to `started`, in
# reverse order of starting, and remove the folder it made.
started_pids=()
work=""
made_work=""
begin_work() {
    if [ -n "${1:-}" ]; then
        work=$1
    else
        work=$(mktemp -d)
        made_work=$work
    fi
    trap stop_started EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}
started() { started_pids+=("$@"); } # PID...: stopped when the script ends
# Whether the process is still this script's child: the id of one that has ended may since
# belong to another program, which is left alone.
ours() { # PID
    local stat parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    read -r _ parent _ <<<"$stat"
    [ "$parent" == "$$" ]
}
stop_started() {
    local i pid
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        ! ours "${started_pids[i]}" || kill "${started_pids[i]}" 2>/dev/null || true
    done
    # Each waited for, 5 s at the most, then killed: the next process of the same kind (a bus,
    # a screen reader) may start only once this one has gone.
    for pid in "${started_pids[@]}"; do
        for _ in $(seq 100); do ours "$pid" && kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        ! ours "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
    started_pids=()
    [ -z "$made_work" ] || rm -rf "$made_work"
}

# What a test needs is installed by `make test`: without it the test checks nothing and fails.
require_tools() { # TOOL...
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed"; exit 1; }
    done
}

# Waits, 10 s at the most, until the file exists and is not empty.
wait_for_file() { # FILE WHAT
    for _ in $(seq 200); do [ -s "$1" ] && return 0; sleep 0.05; done
    echo "$2 did not start" >&2
    return 1
}

# --- A virtual X display.
#
#   start_x_server PROGRAM [ARGUMENT...]
#
# starts "PROGRAM :N ARGUMENT..." on the first free display number N from 20 up (the low numbers
# belong to desktop sessions, and on some machines :0 leads elsewhere), waits until it accepts
# clients, exports DISPLAY, hands the server to `started` and leaves its process id in
# x_server_pid. A number that another test takes at the same moment is passed over. Its log is
# $work/x.log.
start_x_server() {
    local n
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
                    started "$x_server_pid"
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

#   start_xvfb
#
# starts Xvfb that way, with a 1024 x 768 screen, serving on when its last client leaves (so a
# program started just then still connects), and leaves its process id in xvfb_pid.
start_xvfb() {
    start_x_server Xvfb -noreset -screen 0 1024x768x24 -nolisten tcp || return 1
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

# Qt programs on the plain xcb platform of DISPLAY, with no desktop's theme or style.
use_plain_xcb() {
    export QT_QPA_PLATFORM=xcb
    unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE WAYLAND_DISPLAY
}

# --- A private desktop session: home, configuration and runtime folders under $work, a D-Bus
# session bus and the accessibility bus on it, both handed to `started` (the accessibility bus
# after the session bus, so that it is stopped first).
start_session_bus() {
    local launcher=""
    mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
    chmod 0700 "$work/runtime"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
    unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME SESSION_MANAGER

    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
    started $!
    wait_for_file "$work/bus" "The D-Bus session bus" || { cat "$work/dbus.log" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS

    # The accessibility bus, started here rather than on demand so that it is stopped with the rest.
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && launcher=$candidate && break
    done
    [ -n "$launcher" ] || { echo "at-spi-bus-launcher not found (at-spi2-core)" >&2; return 1; }
    "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
    started $!
    for _ in $(seq 200); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "the accessibility bus did not start" >&2
    return 1
}

# --- weston on its X11 backend, in a window of DISPLAY.
#
#   start_weston SOCKET WIDTH HEIGHT INI
#
# writes INI as weston's configuration, starts weston with its Wayland socket SOCKET in
# $XDG_RUNTIME_DIR (made under $work when unset) and waits for the socket. --debug lets
# weston-debug read the scene graph. Its process id is handed to `started`; its log is
# $work/weston.log.
start_weston() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        export XDG_RUNTIME_DIR="$work/runtime"
        mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
    fi
    printf '%b' "$4" >"$work/weston.ini"
    # Weston's X11 backend follows the X pointer by its motion from where it last saw it enter
    # its window, (0,0) at first: with the pointer inside the window from the start (the
    # server's pointer starts at the middle of its screen), the first click would land elsewhere
    # than aimed. The pointer waits outside the window, at the bottom right of the screen, and
    # enters it with the first move.
    xdotool mousemove 1023 767
    weston --debug --backend=x11-backend.so --socket="$1" --width="$2" --height="$3" \
        --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
    started $!
    for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/$1" ] && return 0; sleep 0.05; done
    echo "weston did not start"
    cat "$work/weston.log"
    return 1
}

# --- The calculator's window.
#
#   find_window [PID]
#
# prints the X window id of the first visible window titled Velmora on DISPLAY once there is
# one, waiting 10 s at the most, or sooner when the process PID has ended; prints nothing and
# fails when there is none.
find_window() {
    local window=""
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        [ -z "${1:-}" ] || kill -0 "$1" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

#   open_window PROGRAM LOG
#
# starts the calculator PROGRAM on DISPLAY with its output in LOG, hands it to `started` and
# waits for its window; sets velmora_pid, window, WIDTH and HEIGHT (the window's size), and
# window_left and window_top (its client area's place on the screen, which click_control uses).
# When no window comes, says so with the program's log on standard error and fails.
open_window() {
    "$1" >"$2" 2>&1 &
    velmora_pid=$!
    started "$velmora_pid"
    if ! window=$(find_window "$velmora_pid"); then
        echo "no window titled Velmora was mapped; the program's output:" >&2
        cat "$2" >&2
        return 1
    fi
    # A moment for the window to settle at its place and size.
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    window_left=$X window_top=$Y
}

#   wait_for_end PID
#
# waits, 5 s at the most, for the process to end, and sets end_status to "running" or to its
# exit status. It runs in the shell that started the process, not in a command substitution:
# there the shell that started it may reap it first, and the subshell's wait then reads -1.
end_status=""
wait_for_end() {
    end_status=0
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$1" 2>/dev/null; then
        end_status=running
    else
        wait "$1" || end_status=$?
    fi
}

# --- The places of the controls, as the program gives them (velmora-drive's `layout`).
#
#   read_layout DRIVE
#
# fills control_box[NAME] with "LEFT TOP WIDTH HEIGHT" in the client area, control_names with
# the names in the window's order, button_names with the buttons' names in that order, and
# client_width and client_height.
declare -A control_box=()
control_names=()
button_names=()
read_layout() {
    local json name kind left top width height
    json=$(printf 'layout\n' | env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        LC_ALL=C "$1" 2>/dev/null) || { echo "the driver's layout failed: $1" >&2; return 1; }
    client_width=$(grep -o '"clientWidth": [0-9]*' <<<"$json" | grep -o '[0-9]*$')
    client_height=$(grep -o '"clientHeight": [0-9]*' <<<"$json" | grep -o '[0-9]*$')
    # One control an object, its fields flat: name, kind, ..., left, top, width, height.
    while read -r name kind left top width height; do
        control_box[$name]="$left $top $width $height"
        control_names+=("$name")
        [ "$kind" != button ] || button_names+=("$name")
    done < <(awk '{
        n = split($0, parts, /\{"name": "/)
        for (i = 2; i <= n; ++i) {
            name = substr(parts[i], 1, index(parts[i], "\"") - 1)
            match(parts[i], /"kind": "[a-z]*"/); kind = substr(parts[i], RSTART + 9, RLENGTH - 10)
            line = name " " kind
            split("left top width height", fields, " ")
            for (f = 1; f <= 4; ++f) {
                match(parts[i], "\"" fields[f] "\": -?[0-9]+")
                line = line " " substr(parts[i], RSTART + length(fields[f]) + 4, RLENGTH - length(fields[f]) - 4)
            }
            print line
        }
    }' <<<"$json")
    [ "${#control_names[@]}" -gt 0 ] || { echo "the driver's layout names no control" >&2; return 1; }
}

#   control_centre NAME
#
# prints "X Y", the centre of the control in the client area.
control_centre() {
    local left top width height
    [ -n "${control_box[$1]:-}" ] || { echo "no control named $1 in the layout" >&2; return 1; }
    read -r left top width height <<<"${control_box[$1]}"
    echo "$((left + width / 2)) $((top + height / 2))"
}

#   control_inside NAME LEFT TOP RIGHT BOTTOM
#
# prints "X Y WIDTH HEIGHT", the control's box with the given margins taken off its sides.
control_inside() {
    local left top width height
    read -r left top width height <<<"${control_box[$1]}"
    echo "$((left + $2)) $((top + $3)) $((width - $2 - $4)) $((height - $3 - $5))"
}

#   click_control NAME
#
# clicks the middle of the control, with the client area at (window_left, window_top) on the
# screen.
click_control() {
    local centre x y
    centre=$(control_centre "$1") || return 1
    read -r x y <<<"$centre"
    xdotool mousemove $((window_left + x)) $((window_top + y)) click 1
    sleep 0.05
}
