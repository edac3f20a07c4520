#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under each language setting of the table below, bad ones included, and
# checks that it comes up in the language expected (English, or the best match) with nothing
# printed on the terminal: --help's description without a display, and under Xvfb with openbox
# the Calendar window's title after a click on its button. Each start ends with Alt+F4 and exit
# code 0. Some rows start it with DejaVu as the only fonts: in the windows a language those cannot
# show gives way to the next one listed, or to English, while --help, drawn by the terminal, keeps
# it (such a row names the window's language, then --help's: "de/ja").
#
#   startup-languages.sh PROGRAM
#
# Needs xvfb, openbox and xdotool (scripts/install-deps.sh test installs them).
set -u

prog=${1:?usage: startup-languages.sh PROGRAM}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || fail "missing $tool (run scripts/install-deps.sh test)"
done
[ -x "$prog" ] || fail "no program at $prog"

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wait-for.sh"
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11-desktop.sh"

# What each language shows: --help's description and the Calendar window's title.
declare -A description=(
    [en]="Works out the pay for a day and for a number of working days."
    [de]="Berechnet den Lohn für einen Tag und für mehrere Arbeitstage."
    [fr]="Calcule le salaire d’une journée et de plusieurs jours ouvrés."
    [pt_BR]="Calcula o salário de um dia e de vários dias úteis."
    [pt]="Calcula o vencimento de um dia e de vários dias úteis."
    [ja]="1 日分と、複数の勤務日分の給与を計算します。"
    [zh_CN]="计算一天及若干工作日的工资。"
)
declare -A calendar=([en]="Calendar" [de]="Kalender" [fr]="Calendrier" [pt_BR]="Calendário" [pt]="Calendário"
                     [ja]="カレンダー")

long=$(printf 'a%.0s' {1..10000})
# Each row: the language expected, then the settings (nothing else of the caller's environment).
rows=(
    "en|LANG=C"
    "en|LANG=POSIX"
    "en|LANG=xx_YY"
    "en|LANG=xx_YY.UTF-8"
    "de|LANG=de_DE@euro"
    "en|LANG=.UTF-8"
    "en|LANG=$long"
    "en|LANGUAGE=$long LANG=C.UTF-8"
    "en|LC_ALL=$long"
    "en|LANGUAGE= LANG="
    "en|LANGUAGE=::: LANG=C.UTF-8"
    "fr|LANGUAGE=xx:fr LANG=C.UTF-8"
    "pt_BR|LANGUAGE=pt_BR:de LANG=C.UTF-8"
    "de|LANGUAGE=de_DE@euro LANG=C.UTF-8"
    "de|LANG=en_GB.UTF-8 LC_MESSAGES=de_DE.UTF-8"
    "fr|LANG=de_DE.UTF-8 LC_ALL=fr_FR.UTF-8"
    "en|LANGUAGE=en:de LANG=de_DE.UTF-8"
    "pt|LANGUAGE=pt_PT LANG=C.UTF-8"
    "pt_BR|LANGUAGE=pt LANG=C.UTF-8"
    "ja|LANGUAGE=ja LANG=C.UTF-8"
)

workdir=$(mktemp -d)
# DejaVu alone: Latin, Cyrillic, Arabic and Hebrew letters, no Japanese or Chinese ones.
dejavu_only=$workdir/dejavu-only.conf
cat >"$dejavu_only" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$workdir/fontconfig</cachedir></fontconfig>
EOF
rows+=(
    "de/ja|LANGUAGE=ja:de LANG=C.UTF-8 FONTCONFIG_FILE=$dejavu_only"
    "en/zh_CN|LANGUAGE=zh_CN LANG=C.UTF-8 FONTCONFIG_FILE=$dejavu_only"
)
trap stop_started EXIT
# Only the settings of a row reach the program, and what any session has: PATH, the runtime
# folder (without one Qt says so on the terminal) and, in a sanitizer build, the sanitizers' options.
kept=(PATH="$PATH")
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && kept+=("$name=${!name}")
done
runtime=$workdir/runtime
mkdir -m 700 "$runtime"

start_x11_desktop

for row in "${rows[@]}"; do
    expected=${row%%|*}
    help_expected=${expected#*/}
    expected=${expected%/*}
    read -r -a settings <<<"${row#*|}"
    shown=${row#*|}
    shown=${shown//$long/<10,000 letters>}

    # --help, without a display.
    help=$(env -i "${kept[@]}" XDG_RUNTIME_DIR="$runtime" "${settings[@]}" "$prog" --help 2>"$workdir/help.err")
    code=$?
    [ $code -eq 0 ] || fail "$shown: --help ended with $code"
    [ -s "$workdir/help.err" ] && fail "$shown: --help printed on stderr: $(cat "$workdir/help.err")"
    grep -qxF -- "${description[$help_expected]}" <<<"$help" || fail "$shown: --help is not in $help_expected: $help"

    # The window.
    env -i "${kept[@]}" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb "${settings[@]}" \
        "$prog" >"$workdir/program.log" 2>&1 &
    program=$!
    pids+=("$program")
    wait_for 20 find_window || fail "$shown: no window came up: $(cat "$workdir/program.log")"
    # The Calendar button sits in the footer, 125 pixels in and 20 above the bottom.
    active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }
    xdotool windowactivate "$wid" 2>/dev/null
    wait_for 5 active || fail "$shown: the window never became active"
    xdotool mousemove --window "$wid" 125 422 click 1
    title=${calendar[$expected]}
    find_calendar() {
        cal=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$cal" ]
    }
    wait_for 10 find_calendar || fail "$shown: no window titled '$title' after a click on Calendar"
    calendar_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$cal" ]; }
    wait_for 5 calendar_active || fail "$shown: the Calendar window never became active"
    xdotool key --clearmodifiers alt+F4
    calendar_gone() { ! xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; }
    wait_for 10 calendar_gone || fail "$shown: the Calendar window did not close"
    wait_for 5 active || xdotool windowactivate "$wid" 2>/dev/null
    wait_for 5 active || fail "$shown: the main window did not come back"
    xdotool key --clearmodifiers alt+F4
    ended() {
        local state
        state=$(ps -o stat= -p "$program" 2>/dev/null)
        [ -z "$state" ] || [ "${state:0:1}" = Z ]
    }
    wait_for 10 ended || fail "$shown: the program did not end after Alt+F4"
    wait "$program"
    code=$?
    [ $code -eq 0 ] || fail "$shown: ended with exit code $code: $(cat "$workdir/program.log")"
    [ -s "$workdir/program.log" ] && fail "$shown: printed on the terminal: $(cat "$workdir/program.log")"
    echo "ok: $shown: $expected, nothing printed"
done
