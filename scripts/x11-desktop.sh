# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a desktop's X server and window manager (with wait-for.sh and a
# `fail` function of their own): Xvfb on a free display and openbox on it, started in a working
# folder, and everything started stopped again at the end.
#
#   workdir=$(mktemp -d); trap stop_started EXIT; start_x11_desktop
#
# `pids` holds what was started, in order; a caller adds its own processes to be stopped too,
# and may define a function `stopping`, run once they have ended (a Wine server to end, say).
# For the program's window, to wait for with wait_for: find_window (sets `wid`), is_active,
# client_geometry (sets x, y, width and height) and program_ended (of the process `$program`).

pids=()

# Stops what was started, the last first, and removes the working folder.
stop_started() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    if declare -F stopping >/dev/null; then
        stopping
    fi
    rm -rf "$workdir"
}

# Starts Xvfb and openbox, their logs in $workdir, and exports DISPLAY.
start_x11_desktop() {
    # Xvfb picks a free display itself and writes its number to fd 3.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
    pids+=($!)
    wait_for 10 test -s "$workdir/display" || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
    unset WAYLAND_DISPLAY

    openbox >"$workdir/openbox.log" 2>&1 &
    pids+=($!)
    # Openbox publishes its client list once it has set up its key bindings and adopted the
    # existing windows; only then does it frame new windows, hand them the activation and answer
    # Alt+F4.
    openbox_ready() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'; }
    wait_for 10 openbox_ready || fail "openbox did not start: $(cat "$workdir/openbox.log")"
}

# The program's main window, by its title: sets wid.
find_window() {
    wid=$(xdotool search --onlyvisible --name '^Hourwise$' 2>/dev/null | head -n 1)
    [ -n "$wid" ]
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }

# Reads the client area's absolute place and size: sets x, y, width, height.
client_geometry() {
    local info
    info=$(xwininfo -id "$wid" 2>/dev/null) || return 1
    x=$(sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
    width=$(sed -n 's/^ *Width: *\([0-9]*\)$/\1/p' <<<"$info")
    height=$(sed -n 's/^ *Height: *\([0-9]*\)$/\1/p' <<<"$info")
}

# Ended once gone or a zombie waiting to be reaped by the caller.
program_ended() {
    local state
    state=$(ps -o stat= -p "$program" 2>/dev/null)
    [ -z "$state" ] || [ "${state:0:1}" = Z ]
}
