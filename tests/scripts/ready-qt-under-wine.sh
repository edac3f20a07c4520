#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A ready Qt for Windows, and a build folder that follows the Qt it is given. The finished Qt of
# the cache is packed (windows-qt.sh --pack) into a shared folder of the test's own; a copy of the
# tree has its Windows build folder configured against the cache's Qt, then, with an empty cache
# of its own, takes the packed Qt from the shared folder (building none), unpacks it elsewhere and
# builds against that (windows-build.sh): the same build folder now links the unpacked Qt and
# names nothing of the first, and the program runs under Wine. A packed Qt whose recipe names
# another qt6-base source, or that holds a link, is refused.
#
#   ready-qt-under-wine.sh      (scripts/windows-test.sh runs it, with DISPLAY and WINEPREFIX set)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The Qt the Windows build of the tree uses, finished already (windows-build.sh built it).
first_qt=$("$top/scripts/windows-qt.sh" --no-build | tail -n 1)
key=$("$top/scripts/windows-qt.sh" --key)
shared=$work/beside/shared
"$top/scripts/windows-qt.sh" --pack "$shared/windows-qt/$key.tar.xz" >/dev/null
echo "ok: packed $key ($(stat -c %s "$shared/windows-qt/$key.tar.xz") bytes)"

# A packed Qt is not taken when its recipe names another source (changed after packing), nor
# when it holds a link, which could lead out of the cache.
mkdir -p "$work/tampered" "$work/bad-source/windows-qt" "$work/bad-link/windows-qt"
tar -xJf "$shared/windows-qt/$key.tar.xz" -C "$work/tampered"
sed -i 's/^qt6-base source \(.*\)$/qt6-base source \1+deb12u1/' "$work/tampered/$key/recipe.txt"
tar -C "$work/tampered" -cJf "$work/bad-source/windows-qt/$key.tar.xz" "$key"
mkdir -p "$work/linked/$key"
ln -s /etc "$work/linked/$key/prefix"
tar -C "$work/linked" -cJf "$work/bad-link/windows-qt/$key.tar.xz" "$key"
for entry in "source|naming another qt6-base source" "link|holding a link"; do
    bad=${entry%%|*} what=${entry#*|}
    if out=$(HOURWISE_WINDOWS_QT_CACHE=$work/cache-$bad HOURWISE_SHARED_DIR=$work/bad-$bad \
             "$top/scripts/windows-qt.sh" --no-build 2>&1); then
        fail "a packed Qt $what was taken: $out"
    fi
    grep -q 'it is not used' <<<"$out" || fail "the refusal of a packed Qt $what does not say why: $out"
    [ ! -e "$work/cache-$bad/$key/complete" ] || fail "the packed Qt $what was left in the cache as finished"
    echo "ok: a packed Qt $what is refused"
done

# A copy of the tree as it stands, its Windows build folder configured against the cache's Qt.
tree=$work/elsewhere/hourwise
mkdir -p "$tree"
(cd "$top" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -xf - -C "$tree"
cmake -S "$tree" -B "$tree/build-windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$first_qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release >"$work/first-configure.log" 2>&1 ||
    { tail -n 30 "$work/first-configure.log" >&2; fail "configuring against $first_qt failed"; }
grep -qF "$first_qt/lib/libQt6Core.a" <(ninja -C "$tree/build-windows" -t commands Hourwise.exe | tail -n 1) ||
    fail "the folder configured against $first_qt would not link it"

# The ready Qt, unpacked into an empty cache elsewhere: no Qt is built.
cache=$work/other-cache
export HOURWISE_WINDOWS_QT_CACHE=$cache HOURWISE_SHARED_DIR=$shared
second_qt=$("$top/scripts/windows-qt.sh" --no-build 2>"$work/take.log" | tail -n 1) ||
    { cat "$work/take.log" >&2; fail "the packed Qt in $shared was not taken"; }
[ "$second_qt" = "$cache/$key/prefix" ] || fail "the packed Qt went to $second_qt, not $cache/$key/prefix"
echo "ok: the packed Qt is taken into $cache, and none is built"

# The same build folder, now against the unpacked Qt: configured afresh, it links that Qt and
# names nothing of the first.
(cd "$tree" && scripts/windows-build.sh >"$work/second-build.log" 2>&1) ||
    { tail -n 30 "$work/second-build.log" >&2; fail "the build against the unpacked Qt failed"; }
grep -q 'configuring it afresh' "$work/second-build.log" || fail "the build folder was not configured afresh"
link=$(ninja -C "$tree/build-windows" -t commands Hourwise.exe | tail -n 1)
grep -qF "$second_qt/lib/libQt6Core.a" <<<"$link" || fail "Hourwise.exe does not link the unpacked Qt: $link"
if grep -rlF "$first_qt" "$tree/build-windows" --include=CMakeCache.txt --include='*.ninja' --include='*.cmake' |
   grep -q .; then
    fail "the build folder still names the first Qt ($first_qt)"
fi
echo "ok: the build folder follows the Qt it is given: Hourwise.exe links $second_qt"

# The program built against the unpacked Qt, used as a Windows user would.
"$top/tests/platform/windows/program-under-wine.sh" "$tree/build-windows/stage/Hourwise.exe"
echo "ok: Hourwise.exe built against the unpacked Qt runs under Wine"
