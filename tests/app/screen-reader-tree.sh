#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds of the real program through AT-SPI, under the plain theme and
# GNOME's GTK theme (light and dark), in English and German: one application with the main
# window's named fields, the Calendar's four months as tables of named days with today marked,
# its arrows and date field, About's links and picture, the events Go raises, and what the program
# tells of new figures and of the day Go selects (screen_reader_tree.py checks each window). Each row runs in a session of its own: a D-Bus
# session bus with the accessibility bus switched on, Xvfb and openbox.
#
#   screen-reader-tree.sh PROGRAM
#
# Needs xvfb, openbox, xdotool, dbus-daemon, at-spi2-core, libglib2.0-bin, python3-pyatspi and
# qt6-gtk-platformtheme (scripts/install-deps.sh test installs them).
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The session of one row, inside its own D-Bus session bus.
if [ "${1:-}" = --session ]; then
    shift
    prog=$1 language=$2 theme=$3 workdir=$4
    # shellcheck source=/dev/null
    source "$here/../../scripts/wait-for.sh"
    pids=()
    cleanup() {
        local i
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
            kill "${pids[i]}" 2>/dev/null
            wait "${pids[i]}" 2>/dev/null
        done
    }
    trap cleanup EXIT
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
    pids+=($!)
    wait_for 10 test -s "$workdir/display" || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
    openbox >"$workdir/openbox.log" 2>&1 &
    pids+=($!)
    openbox_ready() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'; }
    wait_for 10 openbox_ready || fail "openbox did not start: $(cat "$workdir/openbox.log")"
    # As a screen reader does when it starts: the desktop's accessibility switched on.
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null \
        || fail "cannot switch on the accessibility bus"

    env=(QT_QPA_PLATFORM=xcb LANGUAGE= LC_ALL=)
    case $language in
        en) env+=(LANG=en_GB.UTF-8) ;;
        de) env+=(LANG=de_DE.UTF-8) ;;
    esac
    # GNOME's desktop name alone makes Qt pick its GTK theme, as on a GNOME desktop.
    case $theme in
        plain) env+=(XDG_CURRENT_DESKTOP=openbox) ;;
        light) env+=(XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita) ;;
        dark) env+=(XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark) ;;
    esac
    env -u QT_QPA_PLATFORMTHEME -u NO_AT_BRIDGE "${env[@]}" "$prog" >"$workdir/program.log" 2>&1 &
    program=$!
    pids+=("$program")
    find_window() { xdotool search --onlyvisible --name '^Hourwise$' >/dev/null 2>&1; }
    wait_for 20 find_window || fail "no window titled 'Hourwise': $(cat "$workdir/program.log")"
    if [ "$theme" != plain ]; then
        grep -q 'libgtk-3' "/proc/$program/maps" || fail "the GTK theme did not load GTK"
    fi
    /usr/bin/python3 "$here/screen_reader_tree.py" "$program" "$language" || exit 1
    # Closed by Alt+F4, the program ends cleanly (under the sanitizers: without a leak or a
    # memory error in tearing down what the screen reader saw).
    program_ended() {
        local state
        state=$(ps -o stat= -p "$program" 2>/dev/null)
        [ -z "$state" ] || [ "${state:0:1}" = Z ]
    }
    wait_for 30 program_ended || fail "the program did not end after Alt+F4"
    wait "$program"
    code=$?
    [ $code -eq 0 ] || fail "the program ended with exit code $code: $(tail -n 20 "$workdir/program.log")"
    echo "ok: the program ended with exit code 0"
    exit 0
fi

prog=${1:?usage: screen-reader-tree.sh PROGRAM}
for tool in Xvfb openbox xdotool xprop dbus-run-session gdbus /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "missing $tool (run scripts/install-deps.sh test)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "missing pyatspi (run scripts/install-deps.sh test)"
[ -x "$prog" ] || fail "no program at $prog"

rows=("en plain" "de plain" "en light" "de dark")
for row in "${rows[@]}"; do
    read -r language theme <<<"$row"
    echo "--- $language, $theme theme"
    workdir=$(mktemp -d)
    mkdir -m 700 "$workdir/runtime"
    # The session's own home and runtime folder: nothing of the caller's desktop settings.
    HOME=$workdir XDG_RUNTIME_DIR=$workdir/runtime XDG_CONFIG_HOME=$workdir/config XDG_CACHE_HOME=$workdir/cache \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" --session "$prog" "$language" "$theme" "$workdir" \
        > >(grep -v -e SpiRegistry) 2> >(grep -v -e dbus-daemon -e SpiRegistry >&2)
    code=$?
    rm -rf "$workdir"
    [ $code -eq 0 ] || fail "$language, $theme theme"
done
echo "ok: every row"
