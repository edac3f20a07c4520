#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages whatever of the build tools is missing, with "test" the test
# tools too, with "bench" the X server and callgrind that bench/startup.sh runs, with "fuzz" clang
# and its libFuzzer runtime. Does nothing, and needs no network, when everything is already there.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev fonts-dejavu-core)
if [ "${1:-}" = "test" ]; then
    packages+=(xvfb openbox xdotool x11-utils desktop-file-utils appstream)
fi
if [ "${1:-}" = "bench" ]; then
    packages+=(xvfb valgrind)
fi
if [ "${1:-}" = "fuzz" ]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
