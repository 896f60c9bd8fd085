#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Velmora needs, if any is missing: with no argument what
# building and running the calculator needs (make run); with --test also what the tests,
# benchmarks, fuzzing and packaging need (make test).
set -euo pipefail

# Building and running the calculator; the keyboard layout is read through xkbcommon from the
# X server or the Wayland compositor.
run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev libxkbcommon-dev libxkbcommon-x11-dev libxcb1-dev libwayland-dev
    qt6-tools-dev qt6-l10n-tools qt6-wayland
    fonts-liberation2 fonts-dejavu-core
)

# The tests, benchmarks, fuzzing and packaging, besides the above.
test_packages=(
    clang libclang-rt-dev clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils xclip
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    # The keyboard layout test: an X server whose layout switches, and the Wayland clipboard.
    tigervnc-standalone-server x11-xkb-utils xkb-data wl-clipboard
    desktop-file-utils librsvg2-bin appstream man-db
    # The package test: dpkg-buildpackage over debian/ (its build-dependency check asks for
    # build-essential), then lintian.
    build-essential dpkg-dev debhelper
    git
    # The Wayland, dark-theme and package tests; the GTK platform theme loads only where a test
    # asks for it.
    weston imagemagick qt6-gtk-platformtheme adwaita-qt6 lintian
    # The key order test's virtual keyboard: a headless sway and wtype.
    sway wtype
)

case "${1:-}" in
"") packages=("${run_packages[@]}") ;;
--test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [--test]" >&2
    exit 2
    ;;
esac
if [ "${VELMORA_EXTRA_PACKAGES:-}" != "" ]; then
    read -r -a extra <<<"$VELMORA_EXTRA_PACKAGES"
    packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
# No recommended packages: they would pull in a GTK platform theme that slows every start.
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
