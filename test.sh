#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the layout of the sources, builds everything with warnings as
# errors and runs every test.
#
#   ./test.sh [--sanitize | --windows] [ctest arguments...]
#
# --sanitize builds into build-asan/ with AddressSanitizer (leak detection on) and UBSan and
# runs the same tests there; any sanitizer report fails its test.
# --windows builds the Windows program, its installer and its tests and runs them under Wine
# (scripts/windows-test.sh; the first run builds Qt for Windows, about half an hour).
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = "--windows" ]; then
    shift
    exec scripts/windows-test.sh "$@"
fi

build=build
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOURWISE_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
    shift
    build=build-asan
    # Debug keeps the assertions on; -O1 keeps the reports' stacks readable at a bearable speed.
    configure=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
               -DHOURWISE_WERROR=ON -DHOURWISE_SANITIZE=ON)
fi

scripts/install-deps.sh test
# The sources are laid out as .clang-format says: scripts/check-format.sh --fix lays them out.
scripts/check-format.sh
cmake -S . -B "$build" -G Ninja "${configure[@]}" >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure --timeout 300 "$@"
