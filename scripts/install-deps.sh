#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages whatever of the build tools is missing, with "test" the test
# tools too, with "bench" the X server and callgrind that bench/startup.sh runs, with "fuzz" clang
# and its libFuzzer runtime, with "package" the Debian packaging tools and every build dependency
# that debian/control names, with "windows" the MinGW-w64 cross compilers, Wine, NSIS and what
# building Qt for Windows from Debian's source needs (a deb-src entry of its own is added when no
# source entry is there), with "reproducible" diffoscope, which shows how two builds differ. Does nothing, and needs no network, when everything is already there.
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
# The check of the includes, and the format check of the sources.
if [ "${1:-}" = "test" ]; then
    packages+=(python3 clang-format)
fi
# The screen-reader tests: a session bus, the accessibility bus, AT-SPI from Python, the
# Orca screen reader itself, and Qt's GTK theme, which GNOME desktops load.
if [ "${1:-}" = "test" ]; then
    packages+=(dbus-daemon at-spi2-core libglib2.0-bin procps python3-pyatspi orca qt6-gtk-platformtheme)
fi
if [ "${1:-}" = "bench" ]; then
    packages+=(xvfb valgrind)
fi
if [ "${1:-}" = "fuzz" ]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi
# Qt for Windows is built from Debian's qt6-base source with the host's Qt tools; icotool makes
# the program's .ico; the program and its tests run under Wine on Xvfb, driven with xdotool and
# read through the clipboard; Qt's own translations are built into the Windows program.
if [ "${1:-}" = "windows" ]; then
    packages+=(g++-mingw-w64-x86-64-posix wine wine64 nsis icoutils dpkg-dev qt6-base-dev-tools
               zip unzip xz-utils xvfb openbox xdotool x11-utils xclip locales)
fi
if [ "${1:-}" = "package" ]; then
    packages+=(build-essential debhelper dpkg-dev lintian blhc)
fi
if [ "${1:-}" = "reproducible" ]; then
    packages+=(git diffoscope-minimal)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
updated=

# apt-get source needs a deb-src line; the machine's own sources are left as they are.
if [ "${1:-}" = "windows" ] &&
   ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding Debian's source packages to apt's sources (/etc/apt/sources.list.d/hourwise-src.sources)"
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
        "Suites: $codename $codename-updates" 'Components: main' \
        'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        "${sudo[@]}" tee /etc/apt/sources.list.d/hourwise-src.sources >/dev/null
    "${sudo[@]}" apt-get update -qq
    updated=1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    [ -n "$updated" ] || "${sudo[@]}" apt-get update -qq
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

# Wine takes a Windows user's language and formats from the C library's locale, so the locales
# the Windows tests run in must exist (Debian's minimal systems have only C.UTF-8).
if [ "${1:-}" = "windows" ]; then
    for locale in en_US de_DE; do
        if ! locale -a 2>/dev/null | grep -qx "$locale.utf8"; then
            echo "Making the $locale.UTF-8 locale"
            "${sudo[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
        fi
    done
fi
