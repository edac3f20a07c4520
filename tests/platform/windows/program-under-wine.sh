#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Hourwise.exe under Wine, on Xvfb with openbox, used as a Windows user would: the window
# comes up with its fixed client area; a typed salary rate gives the figures, in the formats of
# the Region settings (changed from the locale's own, as a user may); a rate too large for the
# figures shows the error box, and an end of work before its start the range warning, both read
# as Windows copies a message box (Ctrl+C); Exit ends the program with status 0. Then, for a user
# whose Windows speaks German, the warning in German and Exit under its German access key.
#
#   program-under-wine.sh HOURWISE.EXE
#
# Needs wine, xvfb, openbox, xdotool, x11-utils and xclip (scripts/install-deps.sh windows).
set -u

exe=${1:?usage: program-under-wine.sh HOURWISE.EXE}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in wine Xvfb openbox xdotool xwininfo xprop xclip; do
    command -v "$tool" >/dev/null || fail "missing $tool (run scripts/install-deps.sh windows)"
done
[ -f "$exe" ] || fail "no program at $exe"

# shellcheck source=/dev/null
source "$top/scripts/wait-for.sh"
# shellcheck source=/dev/null
source "$top/scripts/x11-desktop.sh"

workdir=$(mktemp -d)
stopping() { WINEPREFIX=$workdir/prefix wineserver -k 2>/dev/null; }
trap stop_started EXIT
start_x11_desktop

# A prefix of this test's own, in US English, with the Region settings changed as a user may
# (region-settings.sh): a comma for decimals, a 24-hour clock without seconds.
export WINEPREFIX=$workdir/prefix LANG=en_US.UTF-8 LC_ALL=
"$here/region-settings.sh" "$WINEPREFIX" || fail "cannot make a Wine prefix"

"$top/scripts/wine-run.sh" "$exe" >"$workdir/program.log" 2>&1 &
program=$!
pids+=("$program")

wait_for 60 find_window || fail "no window titled 'Hourwise' appeared: $(cat "$workdir/program.log")"

full_size() { client_geometry && [ "$width" = 492 ] && [ "$height" = 442 ]; }
wait_for 10 full_size || fail "client area is ${width}x${height}, not 492x442"
echo "ok: window 'Hourwise' with a 492x442 client area"

xdotool windowactivate "$wid" 2>/dev/null
wait_for 5 is_active || fail "the window never became active"
xdotool key shift
sleep 0.5

# What a field or a message box holds, as Ctrl+C puts it on the clipboard.
copied() {
    printf '' | xclip -selection clipboard
    xdotool key ctrl+c
    local text=""
    for _ in $(seq 50); do
        text=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
        [ -n "$text" ] && break
        sleep 0.1
    done
    printf '%s' "$text"
}
# Clicks into the control at (left, top) of the client area, takes all of its text and copies it.
field_text() {
    xdotool mousemove $((x + $1 + 20)) $((y + $2 + 10)) click 1
    sleep 0.3
    xdotool key ctrl+a
    copied
}

# The focus starts in the start of work: Tab to the end, the hours, the Overtime box and the
# salary rate (the overtime fields are off).
xdotool key Tab Tab Tab Tab
xdotool type --delay 50 '12,5'
xdotool key Tab
sleep 1
gross=$(field_text 116 224)
[ "$gross" = "100,00" ] || fail "gross for a day at 12,5 an hour is '$gross', not 100,00"
net_week=$(field_text 311 337)
[ "$net_week" = "500,00" ] || fail "net for five days is '$net_week', not 500,00"
echo "ok: a salary rate of 12,5 gives 100,00 a day and 500,00 for five days"

rate=$(field_text 86 132)
[ "$rate" = "12,50" ] || fail "the salary rate reads '$rate', not 12,50"

# The range warning: an end of work before its start.
xdotool windowactivate "$wid" 2>/dev/null
wait_for 5 is_active || fail "the main window did not come back"
# Into the start of work, and on with Tab, which selects the end's hours for typing over.
xdotool mousemove $((x + 110 + 15)) $((y + 42 + 10)) click 1
sleep 0.3
xdotool key Tab
sleep 0.3
xdotool type --delay 50 '08'
find_warning() {
    warning=$(xdotool search --onlyvisible --name '^Warning$' 2>/dev/null | head -n 1)
    [ -n "$warning" ]
}
wait_for 10 find_warning || fail "no warning for an end of work at 08 before its start at 09"
xdotool windowactivate "$warning" 2>/dev/null
sleep 0.5
message=$(copied)
grep -qx 'End time of work hours cannot be the same or below its start time\.' <<<"$message" ||
    fail "the warning says: $message"
xdotool key Return
warning_gone() { ! find_warning; }
wait_for 10 warning_gone || fail "Enter did not close the warning"
xdotool windowactivate "$wid" 2>/dev/null
wait_for 5 is_active || fail "the main window did not come back"
end=$(field_text 230 42)
[ "$end" = "17:00" ] || fail "the end of work after the warning is '$end', not 17:00"
echo "ok: the warning for an end before the start, and the end back at 17:00"

# The error box: a rate whose figures no amount can hold.
xdotool mousemove $((x + 86 + 20)) $((y + 132 + 10)) click 1
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 '922337203685477'
xdotool key Tab
find_box() {
    box=$(xdotool search --onlyvisible --name '^Hourwise$' 2>/dev/null | grep -vx "$wid" | head -n 1)
    [ -n "$box" ]
}
wait_for 10 find_box || fail "no error box appeared for a rate of 922337203685477"
xdotool windowactivate "$box" 2>/dev/null
sleep 0.5
message=$(copied)
grep -qx 'Invalid floating point operation\.' <<<"$message" ||
    fail "the error box says: $message"
xdotool key Return
gone() { ! find_box; }
wait_for 10 gone || fail "Enter did not close the error box"
echo "ok: the error box says 'Invalid floating point operation.' and Enter closes it"
xdotool windowactivate "$wid" 2>/dev/null
wait_for 5 is_active || fail "the main window did not come back"

# Exit (Alt+X) ends the program with status 0.
xdotool key --clearmodifiers alt+x
wait_for 20 program_ended || fail "the program did not end after Alt+X"
wait "$program"
code=$?
[ $code -eq 0 ] || fail "the program ended with status $code: $(cat "$workdir/program.log")"
echo "ok: Exit ended the program with status 0"

# --- A German user ----------------------------------------------------------------------------
LANG=de_DE.UTF-8 "$top/scripts/wine-run.sh" "$exe" >"$workdir/program-de.log" 2>&1 &
program=$!
pids+=("$program")
wait_for 60 find_window || fail "no window for a German user: $(cat "$workdir/program-de.log")"
wait_for 10 full_size || fail "a German user's client area is ${width}x${height}, not 492x442"
xdotool windowactivate "$wid" 2>/dev/null
wait_for 5 is_active || fail "the German window never became active"
xdotool key shift
sleep 0.5
# The focus starts in the start of work: Tab selects the end's hours.
xdotool key Tab
sleep 0.3
xdotool type --delay 50 '08'
find_german_warning() {
    warning=$(xdotool search --onlyvisible --name '^Warnung$' 2>/dev/null | head -n 1)
    [ -n "$warning" ]
}
wait_for 10 find_german_warning || fail "no warning titled 'Warnung' for a German user"
xdotool windowactivate "$warning" 2>/dev/null
sleep 0.5
message=$(copied)
grep -qx 'Das Ende der Arbeitszeit muss nach ihrem Beginn liegen\.' <<<"$message" ||
    fail "the German warning says: $message"
xdotool key Return
german_warning_gone() { ! find_german_warning; }
wait_for 10 german_warning_gone || fail "Enter did not close the German warning"
xdotool windowactivate "$wid" 2>/dev/null
wait_for 5 is_active || fail "the German window did not come back"
xdotool key --clearmodifiers alt+b
wait_for 20 program_ended || fail "the program did not end after Alt+B (Beenden)"
wait "$program"
code=$?
[ $code -eq 0 ] || fail "the German program ended with status $code: $(cat "$workdir/program-de.log")"
echo "ok: in German, the warning reads 'Das Ende der Arbeitszeit muss nach ihrem Beginn liegen.' and Beenden ends the program with 0"
