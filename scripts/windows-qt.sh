#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows, static, from Debian's own qt6-base source with Debian's MinGW-w64,
# once, into a cache folder outside the clone, and prints that Qt's prefix on its last line.
#
#   scripts/windows-qt.sh
#
# The cache is $HOURWISE_WINDOWS_QT_CACHE, else ${XDG_CACHE_HOME:-~/.cache}/hourwise/windows-qt.
# Each build lives in a folder keyed by the source version and a hash of everything that shapes it
# (the configure line, the toolchain file, the source mend below), so a changed line builds anew
# and a cached Qt is only reused when it was built from exactly this script's recipe. A prefix
# counts only once its build has finished (the "complete" mark), so a broken or interrupted build
# is never taken for a good one.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

scripts/install-deps.sh windows >&2

cache=${HOURWISE_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hourwise/windows-qt}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

# The host's Qt tools (moc, rcc, uic) must be the same version as the Qt built for Windows.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
upstream=${host_version#*:}
upstream=${upstream%-*}

# Only the modules and features Hourwise uses; the rest would only lengthen the build.
# wintab is not in Debian's source, so tablet events stay off.
configure_line=(-release -static -static-runtime -nomake tests -nomake examples
    -no-opengl -no-dbus -no-icu -no-glib -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-printsupport -no-feature-concurrent -no-feature-vulkan -no-feature-zstd
    -no-feature-tabletevent -no-feature-direct2d
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion)

toolchain_text=$(cat <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
)

# With Direct2D off, Qt 6.4.2's Windows plug-in still asks for the DirectWrite font database,
# which is only built with Direct2D: the plug-in fails to link unless those two checks ask for both.
mend_directwrite() {
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$1/src/plugins/platforms/windows/qwindowsintegration.cpp"
    [ "$(grep -c '^#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)$' \
        "$1/src/plugins/platforms/windows/qwindowsintegration.cpp")" = 2 ] ||
        { echo "windows-qt.sh: the DirectWrite mend no longer applies" >&2; exit 1; }
}

# Qt is linked into the program statically, so the program carries Qt's licences and those of the
# libraries Qt bundles; they are kept with the prefix, since the source is not.
copy_licences() {
    local source=$1 to=$2/licenses
    mkdir -p "$to/3rdparty"
    cp "$source/LICENSES/LGPL-3.0-only.txt" "$source/LICENSES/GPL-3.0-only.txt" "$to/"
    cp "$source/debian/copyright" "$to/debian-copyright.txt"
    # The libraries that Qt Core, Gui and Widgets bundle into a Windows program.
    local name
    for name in blake2 double-conversion easing freetype harfbuzz-ng icc libjpeg libpng md4 md4c md5 \
                pcre2 rfc6234 sha1 sha3 tinycbor zlib; do
        find "$source/src/3rdparty/$name" -maxdepth 1 -type f \( -iname '*licen[cs]e*' -o -iname 'copying*' \
            -o -name 'qt_attribution.json' \) -print0 |
            while IFS= read -r -d '' file; do
                mkdir -p "$to/3rdparty/$name"
                cp "$file" "$to/3rdparty/$name/"
            done
    done
    printf '%s\n' "Qt $upstream for Windows, built from Debian's qt6-base source package" \
        "($host_version, https://deb.debian.org/debian/pool/main/q/qt6-base/), with one change:" \
        "src/plugins/platforms/windows/qwindowsintegration.cpp asks for Direct2D as well as" \
        "DirectWrite 3 before it uses the DirectWrite font database (scripts/windows-qt.sh)." \
        >"$to/SOURCE.txt"
}

key=$( { printf '%s\n' "${configure_line[@]}"; printf '%s\n' "$toolchain_text";
         declare -f mend_directwrite copy_licences; } | sha256sum | cut -c1-12)
build_root=$cache/qtbase-$upstream-$key
prefix=$build_root/prefix

if [ -f "$build_root/complete" ]; then
    echo "$prefix"
    exit 0
fi

echo "Building Qt $upstream for Windows into $build_root (about half an hour on two cores)" >&2
rm -rf "$build_root"
mkdir -p "$build_root"
printf '%s\n' "$toolchain_text" >"$build_root/mingw-w64-x86_64.cmake"

# Debian's source package, with Debian's patches applied, in its own folder.
source_parent=$build_root/source
mkdir -p "$source_parent"
(cd "$source_parent" && apt-get source -qq "qt6-base=$host_version" >&2)
source_dir=$(find "$source_parent" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$source_dir" ] || { echo "windows-qt.sh: apt-get source qt6-base left no source" >&2; exit 1; }
mend_directwrite "$source_dir"

mkdir -p "$build_root/build"
cd "$build_root/build"
"$source_dir/configure" -prefix "$prefix" "${configure_line[@]}" \
    -qt-host-path /usr -- \
    -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$build_root/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$build_root/configure.log" 2>&1 ||
    { tail -n 40 "$build_root/configure.log" >&2; exit 1; }
cmake --build . --parallel "$(nproc)" >"$build_root/build.log" 2>&1 ||
    { tail -n 40 "$build_root/build.log" >&2; exit 1; }
cmake --install . >"$build_root/install.log" 2>&1 ||
    { tail -n 40 "$build_root/install.log" >&2; exit 1; }
copy_licences "$source_dir" "$prefix"

# The source and the objects are of no further use; the prefix is all that is kept.
cd "$top"
rm -rf "$build_root/build" "$source_parent"
touch "$build_root/complete"
echo "$prefix"
