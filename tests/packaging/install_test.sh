#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Velmora into a temporary prefix and checks what lands there: the file set, the desktop
# entry and catalogue entry by their validators, the icon, the manual pages and the programs.
set -uo pipefail

cmake=${1:?usage: install_test.sh CMAKE BUILD-DIR RENDER-ICON}
build=${2:?}
render_icon=${3:?}
. "$(dirname "$0")/common.sh"

begin_work
prefix=$work/prefix

check "cmake --install into a temporary prefix" "$cmake" --install "$build" --prefix "$prefix"

expected=$(printf '%s\n' "${installed_files[@]}" | LC_ALL=C sort)
same "the installed files, and no test driver" "$expected" "$(tree_files "$prefix")"

for program in velmora velmora-eval; do
    check "$program is executable" test -x "$prefix/bin/$program"
    missing=$(ldd "$prefix/bin/$program" 2>&1 | grep 'not found' || true)
    same "$program finds every shared library" "" "$missing"
done
same "the installed velmora-eval evaluates" "14" "$(LC_ALL=C "$prefix/bin/velmora-eval" '2+3*4')"

desktop=$prefix/share/applications/$app_id.desktop
check "desktop-file-validate" desktop-file-validate "$desktop"
echo "desktop-file-validate: $(desktop-file-validate "$desktop" 2>&1 || true)"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
check "the desktop entry starts an installed program" test -x "$prefix/bin/${exec_line%% *}"
same "the desktop entry names the installed icon" "$app_id" "$(sed -n 's/^Icon=//p' "$desktop")"

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
# Every AppStream from 0.16 (Debian 12) on must accept the entry. The project has no web address,
# and AppStream 1.0 warns of a missing homepage URL: that one warning is accepted, any other
# error or warning fails.
appstream_check() {
    local what=$1 output status=0 others accepted
    shift
    output=$(appstreamcli "$@" 2>&1) || status=$?
    # validate-tree indents its findings under the file's name.
    accepted=$(grep -Ec '^[[:space:]]*W: [^ ]+: url-homepage-missing$' <<<"$output")
    others=$(grep -E '^[[:space:]]*[EW]: ' <<<"$output" | grep -Ev '^[[:space:]]*W: [^ ]+: url-homepage-missing$')
    if [ -z "$others" ] && { [ "$status" -eq 0 ] || [ "$accepted" -eq 1 ]; }; then
        pass "$what"
    else
        fail "$what: exit status $status"
        printf '%s\n' "$output"
    fi
}
echo "appstreamcli $(appstreamcli --version 2>&1 | sed 's/^AppStream version: //') validate:"
appstreamcli validate --no-net --explain "$metainfo" 2>&1 | sed 's/^/    /'
appstream_check "appstreamcli validate: no error or warning but the missing homepage" \
    validate --no-net "$metainfo"
appstream_check "appstreamcli validate-tree: no error or warning but the missing homepage" \
    validate-tree --no-net "$prefix"
same "the catalogue entry launches the desktop entry" "$app_id.desktop" \
    "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")"

png=$prefix/share/icons/hicolor/48x48/apps/$app_id.png
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
same "the PNG icon is 48 x 48" "48x48" "$(png_size "$png")"
# The hand-written SVG must show the window's own icon, at its size and larger.
for size in 48 192; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/svg-$size.png"
    check "the SVG icon at $size px is the window's icon" \
        "$render_icon" --compare "$work/svg-$size.png"
done

for manual in man1/velmora man1/velmora-eval uk/man1/velmora; do
    page=${manual##*/}
    file=$prefix/share/man/$manual.1.gz
    export LC_ALL=C.UTF-8 MANWIDTH=200
    warnings=$(man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    same "man $manual formats without warnings" "" "$warnings"
    name_line=$(man -E UTF-8 -l "$file" 2>/dev/null | grep -m1 "^ *$page - ")
    check "man $manual names the program" test -n "$name_line"
done

finish
