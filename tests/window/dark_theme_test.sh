#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under dark desktop themes the window must look exactly as under the default theme: the real
# driver on a virtual X display takes a screenshot after "1", "+", "2", "=" under the GTK platform
# theme with dark Adwaita (and the dark Adwaita style where it is installed), compares it pixel
# by pixel with the default theme's, and measures the contrast of the input line's text and of
# the keypad's captions.
set -uo pipefail

drive=${1:?usage: dark_theme_test.sh VELMORA-DRIVE THEME-PROBE}
probe=${2:?}
. "$(dirname "$0")/../../scripts/lib/common.sh"
require_tools Xvfb xdpyinfo
begin_work
read_layout "$drive" || exit 1
start_xvfb || exit 1
use_plain_xcb
export LC_ALL=C
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset GTK_THEME
# GTK's own accessibility bridge stays out: the window is accessible through Qt's, and GTK's,
# loaded with the GTK platform theme, wants a session bus that this display has not got (without
# one it leaks two strings at exit, which fails the sanitized run).
export NO_AT_BRIDGE=1

shot() { # FILE [ENV...] [-- ARGS...]: the driver's screenshot after 1 + 2 =
    local file=$1
    shift
    printf 'click one\nclick plus\nclick two\nclick Enter\nscreenshot %s\n' "$file" |
        env "$@" "$drive" >"$work/drive.log" 2>&1
}

# The boxes measured, in the window's client area: the inside of the input line's frame, and
# the face of one key of each caption colour inside its border.
boxes=(
    "input line text:$(control_inside Edit1 3 3 3 3)"
    "purple caption Clear1:$(control_inside clear1 2 2 2 2)"
    "navy caption Bin:$(control_inside bin 2 2 2 2)"
    "red caption 1:$(control_inside one 2 2 2 2)"
    "green caption sin:$(control_inside sin1 2 2 2 2)"
    "black caption +:$(control_inside plus 2 2 2 2)"
)
measure() { # LABEL FILE
    local row box what figures ink background contrast
    for row in "${boxes[@]}"; do
        what=${row%%:*}
        box=${row#*:}
        # shellcheck disable=SC2086
        figures=$("$probe" --ink "$2" $box) || { fail "$1: cannot read $what from $2"; continue; }
        read -r ink background contrast <<<"$figures"
        echo "    $1, $what: $ink on $background, contrast $contrast : 1"
        if [ "$what" == "input line text" ]; then
            if awk -v c="$contrast" 'BEGIN { exit !(c >= 7) }'; then
                pass "$1: the input line's text has a contrast of at least 7 : 1"
            else
                fail "$1: the input line's text has a contrast of $contrast : 1"
            fi
        fi
    done
}

shot "$work/default.png" || { echo "the driver failed:"; cat "$work/drive.log"; exit 1; }
echo "default theme (palette: $("$probe" --palette 2>/dev/null)):"
measure "default theme" "$work/default.png"

compare_theme() { # LABEL ENV...
    local label=$1 differing
    shift
    if ! shot "$work/theme.png" "$@"; then
        fail "$label: the driver failed"
        cat "$work/drive.log"
        return
    fi
    echo "$label:"
    measure "$label" "$work/theme.png"
    differing=$("$probe" --differing "$work/default.png" "$work/theme.png")
    if [ "$differing" == "0" ]; then
        pass "$label: the screenshot is the default theme's, pixel for pixel"
    else
        fail "$label: $differing pixels differ from the default theme's screenshot"
    fi
}

# The GTK theme must really be dark here, or the comparison would show nothing.
gtk=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
if ! gtk_palette=$(env "${gtk[@]}" "$probe" --palette 2>"$work/probe.err"); then
    cat "$work/probe.err"
    fail "the theme probe failed under the GTK platform theme"
    finish
fi
echo "GTK platform theme with Adwaita:dark gives the application: $gtk_palette"
if [[ "$gtk_palette" == *"base #ffffff"* || -z "$gtk_palette" ]]; then
    cat "$work/probe.err"
    fail "the GTK platform theme gives no dark palette (is qt6-gtk-platformtheme installed?)"
    finish
fi
compare_theme "GTK theme Adwaita:dark" "${gtk[@]}"

if env QT_STYLE_OVERRIDE=Adwaita-Dark "$probe" --palette 2>&1 | grep -q 'not found'; then
    echo "the Adwaita-Dark style (adwaita-qt6) is not installed: left out"
else
    compare_theme "style Adwaita-Dark" QT_STYLE_OVERRIDE=Adwaita-Dark
fi

finish
