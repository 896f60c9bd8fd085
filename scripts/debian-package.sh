#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velmora's Debian source and binary packages on this machine with dpkg-buildpackage, in
# a copy of the work tree (its tracked and new files, no build tree), and leaves the .dsc, the
# source tarball, the .deb files, .buildinfo and .changes in OUTPUT-DIR. Options after it go to
# dpkg-buildpackage (for instance -Pnocheck); DEB_BUILD_OPTIONS is passed on as it is set.
#
#   scripts/debian-package.sh OUTPUT-DIR [DPKG-BUILDPACKAGE-OPTION...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: debian-package.sh OUTPUT-DIR [DPKG-BUILDPACKAGE-OPTION...]}
shift
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
mkdir -p "$out"
out=$(cd "$out" && pwd)
source=$out/velmora-$version
rm -rf "$source"
rm -f "$out"/velmora_"$version"[._]* "$out"/velmora-dbgsym_"$version"_*
mkdir -p "$source"

# The files of the checkout as they are now, new ones included and deleted ones left out; outside
# a checkout, everything but build trees.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files --cached --others --exclude-standard -z) |
        while IFS= read -r -d '' file; do
            [ -e "$root/$file" ] && printf '%s\0' "$file"
        done |
        tar -C "$root" --null --no-recursion -T - -cf - | tar -C "$source" -xf -
else
    tar -C "$root" --exclude='./build*' --exclude=./.git --exclude=./.cache -cf - . |
        tar -C "$source" -xf -
fi

status=0
(cd "$source" && dpkg-buildpackage -us -uc "$@") || status=$?
rm -rf "$source"
[ "$status" -eq 0 ] || { echo "dpkg-buildpackage failed with status $status" >&2; exit "$status"; }
ls -l "$out"/velmora*_"$version"*
