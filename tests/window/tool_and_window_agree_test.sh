#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-eval and the window show the same result line: with the decimal separator of every
# locale name this system knows, and for input text outside ASCII, which both hold single-byte.
set -euo pipefail

eval_tool="$1"
drive_tool="$2"
locales_dir=/usr/share/i18n/locales
. "$(dirname "$0")/../../scripts/lib/common.sh"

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

# One locale name: "LOCALE|TOOL|WINDOW", the tool's and the window's result of 1/4; the
# locale names are run four at a time and checked here, one by one.
results_for_locale() {
    printf '%s|%s|%s\n' "$1" "$(LC_ALL="$1" "$eval_tool" 1/4)" "$(window_result "$1" 1/4)"
}
export -f results_for_locale window_result
export eval_tool drive_tool

checked=0
while IFS='|' read -r locale tool window; do
    checked=$((checked + 1))
    if [ -z "$tool" ]; then
        fail "$locale: velmora-eval gives nothing, the window '$window'"
    else
        same "$locale: the window's result of 1/4 is velmora-eval's" "$tool" "$window"
    fi
done < <(printf '%s\n' "${names[@]}" | xargs -P 4 -I{} bash -c 'results_for_locale "$1"' _ {})
same "every locale name's results came back" "${#names[@]}" "$checked"

# Text the input line holds single-byte: Cyrillic letters are characters of its code page, a
# character outside it reads as "?"; neither is part of the language.
for text in '(2б*3' '2+3Ж' 'sin(0)€' '2☺3'; do
    same "«$text»: the window's result is velmora-eval's" "$(LC_ALL=C "$eval_tool" "$text")" \
        "$(window_result C "$text")"
done

finish "velmora-eval and the window, ${#names[@]} locale names"
