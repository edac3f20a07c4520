#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source the repository tracks is laid out as .clang-format says, and
# fails naming the files that are not. With --fix it formats those files in place instead.
#
#   scripts/check-format.sh [--fix]
#
# Only files git tracks count (git ls-files), so build folders and local scratch files never
# do. The layout is that of clang-format 14, Debian 12's; other versions may wrap a line
# differently, so a different one is named on stderr before the check.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=
case "${1:-}" in
    "") ;;
    --fix) fix=1 ;;
    *) echo "usage: check-format.sh [--fix]" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "usage: check-format.sh [--fix]" >&2; exit 2; }

command -v clang-format >/dev/null || { echo "missing clang-format: apt-get install clang-format" >&2; exit 2; }
version=$(clang-format --version)
[[ $version =~ version\ 14\. ]] || echo "check-format.sh: $version is not clang-format 14" >&2

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')

unformatted=()
for file in "${files[@]}"; do
    # A file that is not formatted gives clang-format-violations; any other failure (an unreadable
    # file, a broken .clang-format) is no verdict on the file and stops the check.
    if ! report=$(clang-format --style=file --dry-run --Werror -- "$file" 2>&1); then
        if [[ $report == *"[-Wclang-format-violations]"* ]]; then
            unformatted+=("$file")
        else
            echo "check-format.sh: clang-format failed on $file:" >&2
            echo "$report" >&2
            exit 2
        fi
    fi
done

if [ ${#unformatted[@]} -eq 0 ]; then
    echo "all ${#files[@]} C++ sources are formatted"
    exit 0
fi
if [ -n "$fix" ]; then
    clang-format --style=file -i -- "${unformatted[@]}"
    printf 'formatted %s\n' "${unformatted[@]}"
    exit 0
fi
printf 'not formatted: %s\n' "${unformatted[@]}" >&2
echo "${#unformatted[@]} of ${#files[@]} C++ sources are not formatted; scripts/check-format.sh --fix formats them" >&2
exit 1
