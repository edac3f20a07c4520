#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a real X server (Xvfb) under a real window manager (openbox), with Qt's
# xcb platform, as a desktop user's session has them; stops both afterwards.
#
#   x11-session.sh TEST [test arguments...]
#
# Needs xvfb, openbox, xdotool and x11-utils (scripts/install-deps.sh test installs them).
set -u

test=${1:?usage: x11-session.sh TEST [arguments...]}
shift
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in Xvfb openbox xdotool xprop xmessage; do
    command -v "$tool" >/dev/null || fail "missing $tool (run scripts/install-deps.sh test)"
done
[ -x "$test" ] || fail "no test at $test"

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wait-for.sh"

workdir=$(mktemp -d)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
pids+=($!)
wait_for 10 test -s "$workdir/display" || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
unset WAYLAND_DISPLAY

openbox >"$workdir/openbox.log" 2>&1 &
pids+=($!)
# Openbox publishes its client list once it has adopted the existing windows; only then does it
# frame new windows and hand them the activation.
openbox_ready() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'; }
wait_for 10 openbox_ready || fail "openbox did not start: $(cat "$workdir/openbox.log")"

# No input method: keys go to the program as the X server delivers them.
QT_QPA_PLATFORM=xcb QT_IM_MODULE=none timeout 280 "$test" "$@"
