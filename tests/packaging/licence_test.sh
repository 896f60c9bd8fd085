#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's licence: COPYING holds the text of the GNU GPL version 3, every source file names
# the licence by its SPDX identifier near its top, and the catalogue entry names it too.
set -uo pipefail
cd "$(dirname "$0")/../.."
. tests/packaging/common.sh

spdx="SPDX-License-Identifier: GPL-3.0-or-later"
common=/usr/share/common-licenses/GPL-3
if [ -r "$common" ]; then
    check "COPYING is the text of the GNU GPL version 3" cmp COPYING "$common"
else
    check "COPYING is the GNU GPL version 3" grep -q "Version 3, 29 June 2007" COPYING
fi

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' \
    '*/CMakeLists.txt' 'Makefile')
unlicensed=()
for file in "${sources[@]}"; do
    head -n 3 "$file" | grep -qF "$spdx" || unlicensed+=("$file")
done
same "source files without \"$spdx\" in their first lines" "" "${unlicensed[*]}"
echo "    ${#sources[@]} source files checked"
check "the catalogue entry names GPL-3.0-or-later as the project's licence" \
    grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "packaging/$app_id.metainfo.xml"
finish
