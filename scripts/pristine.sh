#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the two commands of the README as a new user would, on a fresh Debian of the given release:
#
#   scripts/pristine.sh SUITE [--base-only]        (bookworm, trixie, sid, ...; as root)
#
# makes a minimal system of that release (debootstrap --variant=minbase, plus make and git), clones
# the committed HEAD of this work tree into it and runs there, as root, `make test`, then
# `make run` under an X server of its own: the window must map at 306,192 with 329 x 280, "1+2"
# Enter must give 3 and Esc must end the program with exit code 0.
#
# The unpacked base system is kept as a tarball in a cache folder outside the clone and reused
# while it is younger than VELMORA_PRISTINE_MAX_DAYS (3) days (--base-only makes it and ends); the packages that apt downloads
# into the system are kept there too, one folder a release. The system itself is unpacked anew
# into a temporary folder each time and removed at the end.
#
# The mirror is the first Debian archive of the machine's apt sources (VELMORA_DEBIAN_MIRROR
# names another; with none, debootstrap's own default), the keyring Debian's archive keyring
# (VELMORA_DEBIAN_KEYRING). For unstable only, an index whose validity has expired on the mirror
# is accepted.
#
# The tests run in a network namespace of their own (only a loopback): the X servers and D-Bus
# buses of the system then cannot meet the machine's own, whose abstract sockets (@/tmp/.X11-unix/X20)
# would otherwise be shared. Only the installation of packages uses the machine's network.
set -euo pipefail

suite=${1:?usage: pristine.sh SUITE (bookworm, trixie, sid)}
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${VELMORA_PRISTINE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora-pristine}
maxDays=${VELMORA_PRISTINE_MAX_DAYS:-3}
[ "$(id -u)" -eq 0 ] || { echo "pristine.sh: needs root (chroot, mounts)" >&2; exit 2; }
for tool in unshare chroot mount ip git tar; do
    command -v "$tool" >/dev/null || { echo "pristine.sh: $tool is missing" >&2; exit 2; }
done

say() { echo "pristine $suite: $*"; }
phases=()
now() { echo "${EPOCHREALTIME/,/.}"; }
# The processor time of the programs that ended so far, in seconds (user and system).
cpu() { awk -v hz="$(getconf CLK_TCK)" '{ print ($16 + $17) / hz }' "/proc/$$/stat"; }
phase_started=0
phase_cpu=0
begin() { phase_name=$1; phase_started=$(now); phase_cpu=$(cpu); say "== $1"; }
end() {
    local took
    took=$(awk -v a="$phase_started" -v b="$(now)" -v c="$phase_cpu" -v d="$(cpu)" \
        'BEGIN { printf "%.1f s (processor time %.0f s)", b - a, d - c }')
    phases+=("$phase_name: $took")
    say "$phase_name took $took"
}

# The mirror: the first archive of the machine's apt sources that ends in /debian.
mirror=${VELMORA_DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
    mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        sed -n -e 's/^URIs:[[:space:]]*//p' -e 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?//p' |
        tr ' ' '\n' | grep -E '^(https?|file)://.*/debian/?$' | head -n 1 || true)
fi
keyring=${VELMORA_DEBIAN_KEYRING:-/usr/share/keyrings/debian-archive-keyring.gpg}
keyringArgs=()
[ -r "$keyring" ] && keyringArgs=(--keyring="$keyring")

# The base system: from the cache, or made anew when missing or old.
mkdir -p "$cache"
if command -v zstd >/dev/null; then
    base=$cache/$suite.tar.zst compress=(zstd -q -T0 -3) decompress=(zstd -q -d -c)
else
    base=$cache/$suite.tar.gz compress=(gzip -1) decompress=(gzip -d -c)
fi
archives=$cache/$suite-archives
mkdir -p "$archives/partial"

root=""
child=""
cleanup() {
    local status=$? pid m
    trap - EXIT INT TERM
    [ -n "$child" ] && kill "$child" 2>/dev/null
    if [ -n "$root" ] && [ -d "$root" ]; then
        # Every process still running inside the system: those the tests left, or all of them
        # when the run was interrupted.
        for signal in TERM KILL; do
            for pid in $(ls /proc | grep -E '^[0-9]+$'); do
                [ "$(readlink "/proc/$pid/root" 2>/dev/null)" == "$root" ] && kill -"$signal" "$pid" 2>/dev/null
            done
            sleep 0.5
        done
        # Unmount in reverse order of mounting (the deepest first), lazily where that fails.
        for m in $(awk -v r="$root" '$5 == r || index($5, r "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r); do
            umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || say "could not unmount $m"
        done
        if awk -v r="$root" '$5 == r || index($5, r "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
            say "something stays mounted under $root: left in place"
        else
            rm -rf --one-file-system "$root"
        fi
    fi
    if [ ${#phases[@]} -gt 0 ]; then
        say "timings: $(IFS=';'; echo "${phases[*]}" | sed 's/;/; /g')"
    fi
    [ "$status" -eq 0 ] && say "passed" || say "FAILED (exit status $status)"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs a command in the background and waits for it, so that a signal reaches the trap at once.
run() {
    "$@" &
    child=$!
    local status=0
    wait "$child" || status=$?
    child=""
    return "$status"
}

if [ -f "$base" ] && [ -z "$(find "$base" -mtime +"$maxDays")" ]; then
    say "base system from $base"
else
    command -v debootstrap >/dev/null || {
        begin "installing debootstrap"
        DEBIAN_FRONTEND=noninteractive run apt-get install -y -qq --no-install-recommends debootstrap
        end
    }
    begin "debootstrap"
    root=$(mktemp -d "${TMPDIR:-/tmp}/velmora-pristine-$suite.XXXXXX")
    run debootstrap --variant=minbase --include=make,git "${keyringArgs[@]}" "$suite" "$root" ${mirror:+"$mirror"} \
        >"$cache/$suite-debootstrap.log" 2>&1 || { tail -n 30 "$cache/$suite-debootstrap.log"; exit 1; }
    rm -rf "$root/var/cache/apt/archives/"*.deb "$root/var/lib/apt/lists/"*_Packages
    run tar --numeric-owner --xattrs -C "$root" -cf - . | "${compress[@]}" >"$base.new"
    mv "$base.new" "$base"
    rm -rf --one-file-system "$root"
    root=""
    end
fi

[ "${2:-}" == --base-only ] && exit 0

begin "unpacking the base system"
root=$(mktemp -d "${TMPDIR:-/tmp}/velmora-pristine-$suite.XXXXXX")
"${decompress[@]}" "$base" | tar --numeric-owner --xattrs -C "$root" -xf -
# The root folder of the system as on any Debian (the temporary folder it is in is private).
chmod 755 "$root"
# No service of the packages starts inside the system.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
if [ "$suite" == "sid" ] || [ "$suite" == "unstable" ]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/80velmora-pristine"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
end

# What the programs inside need: proc, sys, a small /dev of its own with its own terminals and
# shared memory, and the package cache.
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount -t tmpfs -o mode=755,nosuid,size=64m dev "$root/dev"
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$node"
    mknod -m 666 "$root/dev/$name" c "$major" "$minor"
done
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
mount --bind "$archives" "$root/var/cache/apt/archives"

begin "cloning the work tree"
head=$(git -C "$repo" rev-parse HEAD)
# A copy of this repository's own history, taken from its folder on this machine, with the
# committed tree checked out: the system gets files of its own, and nothing is fetched.
mkdir "$root/root/velmora"
cp -a "$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir)" "$root/root/velmora/.git"
git -C "$root/root/velmora" checkout --quiet --force --detach "$head"
say "testing $(git -C "$repo" log -1 --format='%h %s' HEAD)"
end

# A command inside the system, as root in a clean environment, in the clone.
inside() {
    chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/velmora && $1"
}
# The same with no network but a loopback of its own.
inside_offline() {
    unshare --net -- /bin/bash -c 'ip link set lo up && "$@"' inside "$@"
}
export -f inside
export root

# `make test` installs what it needs first: that step runs with the network, the rest without.
begin "make test: the Debian packages"
run inside 'make deps-test' || exit 1
end

begin "make test"
log=$root/root/make-test.log
status=0
run inside_offline inside 'make test' > >(tee "$log") 2>&1 || status=$?
end
[ "$status" -eq 0 ] || exit 1
# A test that cannot run checks nothing: ctest lists skipped tests as not run.
if grep -q 'The following tests did not run' "$log"; then
    sed -n '/The following tests did not run/,/^$/p' "$log"
    say "FAILED: tests were skipped"
    exit 1
fi

begin "make run"
cat >"$root/root/run-check.sh" <<'EOF'
set -uo pipefail
. scripts/lib/common.sh
begin_work
start_xvfb || exit 1
export QT_QPA_PLATFORM=xcb
make run >"$work/run.log" 2>&1 &
make_pid=$!
started "$make_pid"
window=""
for _ in $(seq 1200); do
    window=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$make_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    cat "$work/run.log"
    echo "FAILED: make run showed no window titled Velmora"
    exit 1
fi
wait_until_painted 316 202 || failures=$((failures + 1))
eval "$(xdotool getwindowgeometry --shell "$window")"
same "the window's place" "306,192" "$X,$Y"
same "the window's size" "329x280" "${WIDTH}x${HEIGHT}"
xdotool mousemove 471 212 click 1
sleep 0.2
xdotool type --delay 50 '1+2'
xdotool key Return
sleep 0.3
# The result line's text through the clipboard: into it, select it from the end, copy.
xdotool mousemove 471 238 click 1
xdotool key End shift+Home ctrl+c
sleep 0.3
same "1+2 Enter" "3" "$(xclip -o -selection clipboard 2>/dev/null)"
xdotool mousemove 471 212 click 1
xdotool key Escape
for _ in $(seq 100); do kill -0 "$make_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$make_pid" 2>/dev/null; then
    kill "$make_pid"
    wait "$make_pid"
    status="still running"
else
    wait "$make_pid"
    status=$?
fi
same "Esc ends make run with exit code 0" "0" "$status"
[ "$failures" -eq 0 ] || tail -n 20 "$work/run.log"
finish
EOF
run inside_offline inside 'bash /root/run-check.sh' || exit 1
end

say "$(grep -oE '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tr '\n' ';' | sed 's/;$//; s/;/; /g')"
