#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source and binary packages for the package tests with dpkg-buildpackage, in a copy
# of the work tree: the build's own tests are left out (nocheck), since the test run holds them.
set -uo pipefail

script=${1:?usage: debian_build_test.sh DEBIAN-PACKAGE-SCRIPT OUTPUT-DIR}
out=${2:?}
jobs=$(nproc 2>/dev/null || echo 2)
rm -rf "$out"
start=$(date +%s)
status=0
DEB_BUILD_OPTIONS="nocheck parallel=$jobs" "$script" "$out" -Pnocheck >"${out%/}.log" 2>&1 ||
    status=$?
tail -n 30 "${out%/}.log"
echo "dpkg-buildpackage -us -uc -Pnocheck: status $status in $(($(date +%s) - start)) s" \
    "(whole log: ${out%/}.log)"
exit "$status"
