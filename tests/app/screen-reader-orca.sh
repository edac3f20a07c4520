#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A real screen reader reads the real program: Orca, under Xvfb with openbox, in a D-Bus session
# of its own. Orca's debug log records each phrase it would speak ("SPEECH OUTPUT: '...'"); no
# sound device or speech server is needed for that, and none is started. The test tabs through
# the main window, hearing the new net income after each rate it leaves, reads a result with
# Orca's flat review, types 12*3= in the calculator and hears 36, opens the Calendar and tabs
# through it (today's day is read, marked as today; Go and Today speak the day they select),
# then opens About and reads its link line.
#
#   screen-reader-orca.sh PROGRAM
#
# Needs orca, xvfb, openbox, xdotool, x11-utils and dbus-daemon (scripts/install-deps.sh test
# installs them). Orca runs once per user: where another Orca already runs for this user (a
# screen reader user running the tests), the test cannot start its own and is skipped.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The session, inside its own D-Bus session bus.
if [ "${1:-}" = --session ]; then
    prog=$2 workdir=$3
    # shellcheck source=/dev/null
    source "$here/../../scripts/wait-for.sh"
    pids=()
    cleanup() {
        local i
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
            kill "${pids[i]}" 2>/dev/null
            # Orca needs a moment to stop; it must not outlive the session.
            wait_for 5 eval '! kill -0 '"${pids[i]}"' 2>/dev/null' || kill -9 "${pids[i]}" 2>/dev/null
            wait "${pids[i]}" 2>/dev/null
        done
    }
    trap cleanup EXIT
    log=$workdir/orca.log

    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
    pids+=($!)
    wait_for 10 test -s "$workdir/display" || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
    openbox >"$workdir/openbox.log" 2>&1 &
    pids+=($!)
    openbox_ready() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'; }
    wait_for 10 openbox_ready || fail "openbox did not start: $(cat "$workdir/openbox.log")"

    # Orca's speech stays in its log: Speech Dispatcher, which Orca would start to speak aloud,
    # is told not to start, so Orca finds no speech server and only logs what it would say.
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$workdir/orca"
    echo DisableAutoSpawn >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    # Orca writes its log in blocks to a file, line by line to a terminal: `script` gives it one
    # and keeps what it writes there, as it comes.
    script -q -f -c "exec orca --user-prefs '$workdir/orca' --debug-file=/dev/tty" "$log" >/dev/null 2>&1 &
    terminal=$!
    wait_for 10 eval 'orca=$(pgrep -P '"$terminal"' -x orca)' || fail "Orca did not start"
    pids+=("$terminal" "$orca")
    said() { tr -d '\r' <"$log" | grep -q -F "SPEECH OUTPUT: '$1'"; }
    wait_for 30 said "Screen reader on." || fail "Orca did not start: $(tr -d '\r' <"$log" | tail -n 5)"

    env -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb LANG=en_GB.UTF-8 LANGUAGE= LC_ALL= "$prog" \
        >"$workdir/program.log" 2>&1 &
    pids+=($!)

    # Orca also says that a key was typed ("tab "); the phrases of the program are what counts.
    spoken() { tr -d '\r' <"$log" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'[{\[].*$/\1/p" | grep -v -e ' $'; }
    # Whether Orca said `phrase` (one whole utterance; with `--within`, part of one) after the
    # last phrase heard; sets `at` to where.
    heard=0
    said() {
        local whole=-x n
        [ "$1" = --within ] && whole= && shift
        n=$(spoken | tail -n +"$((heard + 1))" | grep -n $whole -F -m 1 -- "$1" | cut -d: -f1)
        [ -n "$n" ] && at=$((heard + n))
    }
    # Waits for Orca to say the phrase next.
    hear() {
        wait_for 10 said "$@" || fail "Orca did not say '${*: -1}'; it said: $(spoken | tail -n +"$((heard + 1))")"
        heard=$at
        echo "ok: Orca says '${*: -1}'"
    }
    key() {
        xdotool key --clearmodifiers "$@"
        sleep 0.3
    }

    # --- Main window: each field by its name and value --------------------------------------
    hear "Hourwise."
    hear "Start of work 09:00:00 spin button."
    key shift # the first synthetic key switches the X server to xdotool's keyboard
    key Tab
    hear "End of work 17:00:00 spin button."
    key Tab
    hear "Work hours 8.0 spin button."
    key Tab
    hear "Overtime check box not checked."
    key Tab
    hear "Salary rate per hour text."
    xdotool type 10
    key Tab
    hear "Tax rate, one day text."
    # What the rate just left changed, read after the field that has the focus now.
    hear "Net income, one day: £80.00; Net income, working days: £400.00."
    # A result, read with flat review (Orca's reading of the screen, line by line): the line of
    # the focused field.
    key KP_Up
    hear --within "Gross income: £80.00"
    xdotool type 20
    key Tab
    hear "Working days 5.0 spin button."
    hear "Net income, one day: £64.00."
    # Enter computes where the focus stays: the figure is announced.
    xdotool type 6
    key Return
    hear "Net income, working days: £480.00"
    for phrase in "Tax rate, working days text." "Reset All push button." "Calculator push button."; do
        key Tab
        hear "$phrase"
    done

    # --- Calculator: the display has the focus, and its changes are spoken -----------------
    key space
    hear "Calculator dialog."
    hear "Display read only text."
    for k in 1 2 asterisk 3 equal; do key $k; done
    hear "36"
    key ctrl+m
    hear "Memory in use"
    key Escape
    hear "0"
    key alt+F4
    hear "Calculator push button."
    key Tab
    hear "Calendar push button."

    # --- Calendar: today's day, marked as today; Go and Today speak the day they select ------
    today=$(LC_ALL=C date +'%A, %-d %B %Y')
    # A year on, in the date field's year: the same day (28 February for 29 February).
    later=$(python3 -c 'import datetime as d; t = d.date.today(); n = t.replace(year=t.year + 1, day=min(t.day, 28) if (t.month, t.day) == (2, 29) else t.day); print(n.strftime("%A, ") + str(n.day) + n.strftime(" %B %Y"))')
    key space
    hear "Calendar dialog."
    hear "$today."
    hear "Today."
    key Tab
    hear "Go to date: $(LC_ALL=C date +'%d/%m/%Y') spin button."
    key Right
    key Right
    key Up
    key Tab
    hear "Go push button."
    key space
    hear "$later"
    key Tab
    hear "Today push button."
    key space
    hear "$today"
    # Enter in the date field goes there too.
    key shift+Tab
    key shift+Tab
    hear --within "Go to date:"
    key Up
    key Return
    hear "$later"
    for phrase in "Go push button." "Today push button." "Close push button."; do
        key Tab
        hear "$phrase"
    done
    key space

    # --- About: the link -----------------------------------------------------------------------
    hear "Calendar push button."
    key Tab
    hear "About push button."
    key space
    hear "About dialog Copyright © 2026 The Hourwise developers."
    hear "OK push button."
    key KP_Home
    key KP_Home
    hear "Contact info: hourwise@example.org"
    key Escape
    exit 0
fi

prog=${1:?usage: screen-reader-orca.sh PROGRAM}
for tool in orca Xvfb openbox xdotool xprop dbus-run-session; do
    command -v "$tool" >/dev/null || fail "missing $tool (run scripts/install-deps.sh test)"
done
[ -x "$prog" ] || fail "no program at $prog"
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: Orca already runs for this user, and it runs only once per user"
    exit 77
fi

workdir=$(mktemp -d)
mkdir -m 700 "$workdir/runtime"
# Orca's settings, the speech settings and the session's runtime folder are the test's own.
HOME=$workdir XDG_RUNTIME_DIR=$workdir/runtime XDG_CONFIG_HOME=$workdir/config XDG_CACHE_HOME=$workdir/cache \
    XDG_DATA_HOME=$workdir/data dbus-run-session -- bash "${BASH_SOURCE[0]}" --session "$prog" "$workdir" \
    > >(grep -v -e SpiRegistry) 2> >(grep -v -e dbus-daemon -e SpiRegistry >&2)
code=$?
if [ $code -ne 0 ] && [ -f "$workdir/orca.log" ]; then
    echo "Orca said:" >&2
    tr -d '\r' <"$workdir/orca.log" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'[{\[].*$/  \1/p" >&2
fi
[ -n "${KEEP:-}" ] && echo "kept $workdir" >&2 || rm -rf "$workdir"
exit $code
