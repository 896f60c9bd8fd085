#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a velmora-drive script of ACTIONS random user actions to standard output: clicks on
# every keypad button, key chords, new lines, caret moves, selections, focus changes and
# separator changes, with a `state` line every STATE_EVERY actions and at the end. The same
# SEED gives the same script on every machine (the generator is its own, not awk's rand()).
# Esc, which closes the window, is left out. The buttons are those of the driver's layout, in
# the window's order: the driver is build/bin/velmora-drive unless VELMORA_DRIVE names one.
set -euo pipefail

actions=${1:?usage: random-actions.sh ACTIONS [SEED] [STATE_EVERY]}
seed=${2:-1}
every=${3:-1000}
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/common.sh"
read_layout "${VELMORA_DRIVE:-$root/build/bin/velmora-drive}" || exit 1

awk -v actions="$actions" -v seed="$seed" -v every="$every" -v buttonList="${button_names[*]}" '
function next_random(n) {
    # Park and Miller: exact in the double arithmetic of every awk.
    state = (state * 16807) % 2147483647
    return state % n
}
function pick(list, count) { return list[next_random(count) + 1] }
function expression(   length_, text, i) {
    length_ = next_random(24)
    text = ""
    for (i = 0; i < length_; i++)
        text = text pick(pieces, pieceCount)
    return text
}
BEGIN {
    state = (seed % 2147483646) + 1
    buttonCount = split(buttonList, buttons, " ")
    keyCount = split("0 1 2 3 4 5 6 7 8 9 A B C D E F G H I J K L M N O P Q R S T U V W " \
        "X Y Z Num0 Num1 Num2 Num3 Num4 Num5 Num6 Num7 Num8 Num9 NumMultiply NumAdd " \
        "NumSubtract NumDecimal NumDivide Minus Equal Period Comma Slash Enter Backspace " \
        "Delete Tab Left Right Up Down Home End Space", keys, " ")
    modifierCount = split("|||Shift+|Shift+|Ctrl+|Ctrl+Shift+|Alt+", modifiers, "|")
    pieceCount = split("0 1 2 3 4 5 6 7 8 9 . + - * / ^ ( ) $ % A F sin( cos( ln( pi exp " \
        "sqrt( arcsec( 1/( ^2 x", pieces, " ")

    for (i = 1; i <= actions; i++) {
        r = next_random(100)
        if (r < 50) {
            print "click " pick(buttons, buttonCount)
        } else if (r < 80) {
            print "key " pick(modifiers, modifierCount) pick(keys, keyCount)
        } else if (r < 85) {
            print "set " expression()
        } else if (r < 91) {
            print "caret " next_random(40)
        } else if (r < 97) {
            print "select " next_random(40) " " next_random(40)
        } else if (r < 99) {
            print "focus " (next_random(4) == 0 ? "Edit2" : "Edit1")
        } else {
            print "separator " (next_random(2) == 0 ? "," : ".")
        }
        if (i % every == 0)
            print "state"
    }
    print "state"
}'
