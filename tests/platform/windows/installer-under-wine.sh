#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer in a fresh Wine prefix, as a user without administrator rights runs it:
# the silent install puts the program in the user's programs folder, a Start-menu shortcut whose
# target starts it, and an uninstaller registered under the user's Uninstall key; the silent
# uninstall leaves no file and no registry key of ours.
#
#   installer-under-wine.sh SETUP.EXE VERSION
#
# Needs wine, xvfb, openbox, xdotool and x11-utils (scripts/install-deps.sh windows).
set -u

setup=${1:?usage: installer-under-wine.sh SETUP.EXE VERSION}
version=${2:?usage: installer-under-wine.sh SETUP.EXE VERSION}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in wine Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || fail "missing $tool (run scripts/install-deps.sh windows)"
done
[ -f "$setup" ] || fail "no installer at $setup"

# shellcheck source=/dev/null
source "$top/scripts/wait-for.sh"
# shellcheck source=/dev/null
source "$top/scripts/x11-desktop.sh"

workdir=$(mktemp -d)
stopping() { WINEPREFIX=$workdir/prefix wineserver -k 2>/dev/null; }
trap stop_started EXIT
start_x11_desktop

export WINEPREFIX=$workdir/prefix LANG=en_US.UTF-8 LC_ALL= WINEDEBUG=-all
# Wine's menu builder would copy the shortcut into this machine's own menus.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
wine=$(command -v /usr/lib/wine/wine64 || command -v wine)
# A prefix as a new user's, with no server kept waiting: "wineserver -w" then tells when every
# process of the prefix, the uninstaller's copy of itself among them, has ended.
"$wine" wineboot --init >/dev/null 2>&1 || fail "cannot make a Wine prefix"
wineserver -w
users=$WINEPREFIX/drive_c/users/$(id -un)
installed=$users/AppData/Local/Programs/Hourwise
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Hourwise.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hourwise'

# Only what the installer added counts: the prefix has files and keys of its own.
find "$WINEPREFIX/drive_c" -iname '*hourwise*' >"$workdir/files-before"
wineserver -w
grep -ci hourwise "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" >"$workdir/keys-before"

# --- Silent install ---------------------------------------------------------------------------
cp "$setup" "$workdir/setup.exe"
"$wine" "$workdir/setup.exe" /S >"$workdir/setup.log" 2>&1 || fail "the silent install ended with $?"
wineserver -w
for file in Hourwise.exe Uninstall.exe LICENSE.txt README.txt licenses/LGPL-3.0-only.txt \
            licenses/3rdparty/freetype/LICENSE.txt; do
    [ -f "$installed/$file" ] || fail "the install has no $file"
done
cmp -s "$installed/LICENSE.txt" <(sed 's/\r\?$/\r/' "$top/LICENSE") || fail "LICENSE.txt is not the GPL"
echo "ok: installed into the user's programs folder, with the licences"

# The key is read once and its values taken from that copy. A CI run once had one "reg query"
# of several come back without the value though the key was there; so the read is retried
# until it shows the key, and a failure shows what reg printed.
read_key() {
    "$wine" reg query "$key" >"$workdir/key.txt" 2>"$workdir/key.err" &&
        grep -q DisplayName "$workdir/key.txt"
}
wait_for 20 read_key ||
    fail "no Uninstall key: $(cat "$workdir/key.txt" "$workdir/key.err" 2>/dev/null)"
value() {
    tr -d '\r' <"$workdir/key.txt" | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
[ "$(value DisplayName)" = Hourwise ] || fail "DisplayName is '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(value DisplayVersion)'"
[ "$(value Publisher)" = "The Hourwise developers" ] || fail "Publisher is '$(value Publisher)'"
windows_dir=$("$wine" winepath -w "$installed" 2>/dev/null | tr -d '\r')
[ "$(value DisplayIcon)" = "$windows_dir\\Hourwise.exe,0" ] || fail "DisplayIcon is '$(value DisplayIcon)'"
[ "$(value QuietUninstallString)" = "\"$windows_dir\\Uninstall.exe\" /S" ] ||
    fail "QuietUninstallString is '$(value QuietUninstallString)'"
size=$(value EstimatedSize)
[ -n "$size" ] && [ $((size)) -gt 1000 ] || fail "EstimatedSize is '$size' KB"
echo "ok: registered under the user's Uninstall key as Hourwise $version, $((size)) KB"

# --- The Start-menu shortcut ------------------------------------------------------------------
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
# The target, as the shortcut stores it in its wide-character strings.
strings -e l "$shortcut" | grep -qiF "$windows_dir\\Hourwise.exe" ||
    fail "the shortcut does not point at $windows_dir\\Hourwise.exe: $(strings -e l "$shortcut")"
"$wine" start /wait "$("$wine" winepath -w "$shortcut" 2>/dev/null | tr -d '\r')" >"$workdir/program.log" 2>&1 &
started=$!
pids+=("$started")
wait_for 60 find_window || fail "the shortcut started no window titled 'Hourwise': $(cat "$workdir/program.log")"
xdotool windowactivate "$wid" 2>/dev/null
wait_for 5 is_active || fail "the window never became active"
xdotool key shift
sleep 0.3
xdotool key --clearmodifiers alt+x
ended() { ! kill -0 "$started" 2>/dev/null || [ "$(ps -o stat= -p "$started" | cut -c1)" = Z ]; }
wait_for 20 ended || fail "the program started from the shortcut did not end on Exit"
wait "$started" || fail "the program started from the shortcut ended with $?"
echo "ok: the shortcut starts Hourwise, and Exit ends it"

# --- Silent uninstall -------------------------------------------------------------------------
"$wine" "$installed/Uninstall.exe" /S >"$workdir/uninstall.log" 2>&1 || fail "the silent uninstall ended with $?"
# The uninstaller runs from a copy of itself, which ends after the call: wait for every process.
wineserver -w
[ ! -e "$installed" ] || fail "the uninstall left $(find "$installed" | head -n 5)"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall left the key $key"
wineserver -w
find "$WINEPREFIX/drive_c" -iname '*hourwise*' >"$workdir/files-after"
diff -u "$workdir/files-before" "$workdir/files-after" >&2 || fail "files of ours are left"
grep -ci hourwise "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" >"$workdir/keys-after"
diff -u "$workdir/keys-before" "$workdir/keys-after" >&2 || fail "registry keys of ours are left"
echo "ok: the silent uninstall leaves no file and no key of ours"
