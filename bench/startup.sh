#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program's start-up against floors on one Xvfb screen: the main window's controls
# built with Qt's stock widgets and no logic ("stock"); the same form with the captions that the
# program narrows to fit set in the same narrowed fonts ("stock+fonts": what the window shows,
# without the work of choosing those fonts); and a bare window of the same size holding one label
# ("one-label"). Run by hand after a build with the tests:
#
#   bench/startup.sh [RUNS] [BUILD]        times: RUNS turns (11 unless told) of each in turn,
#                                          and build/ unless told
#   bench/startup.sh --count [BUILD] [DIR] instructions to the first frame, counted by callgrind
#   bench/startup.sh --count --languages [BUILD] [DIR]
#                                          the same, and the program's count in each of its
#                                          languages against English's
#
# The times are medians over the turns: milliseconds to the window's first expose and to its first
# painted frame, processor time used by then (the figure that other work on the machine disturbs
# least), and resident memory (VmRSS, and its peak VmHWM) at that frame. The counts are exact and
# barely moved by a busy machine: each program runs once under callgrind and ends at once after its
# first frame, so everything from the loading of its libraries to that frame counts and nothing
# after. With DIR the callgrind files stay there (callgrind.NAME) for callgrind_annotate.
#
# With --languages the program also starts once in each language it has a translation for,
# asked for through LANGUAGE with the regional formats of C.UTF-8 (so that only the language
# differs), and English the same way without LANGUAGE; the table gives each language's count,
# its ratio to English's, and the captions the program set narrower to fit and at how many
# stretches (each stretch of a font is a font loaded).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=time
languages=
if [ "${1:-}" = "--count" ]; then
    mode=count
    shift
    if [ "${1:-}" = "--languages" ]; then
        languages=1
        shift
    fi
    build=${1:-build}
    keep=${2:-}
else
    runs=${1:-11}
    build=${2:-build}
fi
"$here/../scripts/install-deps.sh" bench
names=(program stock stock+fonts one-label)
exes=("$build/app/hourwise" "$build/bench/bench_startup_stock" "$build/bench/bench_startup_stock"
      "$build/bench/bench_startup_onelabel")
for exe in "${exes[@]}"; do
    [ -x "$exe" ] || { echo "missing $exe: build with the tests first" >&2; exit 2; }
done

display=":$((70 + $$ % 20))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
export DISPLAY=$display QT_QPA_PLATFORM=xcb
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# The captions the program narrows on this machine's fonts, and their stretches, as its probe
# lists them ("narrowed<TAB>CAPTION=STRETCH<TAB>..."), for the stock form to show the same.
narrowed=$(HOURWISE_STARTUP_PROBE=1 HOURWISE_STARTUP_PROBE_HALT=1 timeout 30 "${exes[0]}" 2>/dev/null |
    grep '^narrowed') || { echo "the program gave no list of narrowed captions" >&2; exit 1; }
IFS=$'\t' read -r -a fields <<<"$narrowed"
narrow_args=()
for field in "${fields[@]:1}"; do
    narrow_args+=(--narrow "$field")
done
echo "narrowed by the program: ${fields[*]:1}"
# Sets cmd to the command line of the I-th program.
command_of() { # I
    cmd=("${exes[$1]}")
    [ "${names[$1]}" != stock+fonts ] || cmd+=("${narrow_args[@]}")
}

if [ "$mode" = count ]; then
    # A program that forks (a D-Bus launcher, say) leaves a file for the child as well, holding
    # the parent's count up to the fork; the parent's own file is the one with the most.
    # Settings for env to change first, if any (count_env).
    count_env=()
    count() { # NAME COMMAND...
        local name=$1
        shift
        # A second try where the first fails: on a busy machine the window manager-less X server
        # now and then loses a start.
        local try
        for try in 1 2; do
            rm -f "$work/$name".*
            env "${count_env[@]}" HOURWISE_STARTUP_PROBE=1 HOURWISE_STARTUP_PROBE_HALT=1 timeout 300 \
                valgrind --tool=callgrind --callgrind-out-file="$work/$name.%p" "$@" >/dev/null 2>&1 && break
            [ "$try" = 1 ] || { echo "$name did not reach its first frame under callgrind" >&2; exit 1; }
        done
        local best=0 file n
        for file in "$work/$name".*; do
            n=$(awk '/^(summary|totals):/ { print $2; exit }' "$file")
            if [ "${n:-0}" -gt "$best" ]; then
                best=$n
                [ -z "$keep" ] || cp "$file" "$keep/callgrind.$name"
            fi
        done
        echo "$best"
    }
    [ -z "$keep" ] || mkdir -p "$keep"
    declare -A counted
    for i in "${!names[@]}"; do
        command_of "$i"
        counted[${names[$i]}]=$(count "${names[$i]}" "${cmd[@]}")
    done
    printf '%-28s %14s %14s %14s %14s\n' "instructions to first frame" "${names[@]}"
    printf '%-28s %14s %14s %14s %14s\n' "" "${counted[program]}" "${counted[stock]}" "${counted[stock+fonts]}" \
        "${counted[one-label]}"
    printf '%-28s %14s %14s %14s %14s\n' "program ÷" "" "$(ratio "${counted[program]}" "${counted[stock]}")" \
        "$(ratio "${counted[program]}" "${counted[stock+fonts]}")" "$(ratio "${counted[program]}" "${counted[one-label]}")"
    [ -n "$languages" ] || exit 0

    # The translations built in, by their source files' names.
    langs=()
    for ts in "$here"/../translations/hourwise_*.ts; do
        name=${ts##*/hourwise_}
        langs+=("${name%.ts}")
    done
    # Sets count_env to the settings of language $1 ("en": English) and nothing else of the kind.
    set_language() { # LANGUAGE
        count_env=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u FC_LANG LANG=C.UTF-8)
        [ "$1" = en ] || count_env+=(LANGUAGE="$1")
    }
    # "N at S": the captions the program narrowed, and the stretches it set them at.
    narrowing() { # LANGUAGE
        local line
        set_language "$1"
        line=$(env "${count_env[@]}" HOURWISE_STARTUP_PROBE=1 HOURWISE_STARTUP_PROBE_HALT=1 timeout 30 \
            "${exes[0]}" 2>/dev/null | grep '^narrowed') || { echo "?"; return; }
        printf '%s\n' "$line" | tr '\t' '\n' | tail -n +2 | awk -F= 'NF > 1 { n++; s[$NF] = 1 }
            END { k = 0; for (x in s) k++; printf "%d at %d", n, k }'
    }
    declare -A inLanguage
    for language in en "${langs[@]}"; do
        set_language "$language"
        inLanguage[$language]=$(count "program.$language" "${exes[0]}")
    done
    echo
    printf '%-8s %14s %10s %22s\n' language instructions "÷ English" "narrowed at stretches"
    for language in en "${langs[@]}"; do
        printf '%-8s %14s %10s %22s\n' "$language" "${inLanguage[$language]}" \
            "$(ratio "${inLanguage[$language]}" "${inLanguage[en]}")" "$(narrowing "$language")"
    done
    printf '%-8s %14s %10s\n' "floors" "" "English ÷"
    printf '%-8s %14s %10s\n' stock "${counted[stock]}" "$(ratio "${inLanguage[en]}" "${counted[stock]}")"
    printf '%-8s %14s %10s\n' "+fonts" "${counted[stock+fonts]}" "$(ratio "${inLanguage[en]}" "${counted[stock+fonts]}")"
    exit 0
fi

results=$work/results
# One run: "NAME visible_ms V paint_ms P cpu_ms C rss_kb R hwm_kb H". The launch time is taken by the
# shell just before the start, so loading the libraries counts.
measure() { # I
    local line
    command_of "$1"
    line=$(HOURWISE_STARTUP_PROBE=$EPOCHREALTIME timeout 30 "${cmd[@]}" 2>/dev/null | grep '^visible_ms ') ||
        { echo "${names[$1]} gave no figures" >&2; exit 1; }
    echo "${names[$1]} $line" >>"$results"
}
# A first start of each, not counted, fills the file cache.
for exe in "${exes[@]}"; do
    HOURWISE_STARTUP_PROBE=1 "$exe" >/dev/null 2>&1 || true
done
for _ in $(seq "$runs"); do
    for i in "${!names[@]}"; do
        measure "$i"
    done
done

median() { # NAME FIELD
    awk -v n="$1" -v f="$2" '$1 == n { for (i = 2; i < NF; i += 2) if ($i == f) print $(i + 1) }' "$results" |
        sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '%-20s %10s %10s %11s %10s %8s %8s %8s\n' "median of $runs runs" "${names[@]}" "÷ stock" "÷ +fonts" \
    "÷ 1-label"
for field in visible_ms paint_ms cpu_ms rss_kb hwm_kb; do
    a=$(median program "$field")
    b=$(median stock "$field")
    f=$(median stock+fonts "$field")
    c=$(median one-label "$field")
    printf '%-20s %10s %10s %11s %10s %8s %8s %8s\n' "$field" "$a" "$b" "$f" "$c" "$(ratio "$a" "$b")" \
        "$(ratio "$a" "$f")" "$(ratio "$a" "$c")"
done
