#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs Velmora as a Debian package with CPack and checks it: its control fields, its contents,
# that its dependencies cover every shared library the programs need, and that it installs into
# and leaves a throwaway root cleanly.
set -uo pipefail

cpack=${1:?usage: deb_test.sh CPACK BUILD-DIR VERSION}
build=${2:?}
version=${3:?}
. "$(dirname "$0")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check "cpack builds the Debian package" \
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out"
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
arch=$(dpkg --print-architecture)
same "the package file's name" "velmora_${version}_$arch.deb" "$(basename "${deb:-none}")"
[ -n "$deb" ] || { finish; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
echo "dpkg-deb --info:"
dpkg-deb --info "$deb" | sed 's/^/    /'
same "Package" "velmora" "$(field Package)"
same "Version" "$version" "$(field Version)"
same "Architecture" "$arch" "$(field Architecture)"
same "Section" "math" "$(field Section)"
check "Maintainer is a name and an address" \
    grep -Eq '^[^<>]+ <[^<>@ ]+@[^<> ]+>$' <<<"$(field Maintainer)"
check "Description has a summary and a long text" \
    test "$(dpkg-deb --field "$deb" Description | wc -l)" -gt 2

depends=$(field Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6; do
    check "Depends on $needed of Debian 12" \
        grep -Eq "(^|, )$needed \(>= 6\.4\.2\)(,|$)" <<<"$depends"
done
# The X11 platform plugin is libqt6gui6's; the Wayland one comes with qt6-wayland.
check "Depends on qt6-wayland of Debian 12" \
    grep -Eq "(^|, )qt6-wayland \(>= 6\.4\.2\)(,|$)" <<<"$depends"
for needed in fonts-liberation2 fonts-dejavu-core; do
    check "Depends on $needed" grep -Eq "(^|, )$needed(,| |$)" <<<"$depends"
done

# The package's files: the installation's, under /usr, owned by root, with plain modes.
dpkg-deb --contents "$deb" >"$work/contents"
echo "dpkg-deb --contents:"
sed 's/^/    /' "$work/contents"
expected=$(printf 'usr/%s\n' "${installed_files[@]}" | LC_ALL=C sort)
actual=$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | LC_ALL=C sort)
same "the package's files" "$expected" "$actual"
same "every entry belongs to root" "" "$(awk '$2 != "root/root"' "$work/contents")"
modes=$(awk '$1 !~ /^d/ { print $1, $6 }' "$work/contents" |
    awk '($2 ~ /\/bin\// && $1 != "-rwxr-xr-x") || ($2 !~ /\/bin\// && $1 != "-rw-r--r--")')
same "programs 0755, other files 0644" "" "$modes"
same "directories 0755" "" "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$work/contents")"

# Each shared library the programs load must come from a package that Depends names.
dpkg-deb --extract "$deb" "$work/extracted"
dependency_names=" $(sed 's/ *([^)]*)//g; s/,/ /g' <<<"$depends") "
# The package holding a file; with /usr merged, dpkg may know it with or without /usr.
package_of() {
    local candidate owner
    for candidate in "$1" "${1#/usr}" "/usr$1"; do
        owner=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$owner" ] && { echo "$owner"; return; }
    done
}
for program in velmora velmora-eval; do
    binary=$work/extracted/usr/bin/$program
    resolved=$(ldd "$binary")
    for library in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(awk -v name="$library" '$1 == name && $2 == "=>" { print $3 }' <<<"$resolved")
        owner=$(package_of "$path")
        if [ -z "$owner" ]; then
            fail "$program: no Debian package holds $library (${path:-not found})"
        elif [[ "$dependency_names" != *" $owner "* ]]; then
            fail "$program needs $library from $owner, which Depends does not name"
        else
            pass "$program: $library comes from $owner, a dependency"
        fi
    done
done
doc=$work/extracted/usr/share/doc/velmora
check "the copyright file is machine-readable and names the licence" \
    grep -q '^License: GPL-3+$' "$doc/copyright"
check "the copyright file's format line" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright"
same "the change log's latest entry is the package's version" "velmora ($version)" \
    "$(gzip -dc "$doc/changelog.gz" | head -n 1 | cut -d' ' -f1-2)"
metainfo=$work/extracted/usr/share/metainfo/$app_id.metainfo.xml
check "the metainfo's latest release is the package's version" \
    grep -q "<release version=\"$version\"" "$metainfo"

# A throwaway root with an empty package database: installing and removing the package there
# shows that it unpacks and leaves nothing behind. Its dependencies are not in that root.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_root=(dpkg --root="$root" --log="$root/var/log/dpkg.log" --force-not-root --force-depends
    --force-script-chrootless)
check "dpkg installs it into a throwaway root" "${dpkg_root[@]}" --install "$deb"
same "the throwaway root's package status" "install ok installed" \
    "$(dpkg-query --root="$root" -W -f='${Status}' velmora 2>&1)"
same "the throwaway root holds the package's files" "$expected" \
    "$(tree_files "$root" | grep -v '^var/' || true)"
check "dpkg removes it from the throwaway root" "${dpkg_root[@]}" --purge velmora
same "removing leaves no file behind" "" "$(tree_files "$root" | grep -v '^var/' || true)"

# On this system itself the dependencies must be met, as a real installation would need.
if [ "$(id -u)" -eq 0 ]; then
    check "dpkg --dry-run --install on this system" dpkg --dry-run --log=/dev/null --install "$deb"
else
    echo "not root: dpkg --dry-run --install is left out"
fi

finish
