#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian checks the source package and the binary packages that dpkg-buildpackage made, as a
# distribution would: any error or warning fails; the informational tags that remain are listed.
set -uo pipefail

packages=${1:?usage: lintian_test.sh PACKAGE-DIR}
. "$(dirname "$0")/common.sh"
require_tools lintian

begin_work

changes=$(find "$packages" -maxdepth 1 -name 'velmora_*.changes' | head -n 1)
check "dpkg-buildpackage left a .changes file" test -n "$changes"
[ -n "$changes" ] || finish
# The upload names the source package and the binary ones: lintian checks each of them.
for kind in dsc deb; do
    check "the upload holds a .$kind file" grep -Eq "^ [0-9a-f]{32} .* velmora_[^ ]*\.$kind$" "$changes"
done

# Informational and pedantic tags are shown too, so that the list of what remains is complete.
lintian --display-info --pedantic "$changes" >"$work/lintian.log" 2>"$work/lintian.err"
echo "lintian $(lintian --print-version) on $(basename "$changes") and the files it names:"
sed 's/^/    /' "$work/lintian.log"
same "lintian ran" "" "$(grep -v 'running with root privileges' "$work/lintian.err")"

# AppStream 1.0 (Debian 13) warns that the catalogue entry names no homepage URL, and the
# project has no web address: lintian's warning that appstreamcli failed is accepted when that
# is appstreamcli's only finding on the package's files, and is a failure otherwise.
appstream_tag='W: velmora: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
if grep -qxF "$appstream_tag" "$work/lintian.log"; then
    deb=$(find "$packages" -maxdepth 1 -name 'velmora_*.deb' | head -n 1)
    dpkg-deb --extract "$deb" "$work/extracted"
    # validate-tree indents its findings under the file's name.
    findings=$(appstreamcli validate-tree --no-net "$work/extracted" 2>&1 | grep -E '^[[:space:]]*[EW]: ')
    same "appstreamcli's findings behind lintian's warning: the missing homepage alone" \
        "url-homepage-missing" "$(sed 's/^[[:space:]]*[EW]: [^ ]*: //' <<<"$findings")"
    grep -vxF "$appstream_tag" "$work/lintian.log" >"$work/lintian.rest"
    mv "$work/lintian.rest" "$work/lintian.log"
fi
for kind in source binary; do
    if [ $kind == source ]; then pattern=' velmora source: '; else pattern=' velmora: '; fi
    same "lintian's errors ($kind)" "" "$(grep '^E: ' "$work/lintian.log" | grep -F "$pattern")"
    same "lintian's warnings ($kind)" "" "$(grep '^W: ' "$work/lintian.log" | grep -F "$pattern")"
done
same "lintian's errors and warnings on any file of the upload" "" \
    "$(grep -E '^[EW]: ' "$work/lintian.log")"
echo "informational and pedantic tags that remain: $(grep -c '^[IP]: ' "$work/lintian.log")"
finish
