#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs Velmora as a Debian package and has lintian check it as a distribution would: any error
# or warning fails; the informational tags that remain are listed.
set -uo pipefail

cpack=${1:?usage: lintian_test.sh CPACK BUILD-DIR}
build=${2:?}
. "$(dirname "$0")/common.sh"
command -v lintian >/dev/null || { echo "SKIP: lintian is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check "cpack builds the Debian package" \
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out"
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { fail "no package was made"; finish; exit 1; }

# Informational and pedantic tags are shown too, so that the list of what remains is complete.
lintian --display-info --pedantic "$deb" >"$work/lintian.log" 2>"$work/lintian.err"
echo "lintian $(lintian --print-version) on $(basename "$deb"):"
sed 's/^/    /' "$work/lintian.log"
same "lintian's errors" "" "$(grep '^E: ' "$work/lintian.log" | grep -v '^N: ')"
same "lintian's warnings" "" "$(grep '^W: ' "$work/lintian.log")"
echo "informational tags that remain: $(grep -c '^[IP]: ' "$work/lintian.log")"
finish
