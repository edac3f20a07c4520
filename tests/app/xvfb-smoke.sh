#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb with openbox and checks, as a user would see it: a window
# titled exactly "Hourwise" with a 492 x 442 client area, centred on the screen, that cannot be
# resized; Alt+F4 ends the program with exit code 0. Also --version and --help, without a display.
#
#   xvfb-smoke.sh PROGRAM
#
# Needs xvfb, openbox, xdotool and x11-utils (scripts/install-deps.sh test installs them).
set -u

prog=${1:?usage: xvfb-smoke.sh PROGRAM}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || fail "missing $tool (run scripts/install-deps.sh test)"
done
[ -x "$prog" ] || fail "no program at $prog"

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wait-for.sh"
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11-desktop.sh"

# --- Printing options: no display needed ----------------------------------------------------
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prog" --version 2>/dev/null)
code=$?
[ $code -eq 0 ] || fail "--version ended with $code"
[ "$version" = "Hourwise 1.0.0.0" ] || fail "--version printed '$version'"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prog" --help 2>/dev/null) || fail "--help ended with $?"
grep -q -e '--version' <<<"$help" || fail "--help does not list --version: $help"
echo "ok: --version prints '$version', --help prints a usage"

# --- The window -------------------------------------------------------------------------------
workdir=$(mktemp -d)
trap stop_started EXIT
start_x11_desktop

QT_QPA_PLATFORM=xcb "$prog" >"$workdir/program.log" 2>&1 &
program=$!
pids+=("$program")

wait_for 20 find_window || fail "no window titled 'Hourwise' appeared: $(cat "$workdir/program.log")"
title=$(xprop -id "$wid" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$title" = "Hourwise" ] || fail "window title is '$title'"

client_geometry || fail "cannot read the window's geometry"
[ "$width" = 492 ] && [ "$height" = 442 ] || fail "client area is ${width}x${height}, not 492x442"
echo "ok: window 'Hourwise' with a 492x442 client area"

# Centred on the screen by its outer (framed) size, divisions cut toward zero.
centred() {
    local extents left right top bottom screen_w screen_h
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/^.* = \([0-9, ]*\)$/\1/p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    screen_w=$(xwininfo -root 2>/dev/null | sed -n 's/^ *Width: *\([0-9]*\)$/\1/p')
    screen_h=$(xwininfo -root 2>/dev/null | sed -n 's/^ *Height: *\([0-9]*\)$/\1/p')
    client_geometry || return 1
    expected_x=$(((screen_w - (width + left + right)) / 2))
    expected_y=$(((screen_h - (height + top + bottom)) / 2))
    frame_x=$((x - left))
    frame_y=$((y - top))
    [ "$frame_x" -eq "$expected_x" ] && [ "$frame_y" -eq "$expected_y" ]
}
wait_for 15 centred || fail "frame at $frame_x,$frame_y, expected $expected_x,$expected_y"
echo "ok: centred, frame at $frame_x,$frame_y"

# Not resizable: the size hints pin the size, and a resize request changes nothing.
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q 'minimum size: 492 by 442' <<<"$hints" || fail "minimum size hint missing: $hints"
grep -q 'maximum size: 492 by 442' <<<"$hints" || fail "maximum size hint missing: $hints"
xdotool windowsize "$wid" 640 520
sleep 0.5
client_geometry
[ "$width" = 492 ] && [ "$height" = 442 ] || fail "window was resized to ${width}x${height}"
echo "ok: the window cannot be resized"

# Alt+F4: the window manager asks the window to close, and the program ends with 0.
xdotool windowactivate "$wid" 2>/dev/null
wait_for 5 is_active || fail "the window never became active"
# The first synthetic key switches the X server to xdotool's virtual keyboard, and a key
# binding can miss that very first key; a lone Shift beforehand is harmless.
xdotool key shift
sleep 0.3
xdotool key --clearmodifiers alt+F4
wait_for 10 program_ended || fail "the program did not end after Alt+F4"
wait "$program"
code=$?
[ $code -eq 0 ] || fail "the program ended with exit code $code: $(cat "$workdir/program.log")"
echo "ok: Alt+F4 ended the program with exit code 0"
