#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program native on Wayland. Starts a headless Wayland compositor (weston, drawing with
# pixman) on a socket of its own in a private runtime folder, and inside it runs
#  - the program itself with QT_QPA_PLATFORM=wayland: its window comes up and is painted (the
#    start-up probe then ends it), it ends with exit code 0, and it prints nothing on stderr;
#  - the Wayland test (window size and place, typing, maximising, Exit), which must pass and
#    print nothing on stderr either.
# Then stops the compositor. Ends with 77, which ctest counts as skipped, where weston is not
# installed (scripts/install-deps.sh test installs it).
#
#   wayland-session.sh PROGRAM TEST
set -u

prog=${1:?usage: wayland-session.sh PROGRAM TEST}
test=${2:?usage: wayland-session.sh PROGRAM TEST}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
if ! command -v weston >/dev/null; then
    echo "SKIP: weston is not installed (run scripts/install-deps.sh test)"
    exit 77
fi
[ -x "$prog" ] || fail "no program at $prog"
[ -x "$test" ] || fail "no test at $test"

# Wayland's runtime folder must belong to the user alone; mktemp makes it so.
runtime=$(mktemp -d)
compositor=
cleanup() {
    if [ -n "$compositor" ]; then
        kill "$compositor" 2>/dev/null
        wait "$compositor" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

socket=hourwise-test
# --debug lets weston-screenshooter take pictures of the screen; the compositor ends by itself
# should this script be killed before it can stop it.
XDG_RUNTIME_DIR=$runtime timeout 150 weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$socket" --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$compositor" 2>/dev/null || break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston did not start: $(cat "$runtime/weston.log")"
echo "ok: weston is up on $socket"

# Only Wayland: no X display to fall back to.
unset DISPLAY
# Built with the sanitizers: stacks are unwound the slow way, through the system libraries that
# have no frame pointers, so that their own leaks are known by their names (lsan.supp).
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland

HOURWISE_STARTUP_PROBE=1 timeout 60 "$prog" >"$runtime/program.out" 2>"$runtime/program.err"
code=$?
[ $code -eq 0 ] || fail "the program ended with $code: $(cat "$runtime/program.err")"
grep -q '^visible_ms ' "$runtime/program.out" || fail "the program's window was never shown: $(cat "$runtime/program.out")"
[ ! -s "$runtime/program.err" ] || fail "the program printed on stderr: $(cat "$runtime/program.err")"
echo "ok: the program showed its window natively and ended with 0, silently"

# The test makes the window active itself, as the compositor has no seat to do it; Qt 6.4's
# Wayland input method then asks that missing seat for its text input and crashes. No input
# method is wanted here: none is loaded.
QT_IM_MODULE=none timeout 120 "$test" 2>"$runtime/test.err"
code=$?
[ $code -eq 0 ] || fail "the Wayland test failed ($code): $(cat "$runtime/test.err")"
[ ! -s "$runtime/test.err" ] || fail "the Wayland test printed on stderr: $(cat "$runtime/test.err")"
echo "ok: the Wayland test passed, silently"
