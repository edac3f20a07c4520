#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, its installer and its tests (scripts/windows-build.sh --tests) and
# runs them under Wine on Xvfb: the test suites through ctest, then the real Hourwise.exe, then
# the installer in a fresh Wine prefix, then the program built against a packed and unpacked Qt.
#
#   scripts/windows-test.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

scripts/windows-build.sh --tests
build=build-windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
short_version=${version%.0}

# shellcheck source=/dev/null
source scripts/wait-for.sh
workdir=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
    WINEPREFIX=$top/$build/wine wineserver -k 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb=$!
wait_for 10 test -s "$workdir/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"

# The suites share one prefix, made (and its server started) before ctest starts anything.
export WINEPREFIX=$top/$build/wine
scripts/wine-run.sh --prepare
(cd "$build" && ctest --output-on-failure --timeout 300 "$@")

tests/platform/windows/program-under-wine.sh "$build/stage/Hourwise.exe"
tests/platform/windows/installer-under-wine.sh "dist/Hourwise-$short_version-setup.exe" "$short_version"
tests/scripts/ready-qt-under-wine.sh
