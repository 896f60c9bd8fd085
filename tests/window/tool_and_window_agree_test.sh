#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-eval and the window show the same result line: with the decimal separator of every
# locale name this system knows, and for input text outside ASCII, which both hold single-byte.
set -euo pipefail

eval_tool="$1"
drive_tool="$2"
locales_dir=/usr/share/i18n/locales

names=(C POSIX C.UTF-8 en_US.UTF-8 uk_UA.UTF-8 de_DE de_CH br_FR fa_IR ar_SA ps_AF)
if [ -d "$locales_dir" ]; then
    while IFS= read -r name; do
        names+=("$name")
    done < <(find "$locales_dir" -maxdepth 1 -type f -printf '%f\n' \
        | grep -E '^[a-z]{2,3}(_[A-Z]{2})?(@[a-z]+)?$' | sort)
fi

window_result() {
    local locale="$1" text="$2"
    printf 'set %s\nkey Enter\nstate\n' "$text" | LC_ALL="$locale" QT_QPA_PLATFORM=offscreen \
        "$drive_tool" 2>/dev/null | sed -n 's/.*"result": "\([^"]*\)".*/\1/p'
}

# One locale name: the tool's and the window's result of 1/4.
check_locale() {
    local locale="$1"
    local tool window
    tool=$(LC_ALL="$locale" "$eval_tool" 1/4)
    window=$(window_result "$locale" 1/4)
    if [ -z "$tool" ] || [ "$tool" != "$window" ]; then
        echo "FAIL: $locale: velmora-eval '$tool', window '$window'"
        return 1
    fi
}
export -f check_locale window_result
export eval_tool drive_tool

failures=0
printf '%s\n' "${names[@]}" | xargs -P 4 -I{} bash -c 'check_locale "$1"' _ {} || failures=1

# Text the input line holds single-byte: Cyrillic letters are characters of its code page, a
# character outside it reads as "?"; neither is part of the language.
for text in '(2б*3' '2+3Ж' 'sin(0)€' '2☺3'; do
    tool=$(LC_ALL=C "$eval_tool" "$text")
    window=$(window_result C "$text")
    if [ "$tool" != "$window" ]; then
        echo "FAIL: «$text»: velmora-eval '$tool', window '$window'"
        failures=1
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "velmora-eval and the window agree for ${#names[@]} locale names"
