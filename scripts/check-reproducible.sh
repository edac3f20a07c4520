#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the current commit twice, in two fresh clones at different paths, one after the other,
# with different time zones, locales and umasks, and checks that both builds give the same bytes;
# on a difference it prints diffoscope's report and fails.
#
#   scripts/check-reproducible.sh [--windows] [--deb] [FILE...]
#
# --windows: Hourwise.exe, the installer and the portable zip (scripts/windows-build.sh; both
# clones use the cached Qt for Windows). --deb: the Debian packages (scripts/package.sh, without
# the package's tests). Neither: both. Each FILE (a downloaded Hourwise-<version>-setup.exe, say)
# is compared with the rebuilt artefact of the same name. Changes not committed are not built.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

windows=
deb=
downloads=()
for argument in "$@"; do
    case $argument in
        --windows) windows=1 ;;
        --deb) deb=1 ;;
        -*) echo "usage: check-reproducible.sh [--windows] [--deb] [FILE...]" >&2; exit 2 ;;
        *)
            [ -f "$argument" ] || { echo "check-reproducible.sh: no file $argument" >&2; exit 2; }
            downloads+=("$(cd "$(dirname "$argument")" && pwd)/$(basename "$argument")")
            ;;
    esac
done
if [ -z "$windows$deb" ]; then
    windows=1
    deb=1
fi

scripts/install-deps.sh reproducible
[ -z "$windows" ] || scripts/install-deps.sh windows
[ -z "$deb" ] || scripts/install-deps.sh package

commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "check-reproducible.sh: the working tree has changes that are not committed; building commit $commit without them" >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The second clone lies deeper, under another name, so that no path can pass unnoticed.
clones=("$work/one/hourwise" "$work/second/build-here/hourwise-again")
zones=(UTC Pacific/Kiritimati)
locales=(C.UTF-8 de_DE.UTF-8)
umasks=(022 077)

# build <index>: clones the commit and builds what was asked for; collects the artefacts in
# $work/out-<index>.
build() {
    local index=$1 clone=${clones[$1]} out=$work/out-$1
    mkdir -p "$(dirname "$clone")" "$out"
    git clone --quiet --no-hardlinks "$top" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    echo "Build $((index + 1)) of 2 in $clone (TZ=${zones[$index]}, LC_ALL=${locales[$index]}, umask ${umasks[$index]})"
    (
        cd "$clone"
        umask "${umasks[$index]}"
        export TZ=${zones[$index]} LC_ALL=${locales[$index]}
        if [ -n "$windows" ]; then
            scripts/windows-build.sh >"$out/windows-build.log" 2>&1 ||
                { tail -n 40 "$out/windows-build.log" >&2; exit 1; }
            cp build-windows/stage/Hourwise.exe dist/Hourwise-*-setup.exe dist/Hourwise-*-win64.zip "$out/"
        fi
        if [ -n "$deb" ]; then
            DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" scripts/package.sh >"$out/package.log" 2>&1 ||
                { tail -n 40 "$out/package.log" >&2; exit 1; }
            cp dist/*.deb "$out/"
        fi
    )
    rm -rf "$clone"
}

started=$(date +%s)
build 0
# Another second at least, so that no time of the build can pass for the commit's.
sleep 1
build 1
echo "Both builds took $(($(date +%s) - started)) s"

# A difference in a program can fill gigabytes of disassembly: the first 200 kB tell where it is.
diffoscope_options=(--text - --max-text-report-size 200000 --max-diff-block-lines 60)
failed=
echo "SHA-256 of commit $commit:"
for first in "$work"/out-0/*; do
    case $first in *.log) continue ;; esac
    name=$(basename "$first")
    second=$work/out-1/$name
    if [ ! -f "$second" ]; then
        echo "DIFFERS: only the first build made $name"
        failed=1
    elif cmp -s "$first" "$second"; then
        echo "$(sha256sum "$first" | cut -d' ' -f1)  $name"
    else
        echo "DIFFERS: $name"
        diffoscope "${diffoscope_options[@]}" "$first" "$second" || true
        failed=1
    fi
done
for download in "${downloads[@]}"; do
    name=$(basename "$download")
    built=$work/out-0/$name
    if [ ! -f "$built" ]; then
        echo "DIFFERS: the build made no $name"
        failed=1
    elif cmp -s "$download" "$built"; then
        echo "same: $download is what commit $commit builds"
    else
        echo "DIFFERS: $download is not what commit $commit builds"
        diffoscope "${diffoscope_options[@]}" "$download" "$built" || true
        failed=1
    fi
done
if [ -n "$failed" ]; then
    echo "check-reproducible.sh: FAIL: not the same bytes (the differences are above)" >&2
    exit 1
fi
echo "ok: both builds gave the same bytes"
