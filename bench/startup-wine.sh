#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start-up of the Windows program under Wine against the same static Qt's stock form
# of the main window's controls (bench_startup_stock.exe: the same labels, fields, time fields
# and buttons at the same places, no logic), on one Xvfb screen, as bench/startup.sh does on
# Linux. Run by hand after scripts/windows-build.sh --tests:
#
#   bench/startup-wine.sh [RUNS] [BUILD]    RUNS turns of each in turn (10 unless told), after one
#                                           start of each that is not counted; build-windows/
#                                           unless told
#
# Each start is timed from just before the shell starts Wine on the program (an already running
# Wine server and prefix, bench/wine-bench under BUILD, made on first use) to the window's first
# expose and to its first painted frame, as the programs' own probes report them. The table gives
# the median and the range of each, and of the processor time used by the first frame (the figure
# other work on the machine disturbs least), and the program's median over the stock form's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-10}
build=${2:-build-windows}
names=(program stock)
exes=("$build/Hourwise.exe" "$build/bench_startup_stock.exe")
for exe in "${exes[@]}"; do
    [ -f "$exe" ] || { echo "missing $exe: run scripts/windows-build.sh --tests first" >&2; exit 2; }
done
wine=$(command -v /usr/lib/wine/wine64 || command -v wine)

work=$(mktemp -d)
xvfb=
export WINEPREFIX=$PWD/$build/bench/wine-bench
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export LANG=en_US.UTF-8 LC_ALL= WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The prefix, and a Wine server that stays for all the runs.
"$here/../scripts/wine-run.sh" --prepare
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

results=$work/results
measure() { # I
    local line
    line=$(HOURWISE_STARTUP_PROBE=$EPOCHREALTIME timeout 60 "$wine" "${exes[$1]}" 2>/dev/null |
        tr -d '\r' | grep '^visible_ms ') || { echo "${names[$1]} gave no figures" >&2; exit 1; }
    echo "${names[$1]} $line" >>"$results"
}
narrowed=$(HOURWISE_STARTUP_PROBE=1 timeout 60 "$wine" "${exes[0]}" 2>/dev/null | tr -d '\r' |
    grep '^narrowed' | awk -F'\t' '{ for (i = 2; i <= NF; i++) printf "%s ", $i }') || true
echo "narrowed by the program: ${narrowed:-none}"
for i in "${!names[@]}"; do
    HOURWISE_STARTUP_PROBE=1 timeout 60 "$wine" "${exes[$i]}" >/dev/null 2>&1 || true
done
for _ in $(seq "$runs"); do
    for i in "${!names[@]}"; do
        measure "$i"
    done
done

values() { # NAME FIELD
    awk -v n="$1" -v f="$2" '$1 == n { for (i = 2; i < NF; i += 2) if ($i == f) print $(i + 1) }' "$results" | sort -g
}
median() { values "$@" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { values "$@" | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.0f-%.0f", lo, hi }'; }
printf '%-16s %10s %12s %10s %12s %8s\n' "$runs runs, ms" program range stock range "÷ stock"
for field in visible_ms paint_ms cpu_ms; do
    a=$(median program "$field")
    b=$(median stock "$field")
    printf '%-16s %10.1f %12s %10.1f %12s %8s\n' "$field" "$a" "$(range program "$field")" "$b" \
        "$(range stock "$field")" "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')"
done
