#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages that dpkg-buildpackage made from debian/: the source package's control
# fields, the binary package's fields and contents, that its Depends (from dpkg-shlibdeps) cover
# every shared library the programs need, by the library's package or a name it provides, and
# that it installs into and leaves a throwaway root cleanly.
set -uo pipefail

packages=${1:?usage: deb_test.sh PACKAGE-DIR VERSION}
version=${2:?}
. "$(dirname "$0")/common.sh"

begin_work

arch=$(dpkg --print-architecture)
dsc=$packages/velmora_$version.dsc
deb=$packages/velmora_${version}_$arch.deb
check "the source package velmora_$version.dsc was made" test -f "$dsc"
check "the binary package velmora_${version}_$arch.deb was made" test -f "$deb"
[ -f "$dsc" ] && [ -f "$deb" ] || finish

# The source package: what a builder of a distribution reads first.
source_field() { sed -n "s/^$1: //p" "$dsc"; }
same "Source" "velmora" "$(source_field Source)"
same "the source format" "3.0 (native)" "$(source_field Format)"
same "the source version" "$version" "$(source_field Version)"
same "the source's binary package" "velmora" "$(source_field Binary)"
same "the source's architecture" "$arch" "$(source_field Architecture)"
check "Build-Depends names debhelper-compat (= 13)" \
    grep -Eq '^Build-Depends:.*debhelper-compat \(= 13\)' "$dsc"
same "the autopkgtests are declared" "autopkgtest" "$(source_field Testsuite)"
check "dpkg-source unpacks the source package" \
    dpkg-source --no-check --extract "$dsc" "$work/source"
check "the source package holds debian/ and the CMake project" \
    test -f "$work/source/debian/rules" -a -f "$work/source/CMakeLists.txt"
same "the source package holds no build tree" "" \
    "$(find "$work/source" -maxdepth 1 \( -name 'build*' -o -name 'obj-*' \))"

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
# The names Depends gives, alternatives included, without versions.
dependency_names=" $(sed 's/ *([^)]*)//g; s/[,|]/ /g' <<<"$depends" | tr -s ' ') "
# What an installed package provides besides its own name, without versions.
provided_by() { dpkg-query -W -f='${Provides}' "$1" 2>/dev/null | sed 's/ *([^)]*)//g; s/,/ /g'; }
# Whether Depends names NAME, or a package that provides it (Debian 13's libqt6core6t64 provides
# libqt6core6).
depends_on() {
    local name=$1 dependency
    [[ "$dependency_names" == *" $name "* ]] && return 0
    for dependency in $dependency_names; do
        [[ " $(provided_by "$dependency") " == *" $name "* ]] && return 0
    done
    return 1
}
for needed in libqt6core6 libqt6gui6 libqt6widgets6; do
    check "Depends names $needed or a package that provides it" depends_on "$needed"
done
check "Depends holds versions from the libraries' symbols (dpkg-shlibdeps)" \
    grep -Eq 'libqt6core6[a-z0-9]* \(>= 6\.' <<<"$depends"
# The X11 platform plugin is libqt6gui6's; the Wayland one comes with qt6-wayland, which no
# program links; the two font families stand in for the window's typefaces.
for needed in qt6-wayland fonts-liberation2 fonts-dejavu-core; do
    check "Depends on $needed" depends_on "$needed"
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
        elif ! depends_on "$owner"; then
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
