#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the project is laid out as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/../.."
# One layout that the clang-format of every Debian release from 12 on accepts.
. scripts/lib/common.sh
require_tools clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files laid out as .clang-format says"
