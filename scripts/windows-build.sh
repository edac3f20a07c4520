#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Hourwise for 64-bit Windows with Debian's MinGW-w64 and a static Qt, then its installer
# and a portable zip:
#
#   scripts/windows-build.sh [--tests]
#
# leaves in dist/ Hourwise-<version>-setup.exe and Hourwise-<version>-win64.zip, and the build in
# build-windows/. Hourwise.exe is one file that imports only Windows' own DLLs. --tests builds the
# test programs too (scripts/windows-test.sh runs them under Wine). Installs what is missing and
# builds Qt for Windows the first time (scripts/windows-qt.sh, about half an hour).
#
# The same commit gives the same bytes in any clone, at any time: the time stamps are the
# commit's (SOURCE_DATE_EPOCH, unless it is set already), the archives' members are sorted, and
# the SHA-256 of each artefact is printed at the end (scripts/check-reproducible.sh compares two
# builds).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

with_tests=OFF
if [ "${1:-}" = "--tests" ]; then
    with_tests=ON
fi

scripts/install-deps.sh windows
qt_prefix=$(scripts/windows-qt.sh | tail -n 1)
[ -f "$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" ] || { echo "windows-build.sh: no Qt at '$qt_prefix'" >&2; exit 1; }

# The time every time stamp of the build takes (rcc's resources, the archives' members).
# (Outside a clone of its own, a copy of the source, the changelog's time.)
commit=
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$top" ]; then
    commit=$(git rev-parse --short HEAD)
fi
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if [ -n "$commit" ]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
    fi
fi
export SOURCE_DATE_EPOCH

build=build-windows
toolchain=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake
# CMake keeps the Qt a folder was first configured with, whatever toolchain file it is given
# later: a folder made with another Qt starts afresh (its Wine prefix, which needs no Qt, stays).
if [ -f "$build/CMakeCache.txt" ] &&
   [ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$toolchain" ]; then
    echo "windows-build.sh: $build was made with another Qt; configuring it afresh for $qt_prefix"
    find "$build" -mindepth 1 -maxdepth 1 ! -name wine ! -name wine.lock -exec rm -rf {} +
fi
# Build tools that run at build time (the icon's pixels) run under Wine, as the tests do.
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$top/scripts/wine-run.sh" \
    -DCMAKE_BUILD_TYPE=Release -DHOURWISE_WERROR=ON -DBUILD_TESTING=$with_tests >/dev/null
cmake --build "$build"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
version_four=$version
short_version=${version%.0} # 1.0.0.0 is 1.0.0, as on Linux
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$qt_prefix/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake")

# What the installer and the zip hold: the program, stripped, its licence and Qt's.
stage=$build/stage
rm -rf "$stage"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/Hourwise.exe" "$build/Hourwise.exe"
# Only Windows' own DLLs may be needed: anything else would be missing on the user's machine.
imports=$(x86_64-w64-mingw32-objdump -p "$stage/Hourwise.exe" | sed -n 's/^\tDLL Name: //p')
for dll in $imports; do
    case "${dll,,}" in
        advapi32.dll | authz.dll | comdlg32.dll | d3d9.dll | d3d11.dll | dwmapi.dll | dxgi.dll | gdi32.dll | \
        imm32.dll | kernel32.dll | msvcrt.dll | netapi32.dll | ole32.dll | oleaut32.dll | shcore.dll | \
        shell32.dll | shlwapi.dll | user32.dll | userenv.dll | uxtheme.dll | version.dll | winmm.dll | \
        ws2_32.dll | wtsapi32.dll | api-ms-win-*) ;;
        *) echo "windows-build.sh: Hourwise.exe needs $dll, which Windows does not have" >&2; exit 1 ;;
    esac
done
cp LICENSE "$stage/LICENSE.txt"
cp -r "$qt_prefix/licenses" "$stage/licenses"
sed -e "s/@HOURWISE_VERSION@/$short_version/" -e "s/@HOURWISE_QT_VERSION@/$qt_version/" \
    platform/windows/README.txt.in >"$stage/README.txt"
# Windows' editors expect CRLF line ends in text files.
find "$stage" -type f \( -name '*.txt' -o -name 'LICENSE*' -o -name 'COPYING*' -o -name 'LICEN[CS]E*' \) \
    -exec sed -i 's/\r\?$/\r/' {} +
# The installer and the zip keep each file's time (makensis sorts a folder's files itself) and
# the zip its permissions: the commit's time, and the same permissions whatever the umask.
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
find "$stage" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

mkdir -p dist
setup=dist/Hourwise-$short_version-setup.exe
makensis -V2 -NOCD \
    -DVERSION="$short_version" -DVERSION_FOUR="$version_four" \
    -DSTAGE="$stage" -DICON="$build/platform/windows/hourwise.ico" -DOUTFILE="$top/$setup" \
    platform/windows/installer.nsi

# The zip's members sorted, with the times in UTC (zip keeps local times) and no owners.
zip_name=Hourwise-$short_version-win64
rm -rf "$build/$zip_name" "dist/$zip_name.zip"
cp -a "$stage" "$build/$zip_name"
(cd "$build" && find "$zip_name" -print | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$top/dist/$zip_name.zip")
rm -rf "$build/$zip_name"

echo "Hourwise.exe: $(stat -c %s "$stage/Hourwise.exe") bytes"
ls -l "$setup" "dist/$zip_name.zip"
echo "SHA-256 (${commit:+commit $commit, }SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH):"
sha256sum "$stage/Hourwise.exe" "$setup" "dist/$zip_name.zip"
