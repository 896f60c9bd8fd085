# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the packaging tests: what an installation holds, and the scripts' library for the
# checks and the work folder.

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

app_id=org.velmora.Velmora

# Every file an installation holds, relative to its prefix; nothing else may be there.
installed_files=(
    bin/velmora
    bin/velmora-eval
    share/applications/$app_id.desktop
    share/doc/velmora/changelog.gz
    share/doc/velmora/copyright
    share/icons/hicolor/48x48/apps/$app_id.png
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/man/man1/velmora-eval.1.gz
    share/man/man1/velmora.1.gz
    share/man/uk/man1/velmora.1.gz
    share/metainfo/$app_id.metainfo.xml
)

# The width and height of a PNG file, from its header chunk.
png_size() {
    local bytes w1 w2 w3 w4 h1 h2 h3 h4
    bytes=$(od -An -v -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
    local width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    local height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    echo "${width}x$height"
}

# The file list of a directory tree, relative and sorted.
tree_files() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); }
