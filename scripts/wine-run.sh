#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine as if it were a native one: its arguments, its environment,
# its standard output and error, and its exit status pass through. The Windows build runs its
# build tools and ctest runs the Windows tests through it (CMAKE_CROSSCOMPILING_EMULATOR).
#
#   wine-run.sh PROGRAM.exe [ARGUMENT...]
#   wine-run.sh --prepare        makes the prefix and starts its server, and runs nothing
#
# The Wine prefix is $WINEPREFIX, else ${XDG_CACHE_HOME:-~/.cache}/hourwise/wine; it is made on
# first use, with Wine's own fonts registered (Tahoma among them). Graphical programs need
# DISPLAY (an X server such as Xvfb).
set -euo pipefail

program=${1:?usage: wine-run.sh PROGRAM.exe [ARGUMENT...] | --prepare}
shift

export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/hourwise/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# Qt writes its messages, and Qt Test its log, to the debugger's channel when it finds no console,
# as under Wine with pipes for standard output and error: ask for them on the streams instead.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
# No offer to download Mono or Gecko when the prefix is made: nothing here needs them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=$(command -v /usr/lib/wine/wine64 || command -v wine)

# Making the prefix, and Wine's first start in it, leave service processes running. Started here
# with nothing of the caller's open, they cannot hold a pipe that the caller (ctest, say) waits on.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -f "$WINEPREFIX/.hourwise-ready" ]; then
        "$wine" wineboot --init </dev/null >/dev/null 2>&1 9>&-
        wineserver -w 9>&-
        # Wine's Tahoma and its other fonts count as installed only inside the prefix's Fonts.
        mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
        cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        touch "$WINEPREFIX/.hourwise-ready"
    fi
    # A server that stays (it exits with 2 when one is there already), and Wine's services.
    # (What is started here must not hold on to the lock.)
    if wineserver -p </dev/null >/dev/null 2>&1 9>&-; then
        setsid "$wine" cmd /c exit </dev/null >/dev/null 2>&1 9>&-
    fi
) 9>"$WINEPREFIX.lock"
[ "$program" != --prepare ] || exit 0

# Wine hands a program no variable whose name begins with QT_, and the tests need theirs
# (QT_SCALE_FACTOR, QT_QPA_PLATFORM): they are set inside a batch file that then starts the
# program.
batch=$(mktemp --suffix=.bat)
trap 'rm -f "$batch"' EXIT
quote() {
    case $1 in
        *[\"%^\&\|\<\>]*)
            echo "wine-run.sh: cannot pass '$1' through a batch file" >&2
            exit 2
            ;;
    esac
    printf '"%s"' "$1"
}
{
    printf '@echo off\r\n'
    while IFS='=' read -r name value; do
        case $name in
            QT_*) printf 'set %s=%s\r\n' "$name" "$(quote "$value" | tr -d '"')" ;;
        esac
    done < <(env)
    line="$(quote "$("$wine" winepath -w "$program" 2>/dev/null | tr -d '\r')")"
    for argument in "$@"; do
        line+=" $(quote "$argument")"
    done
    printf '%s\r\n' "$line"
    printf 'exit /b %%ERRORLEVEL%%\r\n'
} >"$batch"
# Now and then Wine's command processor cannot start a program that has only just ended
# ("Can't recognize ... as an internal or external command", status 9009): it is tried again.
for attempt in 1 2 3; do
    status=0
    "$wine" cmd /c "$("$wine" winepath -w "$batch" 2>/dev/null | tr -d '\r')" || status=$?
    [ "$status" -eq 9009 ] || break
    sleep 1
done
exit "$status"
