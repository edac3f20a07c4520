#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the program's start-up against a bare one-label window of the same size, turn about
# (program, window, program, ...) on one Xvfb screen, and prints the medians and their ratios:
# milliseconds to the window's first expose and to its first painted frame, processor time used
# by then (the figure that other work on the machine disturbs least), and resident memory (VmRSS,
# and its peak VmHWM) at that frame. Run by hand after a build with the tests:
#
#   bench/startup.sh [RUNS] [BUILD]      (11 runs each and build/ unless told)
set -euo pipefail
runs=${1:-11}
build=${2:-build}
program=$build/app/hourwise
yardstick=$build/bench/bench_startup_onelabel
for exe in "$program" "$yardstick"; do
    [ -x "$exe" ] || { echo "missing $exe: build with the tests first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "missing Xvfb: apt-get install xvfb" >&2; exit 2; }

display=":$((70 + $$ % 20))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
results=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$results"' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# One run: "NAME visible_ms V paint_ms P cpu_ms C rss_kb R hwm_kb H". The launch time is taken by the
# shell just before the start, so loading the libraries counts.
measure() {
    local line
    line=$(HOURWISE_STARTUP_PROBE=$EPOCHREALTIME timeout 30 "$2" 2>/dev/null | grep '^visible_ms ') ||
        { echo "$1 gave no figures" >&2; exit 1; }
    echo "$1 $line" >>"$results"
}
# A first start of each, not counted, fills the file cache.
HOURWISE_STARTUP_PROBE=1 "$program" >/dev/null 2>&1 || true
HOURWISE_STARTUP_PROBE=1 "$yardstick" >/dev/null 2>&1 || true
for _ in $(seq "$runs"); do
    measure program "$program"
    measure one-label "$yardstick"
done

median() { # NAME FIELD
    awk -v n="$1" -v f="$2" '$1 == n { for (i = 2; i < NF; i += 2) if ($i == f) print $(i + 1) }' "$results" |
        sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '%-24s %12s %12s %8s\n' "median of $runs runs" program one-label ratio
for field in visible_ms paint_ms cpu_ms rss_kb hwm_kb; do
    a=$(median program "$field")
    b=$(median one-label "$field")
    printf '%-24s %12s %12s %8s\n' "$field" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
done
