#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows, static, from Debian's own qt6-base source with Debian's MinGW-w64,
# once, into a cache folder outside the clone, and prints that Qt's prefix on its last line.
#
#   scripts/windows-qt.sh                  the prefix: from the cache, a ready Qt, or built now
#   scripts/windows-qt.sh --no-build       the same, but fails where it would have to build
#   scripts/windows-qt.sh --key            prints the cache folder's name, and builds nothing
#   scripts/windows-qt.sh --pack FILE.tar.xz   packs the finished Qt (building it first if need be)
#
# The cache is $HOURWISE_WINDOWS_QT_CACHE, else ${XDG_CACHE_HOME:-~/.cache}/hourwise/windows-qt.
# Each build lives in a folder named by its key: the full Debian version of the qt6-base source
# and a hash of everything that shapes the build (the versions of the compilers, binutils,
# MinGW-w64's headers and libraries, the host's Qt tools and CMake; the configure line, the
# toolchain file and the recipe below). So a Debian update of any of them, a security fix in
# qt6-base above all, builds anew, and a cached Qt is only reused when it was built from exactly
# this recipe with exactly these tools. A prefix counts only once its build has finished (the
# "complete" mark), so a broken or interrupted build is never taken for a good one.
#
# A ready Qt: when the cache has no finished prefix, one packed with --pack is taken from
# ${HOURWISE_SHARED_DIR:-../shared}/windows-qt/<key>.tar.xz (the folder beside the clone) if it is
# there, and used once its recipe names the same key and source; otherwise Qt is built.
# The prefix works wherever it is unpacked: nothing in it, or in what it builds, names the folder
# it was built in.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

mode=build
pack_file=
case "${1:-}" in
    "") ;;
    --key) mode=key ;;
    --no-build) mode=no-build ;;
    --pack)
        mode=pack
        pack_file=${2:?usage: windows-qt.sh --pack FILE.tar.xz}
        [[ $pack_file == *.tar.xz ]] || { echo "windows-qt.sh: --pack wants a FILE.tar.xz" >&2; exit 2; }
        # The file is named from where the caller stands.
        [[ $pack_file == /* ]] || pack_file=$OLDPWD/$pack_file
        ;;
    *) echo "usage: windows-qt.sh [--key | --no-build | --pack FILE.tar.xz]" >&2; exit 2 ;;
esac

# What the build is made with, each with its Debian version; the source of the host's Qt tools
# is the qt6-base source that is built (moc, rcc and uic must be of the same Qt).
tool_packages=(qt6-base-dev-tools g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
               gcc-mingw-w64-x86-64-posix-runtime binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
               mingw-w64-common cmake)
installed_versions() {
    dpkg-query -W -f='${Package}=${Version} ${source:Package}=${source:Version}\n' "${tool_packages[@]}" |
        LC_ALL=C sort
}
if [ "$mode" != key ]; then
    scripts/install-deps.sh windows >&2
fi
versions=$(installed_versions 2>/dev/null) || {
    echo "windows-qt.sh: the tools are not all installed (${tool_packages[*]}): run scripts/install-deps.sh windows" >&2
    exit 1
}
source_version=$(sed -n 's/^qt6-base-dev-tools=[^ ]* qt6-base=//p' <<<"$versions")
[ -n "$source_version" ] || { echo "windows-qt.sh: qt6-base-dev-tools is not built from qt6-base" >&2; exit 1; }
upstream=${source_version#*:}
upstream=${upstream%-*}

# Only the modules and features Hourwise uses; the rest would only lengthen the build.
# wintab is not in Debian's source, so tablet events stay off.
configure_line=(-release -static -static-runtime -nomake tests -nomake examples
    -no-opengl -no-dbus -no-icu -no-glib -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-printsupport -no-feature-concurrent -no-feature-vulkan -no-feature-zstd
    -no-feature-tabletevent -no-feature-direct2d
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion)

# Qt is configured for this prefix and installed elsewhere (DESTDIR): the name is compiled into
# Qt Core, so a prefix of its own, the same on every machine, keeps the cache's folder out of Qt
# and out of every program built with it.
install_name=/hourwise-windows-qt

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
        "$source_version (https://deb.debian.org/debian/pool/main/q/qt6-base/), with one change:" \
        "src/plugins/platforms/windows/qwindowsintegration.cpp asks for Direct2D as well as" \
        "DirectWrite 3 before it uses the DirectWrite font database (scripts/windows-qt.sh)." \
        >"$to/SOURCE.txt"
}

# Qt's toolchain file loads the one Qt was configured with by its absolute path: that file goes
# into the prefix and is named from where Qt's own file stands, so the prefix can move.
relocate_toolchain() {
    local prefix=$1 qt_toolchain=$1/lib/cmake/Qt6/qt.toolchain.cmake
    printf '%s\n' "$toolchain_text" >"$prefix/mingw-w64-x86_64.cmake"
    sed -i 's|^set(__qt_initially_configured_toolchain_file ".*")$|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../mingw-w64-x86_64.cmake")|' \
        "$qt_toolchain"
    grep -qxF 'set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../mingw-w64-x86_64.cmake")' \
        "$qt_toolchain" || { echo "windows-qt.sh: cannot relocate $qt_toolchain" >&2; exit 1; }
}

# Configures, builds and installs Qt from the unpacked source $1 into the prefix $3, working in
# the folder $2. The folders' own names are mapped away in what the compiler writes (the file
# names of assertions and messages), so the same source gives the same libraries in any folder;
# and Qt's MIME database is packed by Qt's Perl script, whose gzip header holds no time, rather
# than by CMake's archiver, whose header holds the time of the build.
build_qt() {
    local source=$1 root=$2 prefix=$3
    {
        printf '%s\n' "$toolchain_text"
        # (The last map that fits is the one taken, and the source lies inside the folder.)
        echo "set(CMAKE_C_FLAGS_INIT \"-ffile-prefix-map=$root=/qt6-base-build -ffile-prefix-map=$source=/qt6-base\")"
        echo 'set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")'
    } >"$root/qt-build-toolchain.cmake"
    mkdir -p "$root/build"
    (
        cd "$root/build"
        "$source/configure" -prefix "$install_name" "${configure_line[@]}" \
            -qt-host-path /usr -- \
            -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$root/qt-build-toolchain.cmake" \
            -DQT_AVOID_CMAKE_ARCHIVING_API=ON \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$root/configure.log" 2>&1 ||
            { tail -n 40 "$root/configure.log" >&2; exit 1; }
        cmake --build . --parallel "$(nproc)" >"$root/build.log" 2>&1 ||
            { tail -n 40 "$root/build.log" >&2; exit 1; }
        DESTDIR=$root/destdir cmake --install . >"$root/install.log" 2>&1 ||
            { tail -n 40 "$root/install.log" >&2; exit 1; }
    )
    mv "$root/destdir$install_name" "$prefix"
    rm -rf "$root/destdir" "$root/build"
    relocate_toolchain "$prefix"
    copy_licences "$source" "$prefix"
}

# The recipe: the source, the tools, and every line above that shapes what is built.
recipe=$( {
    echo "qt6-base source $source_version"
    echo "$versions"
    printf '%s\n' "${configure_line[@]}" "$install_name" "$toolchain_text"
    declare -f mend_directwrite copy_licences relocate_toolchain build_qt
} )
key=qtbase-${source_version//:/_}-$(sha256sum <<<"$recipe" | cut -c1-12)
if [ "$mode" = key ]; then
    echo "$key"
    exit 0
fi

cache=${HOURWISE_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hourwise/windows-qt}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
build_root=$cache/$key
prefix=$build_root/prefix
shared=${HOURWISE_SHARED_DIR:-$top/../shared}
ready=$shared/windows-qt/$key.tar.xz

# Unpacks a ready Qt into the cache, if it is what this recipe builds; says why not otherwise.
take_ready() {
    [ -f "$ready" ] || return 1
    echo "Taking the ready Qt $ready" >&2
    local unpack name
    unpack=$(mktemp -d "$cache/.unpack-XXXXXX")
    # One folder, named by the key, of plain files and folders: nothing outside it, no links.
    local members types member good=1
    members=$(tar -tJf "$ready") && types=$(tar -tvJf "$ready" | cut -c1 | sort -u | tr -d '\n') || good=
    [[ $types =~ ^[-d]+$ ]] || good=
    while [ -n "$good" ] && IFS= read -r member; do
        [[ $member == "$key" || $member == "$key/"* ]] && [[ $member != *..* ]] || good=
    done <<<"$members"
    if [ -z "$good" ] || ! tar -xJf "$ready" -C "$unpack" --no-same-owner --no-same-permissions; then
        echo "windows-qt.sh: $ready is not one folder $key of files: it is not used" >&2
        rm -rf "$unpack"
        return 1
    fi
    name=$unpack/$key
    local packed_key packed_source
    packed_key=$(sed -n 's/^key //p' "$name/recipe.txt" 2>/dev/null || true)
    packed_source=$(sed -n 's/^qt6-base source //p' "$name/recipe.txt" 2>/dev/null || true)
    if [ "$packed_key" != "$key" ] || [ "$packed_source" != "$source_version" ] ||
       ! diff -q <(printf '%s\n' "$recipe" "key $key") "$name/recipe.txt" >/dev/null ||
       [ ! -f "$name/prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
        echo "windows-qt.sh: $ready names key '${packed_key:-none}' and qt6-base '${packed_source:-none}'," \
             "not $key and $source_version (or another recipe, or no Qt): it is not used" >&2
        rm -rf "$unpack"
        return 1
    fi
    rm -rf "$build_root"
    mv "$name" "$build_root"
    rm -rf "$unpack"
    touch "$build_root/complete"
}

# One build or unpacking of a key at a time; a second caller waits and then finds it done.
exec 8>"$cache/$key.lock"
flock 8

if [ ! -f "$build_root/complete" ] && ! take_ready; then
    if [ "$mode" = no-build ]; then
        echo "windows-qt.sh: no finished Qt $key in $cache, and no usable ready one at $ready" >&2
        exit 1
    fi
    echo "Building Qt $source_version for Windows into $build_root (about half an hour on two cores)" >&2
    rm -rf "$build_root"
    mkdir -p "$build_root"

    # Debian's source package, with Debian's patches applied, in its own folder: exactly the
    # version the key names.
    source_parent=$build_root/source
    mkdir -p "$source_parent"
    (cd "$source_parent" && apt-get source -qq "qt6-base=$source_version" >&2)
    dsc_version=$(sed -n 's/^Version: //p' "$source_parent"/qt6-base_*.dsc 2>/dev/null | head -n 1)
    [ "$dsc_version" = "$source_version" ] ||
        { echo "windows-qt.sh: apt-get source gave qt6-base '$dsc_version', not $source_version" >&2; exit 1; }
    source_dir=$(find "$source_parent" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source_dir" ] || { echo "windows-qt.sh: apt-get source qt6-base left no source" >&2; exit 1; }
    mend_directwrite "$source_dir"
    build_qt "$source_dir" "$build_root" "$prefix"

    # The source and the objects are of no further use; the prefix is all that is kept.
    rm -rf "$source_parent"
    printf '%s\n' "$recipe" "key $key" >"$build_root/recipe.txt"
    touch "$build_root/complete"
fi

if [ "$mode" = pack ]; then
    # The prefix and its recipe, in a folder named by the key, as take_ready expects them.
    mkdir -p "$(dirname "$pack_file")"
    XZ_OPT=${XZ_OPT:--T0} tar -C "$cache" --sort=name --owner=0 --group=0 --numeric-owner \
        -cJf "$pack_file.part" "$key/recipe.txt" "$key/prefix"
    mv "$pack_file.part" "$pack_file"
    echo "Packed $key into $pack_file" >&2
fi
echo "$prefix"
