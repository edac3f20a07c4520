#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Hourwise from a clean copy of this tree and checks it: lintian on
# the .changes and the .deb (any error or warning fails), blhc on the build log (every compile
# and link line carries the hardening flags), and the program's ELF hardening.
#
#   scripts/package.sh
#
# Installs what is missing first (scripts/install-deps.sh package). Leaves in dist/ the .deb,
# its -dbgsym package, the .changes and .buildinfo files and the build log (.build). The package
# build runs the tests that need no display; DEB_BUILD_OPTIONS is passed on, with parallel=2
# unless it says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "package.sh: FAIL: $*" >&2
    exit 1
}

scripts/install-deps.sh package

version=$(dpkg-parsechangelog -S Version)
source_name=$(dpkg-parsechangelog -S Source)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
upstream=${version#*:}
upstream=${upstream%-*}
# File names carry the version without its epoch.
file_version=${version#*:}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- A clean copy: the files of the working tree, without build folders or anything ignored --
copy=$work/$source_name-$upstream
mkdir "$copy"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files as they stand; a tracked file deleted in the tree stays out.
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -cf - | tar -xf - -C "$copy"
else
    tar --exclude=./.git --exclude='./build*' --exclude=./dist --exclude='./obj-*' -cf - . |
        tar -xf - -C "$copy"
fi

# --- Build -----------------------------------------------------------------------------------
build_options=${DEB_BUILD_OPTIONS:-}
[[ " $build_options " == *" parallel="* ]] || build_options="${build_options:+$build_options }parallel=2"
log=$work/build.log
echo "Building $source_name $version ($arch) in $copy with DEB_BUILD_OPTIONS='$build_options'"
# blhc reads dpkg's messages in the log, and knows them only in English: the build speaks English
# whatever the caller's language, and keeps the caller's other locale settings.
if ! (cd "$copy" && export LANG=${LC_ALL:-${LANG:-C.UTF-8}} LC_MESSAGES=C.UTF-8 LANGUAGE= && unset LC_ALL &&
      DEB_BUILD_OPTIONS=$build_options dpkg-buildpackage -us -uc -b) >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    fail "dpkg-buildpackage failed (last lines above)"
fi
grep -E '^(Total Test time|[0-9]+% tests passed)' "$log" || true

rm -rf dist
mkdir dist
cp "$log" "dist/${source_name}_${file_version}_${arch}.build"
shopt -s nullglob
outputs=("$work"/*.deb "$work"/*.changes "$work"/*.buildinfo)
shopt -u nullglob
[ ${#outputs[@]} -gt 0 ] || fail "dpkg-buildpackage left no package"
mv "${outputs[@]}" dist/
deb=dist/${source_name}_${file_version}_${arch}.deb
changes=dist/${source_name}_${file_version}_${arch}.changes
[ -f "$deb" ] || fail "no $deb"
[ -f "$changes" ] || fail "no $changes"

# --- lintian: errors and warnings fail; informational tags and overrides are shown -----------
# lintian itself judges only tags that are not overridden, but it counts the overridden ones it
# shows (--show-overrides) as failures too; so it fails on nothing, and its E: and W: lines decide.
echo "lintian $changes $deb"
lintian_out=$(lintian --fail-on none --display-info --show-overrides "$changes" "$deb" 2>&1) ||
    { echo "$lintian_out"; fail "lintian could not check the package"; }
echo "$lintian_out"
! grep -qE '^[EW]: ' <<<"$lintian_out" || fail "lintian reports errors or warnings (above)"

# --- The hardening flags on every compile and link command -----------------------------------
# --debian: Debian's compiler makes PIE by default, with no flag on the command line to find;
# the ELF check below sees it in the program itself.
blhc --debian --all "$log" || fail "blhc: hardening flags missing from the commands above"
echo "ok: blhc finds the hardening flags on every compile and link command"

# --- The program itself: PIE, full RELRO, stack protector, fortified functions, no RPATH ------
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
program=$unpacked/usr/bin/hourwise
[ -f "$program" ] || fail "the package has no /usr/bin/hourwise"
header=$(readelf -hW "$program")
dynamic=$(readelf -dW "$program")
segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -q 'Type: *DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" ||
    fail "hourwise is not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$segments" || fail "hourwise has no RELRO segment"
grep -qE 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "hourwise is not linked with -z now (full RELRO)"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "hourwise has no stack protector"
! grep -qE '\((RPATH|RUNPATH)\)' <<<"$dynamic" || fail "hourwise carries a library search path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
# Fortification shows as the checking variants (__memcpy_chk and the like) of the C library's
# functions that the code calls with sizes the compiler knows. As hardening-check judges it:
# some checked calls pass; only plain calls with no checked one at all fail.
fortified=$(grep -oE '\b__[a-z0-9_]+_chk\b' <<<"$symbols" | grep -v '^__stack_chk' | sort -u | paste -sd ' ')
fortifiable='memcpy|memmove|memset|mempcpy|strcpy|stpcpy|strncpy|strcat|strncat|sprintf|snprintf|vsprintf|vsnprintf|printf|fprintf|vprintf|vfprintf|fgets|read|pread|getcwd|realpath'
plain=$(grep -oE "\bUND ($fortifiable)(@|\b)" <<<"$symbols" | sed -E 's/^UND //; s/@$//' | sort -u | paste -sd ' ')
if [ -z "$fortified" ]; then
    [ -z "$plain" ] || fail "hourwise calls fortifiable functions unchecked ($plain) and none checked"
    fortified="none needed"
fi
echo "ok: hourwise is PIE with full RELRO (BIND_NOW), a stack protector, fortified calls ($fortified) and no RPATH"

echo
echo "Built:"
ls -l dist/
dpkg-deb -f "$deb" Package Version Architecture Installed-Size Depends Recommends
echo "Size of $deb: $(stat -c %s "$deb") bytes"
