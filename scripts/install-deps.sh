#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages whatever of the build tools is missing, with "test" the test
# tools too, with "bench" the X server and callgrind that bench/startup.sh runs, with "fuzz" clang
# and its libFuzzer runtime, with "package" the Debian packaging tools and every build dependency
# that debian/control names. Does nothing, and needs no network, when everything is already there.
set -euo pipefail

# Qt Linguist's lupdate and lrelease build the translations; Qt's own translations give the
# message boxes and edit menus their texts in the user's language. Fontconfig tells whether the
# fonts can show a language.
packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libfontconfig-dev
          fonts-dejavu-core qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
if [ "${1:-}" = "test" ]; then
    packages+=(xvfb openbox xdotool x11-utils desktop-file-utils appstream)
fi
# The fonts of the translations that Debian's default fonts cannot show: Chinese, Japanese and
# Korean, and Hindi's Devanagari (DejaVu writes Arabic and Hebrew). The fit test measures in them.
if [ "${1:-}" = "test" ]; then
    packages+=(fonts-noto-cjk fonts-lohit-deva)
fi
# The Wayland test: a headless compositor, and Qt's Wayland platform.
if [ "${1:-}" = "test" ]; then
    packages+=(weston qt6-wayland)
fi
if [ "${1:-}" = "bench" ]; then
    packages+=(xvfb valgrind)
fi
if [ "${1:-}" = "fuzz" ]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi
if [ "${1:-}" = "package" ]; then
    packages+=(build-essential debhelper dpkg-dev lintian blhc)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
updated=
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    updated=1
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The build dependencies, as debian/control states them (dpkg-checkbuilddeps is silent when
# they are all there).
if [ "${1:-}" = "package" ]; then
    cd "$(dirname "$0")/.."
    if ! dpkg-checkbuilddeps 2>/dev/null; then
        echo "Installing the missing build dependencies of debian/control"
        [ -n "$updated" ] || "${sudo[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq ./
    fi
fi
