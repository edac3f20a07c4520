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

build=build-windows
# Build tools that run at build time (the icon's pixels) run under Wine, as the tests do.
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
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

mkdir -p dist
setup=dist/Hourwise-$short_version-setup.exe
makensis -V2 -NOCD \
    -DVERSION="$short_version" -DVERSION_FOUR="$version_four" \
    -DSTAGE="$stage" -DICON="$build/platform/windows/hourwise.ico" -DOUTFILE="$top/$setup" \
    platform/windows/installer.nsi

zip_name=Hourwise-$short_version-win64
rm -rf "$build/$zip_name" "dist/$zip_name.zip"
cp -r "$stage" "$build/$zip_name"
(cd "$build" && zip -qr -X "$top/dist/$zip_name.zip" "$zip_name")
rm -rf "$build/$zip_name"

echo "Hourwise.exe: $(stat -c %s "$stage/Hourwise.exe") bytes"
ls -l "$setup" "dist/$zip_name.zip"
