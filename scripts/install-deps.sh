#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Velmora need, if any is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    clang libclang-rt-14-dev
    qt6-base-dev libgl-dev qt6-wayland qt6-tools-dev qt6-l10n-tools
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils xclip
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    fonts-liberation2 fonts-dejavu-core
    desktop-file-utils librsvg2-bin appstream man-db dpkg-dev
    clang-format git
    # The Wayland, dark-theme and package tests; the GTK platform theme loads only where a test
    # asks for it.
    weston imagemagick qt6-gtk-platformtheme adwaita-qt6 lintian
)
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
