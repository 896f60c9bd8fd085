#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velmora's Debian package as a distribution's builder does: the source package from this
# work tree, then sbuild in unshare mode in a clean chroot of the Debian release SUITE (bookworm,
# trixie, ...) with the build's own tests, lintian inside that chroot (the release's lintian) on
# the source and binary packages, and the autopkgtests against the installed package in a fresh
# chroot of the same release. Prints each command with its time, then the package's size and
# Depends. The release's base tarball (mmdebstrap, minbase) is kept in a cache folder outside the
# clone, so that later runs start at once; the results land in build/debian-SUITE/.
#
#   scripts/debian-build.sh SUITE
#
# VELMORA_DEBIAN_MIRROR names the Debian mirror (by default the first one this machine's apt
# sources name); DEB_BUILD_OPTIONS is passed on (parallel=6 by default).
set -euo pipefail

suite=${1:?usage: debian-build.sh SUITE (bookworm, trixie, ...)}
root=$(cd "$(dirname "$0")/.." && pwd)
arch=$(dpkg --print-architecture)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/velmora-sbuild
tarball=$cache/$suite-$arch.tar.zst
out=$root/build/debian-$suite
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=6}

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
timings=()
# run WHAT COMMAND...: prints the command, runs it, and notes its time; with log=FILE set, the
# command's output goes to FILE, and a failure shows the end of failure_log (or of FILE).
failure_log=""
log=""
run() {
    local what=$1 start status=0
    shift
    printf '\n== %s\n$' "$what"
    printf ' %q' "$@"
    printf '\n'
    start=$(date +%s)
    if [ -n "$log" ]; then
        echo "(output in $log)"
        "$@" >"$log" 2>&1 || status=$?
    else
        "$@" || status=$?
    fi
    timings+=("$(printf '%5d s  %s' $(($(date +%s) - start)) "$what")")
    if [ "$status" -ne 0 ]; then
        [ -n "$log" ] && tail -n 60 "${failure_log:-$log}"
        echo "FAILED ($status): $what"
        printf '%s\n' "${timings[@]}"
        exit "$status"
    fi
}

# The tools, from Debian's archive when missing.
tools=(sbuild mmdebstrap uidmap autopkgtest dpkg-dev debhelper zstd)
missing=()
for tool in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
    run "install ${missing[*]}" env DEBIAN_FRONTEND=noninteractive "${sudo[@]}" \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Unshare mode maps the chroot's users onto a range of subordinate ids of the user running it.
user=$(id -un)
if ! grep -q "^$user:" /etc/subuid || ! grep -q "^$user:" /etc/subgid; then
    if [ "$(id -u)" -eq 0 ]; then
        run "subordinate ids for $user" usermod --add-subuids 100000-165535 \
            --add-subgids 100000-165535 "$user"
    else
        echo "$user has no subordinate ids in /etc/subuid and /etc/subgid: unshare mode needs" \
            "them (sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $user)" >&2
        exit 1
    fi
fi

# The mirror: the first Debian archive this machine's apt sources name.
mirror=${VELMORA_DEBIAN_MIRROR:-$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -Eo 'https?://[^ ]+/debian/?( |$)' | head -n 1 | tr -d ' ' || true)}
[ -n "$mirror" ] || { echo "no Debian mirror found; set VELMORA_DEBIAN_MIRROR" >&2; exit 1; }

mkdir -p "$cache"
if [ ! -s "$tarball" ]; then
    run "base tarball of $suite (mmdebstrap, minbase)" mmdebstrap --variant=minbase \
        --include=ca-certificates "$suite" "$tarball.new" "$mirror"
    mv "$tarball.new" "$tarball"
fi

rm -rf "$out"
mkdir -p "$out"
run "source package (dpkg-buildpackage -S)" "$root/scripts/debian-package.sh" "$out/source" -S -d
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
dsc=$out/source/velmora_$version.dsc

# sbuild: build dependencies into a fresh copy of the base, the build and its tests, then lintian
# inside that chroot, so that the release's own lintian judges the packages. One source builds
# for every release, so the upload's .changes names the release built for while the change log
# says unstable: lintian's tag for that, on the .changes alone, is left out. AppStream 1.0
# (Debian 13) warns that the catalogue entry names no homepage URL, and the project has none, so
# lintian's appstream-metadata-validation-failed is left out too (an override in the package
# would be an unknown tag, an error, for Debian 12's lintian). The package test holds appstreamcli
# to that one finding (tests/packaging/install_test.sh, lintian_test.sh).
# Debian 12's lintian knows no such tag, and stops at the name of an unknown one.
appstream_tag=,appstream-metadata-validation-failed
[ "$suite" == bookworm ] && appstream_tag=""
# sbuild writes its log to the .build file beside the packages; its summary says "Lintian: pass",
# or "info" when only informational tags remain.
buildlog=$out/velmora_${version}_$arch.build
log=$out/sbuild.out
failure_log=$buildlog
run "sbuild -d $suite (build, tests, lintian)" sbuild --chroot-mode=unshare --chroot="$tarball" \
    --dist="$suite" --arch="$arch" --source --no-apt-distupgrade --build-dir="$out" \
    --run-lintian --lintian-opts="--display-info --pedantic --fail-on error,warning \
    --suppress-tags distribution-and-changes-mismatch$appstream_tag" \
    --no-run-piuparts --no-run-autopkgtest "$dsc"
log=""
failure_log=""
sed -n '/^| Lintian/,/^Lintian: /p' "$buildlog" | grep -Ev '^\+-+\+$' || true
grep -Eq '^Lintian: (pass|info)$' "$buildlog" ||
    { echo "FAILED: lintian found errors or warnings (log: $buildlog)"; exit 1; }
changes=$out/velmora_${version}_$arch.changes
deb=$out/velmora_${version}_$arch.deb

# The autopkgtests in a fresh chroot of the release (its package lists brought up to date first),
# against the package just built.
run "autopkgtest in $suite (unshare)" autopkgtest --apt-upgrade --output-dir="$out/autopkgtest" \
    "$changes" -- unshare --release "$suite" --arch "$arch" --tarball "$tarball"

echo
echo "== times"
printf '%s\n' "${timings[@]}"
echo "== velmora_${version}_$arch.deb in $suite"
echo "size: $(stat -c %s "$deb") bytes, installed $(dpkg-deb --field "$deb" Installed-Size) KiB"
echo "Depends: $(dpkg-deb --field "$deb" Depends)"
echo "tests of the build: $(grep -Eo '^[0-9]+% tests passed.*' "$buildlog")"
echo "lintian: $(sed -n 's/^Lintian: //p' "$buildlog")"
echo "autopkgtest:"
cat "$out/autopkgtest/summary"
