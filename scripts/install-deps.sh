#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velmora need, if any is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    clang libclang-rt-14-dev
    qt6-base-dev libgl-dev libxkbcommon-dev libxkbcommon-x11-dev libxcb1-dev
    libwayland-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils xclip
    tigervnc-standalone-server x11-xkb-utils xkb-data weston qt6-wayland wl-clipboard
    fonts-liberation2 fonts-dejavu-core
    desktop-file-utils librsvg2-bin appstream man-db dpkg-dev
    clang-format git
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
