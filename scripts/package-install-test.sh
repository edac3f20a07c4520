#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Debian package the way a user gets it: builds it (scripts/package.sh), installs it
# with apt-get, checks what it installed, starts the program from its menu entry under Xvfb,
# and purges it again. Each step that fails says which one and why.
#
#   scripts/package-install-test.sh [--no-build]
#
# --no-build tests the package already in dist/. This installs and purges the package system-wide
# (with sudo when not root): run it where that is wanted, such as CI's throwaway machine. A
# package left installed by a failed run is purged on the way out.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

step=
begin() {
    step=$1
    echo "== $step"
}
fail() {
    echo "FAIL [$step]: $*" >&2
    exit 1
}

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
# Waits for another apt or dpkg run to finish rather than failing at once.
apt_get() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 -o Dpkg::Use-Pty=0 "$@"
}
installed() {
    dpkg-query -W -f='${db:Status-Status}' hourwise 2>/dev/null | grep -qv '^not-installed$'
}

# shellcheck source=/dev/null
source scripts/wait-for.sh # from the top of the tree, where the script has moved

workdir=$(mktemp -d)
pids=()
purge_needed=
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    if [ -n "$purge_needed" ] && installed; then
        echo "(purging the package left installed by the failed step)" >&2
        apt_get purge -y -qq hourwise >/dev/null 2>&1
    fi
    rm -rf "$workdir"
}
trap cleanup EXIT

# --- Build -------------------------------------------------------------------------------------
begin "tools"
scripts/install-deps.sh test || fail "scripts/install-deps.sh test failed"

if [ "${1:-}" = "--no-build" ]; then
    begin "package in dist/"
else
    begin "build the package"
    scripts/package.sh || fail "scripts/package.sh failed"
fi
shopt -s nullglob
debs=(dist/hourwise_*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || fail "expected one dist/hourwise_*.deb, found ${#debs[@]}: ${debs[*]}"
deb=${debs[0]}
package_version=$(dpkg-deb -f "$deb" Version) || fail "cannot read $deb"
echo "$deb: version $package_version, $(stat -c %s "$deb") bytes"

# --- Install -----------------------------------------------------------------------------------
begin "apt-get install"
if installed; then
    fail "hourwise is installed already ($(dpkg-query -W -f='${Version}' hourwise)); purge it first"
fi
# Files named for the program that were there before (such as the build's own apt sources for
# Qt's source) are not the package's to remove.
named_files() {
    find /usr/bin /usr/share /etc -iname '*hourwise*' 2>/dev/null | sort
}
named_before=$(named_files)
purge_needed=1
apt_get install -y -q "./$deb" || fail "apt-get install -y ./$deb failed"
status=$(dpkg-query -W -f='${Status} ${Version}' hourwise 2>/dev/null)
[ "$status" = "install ok installed $package_version" ] ||
    fail "dpkg reports '$status', not 'install ok installed $package_version'"
mapfile -t files < <(dpkg -L hourwise)
[ ${#files[@]} -gt 0 ] || fail "dpkg -L hourwise lists nothing"

# --- The command ---------------------------------------------------------------------------------
begin "hourwise --version from PATH, without a display"
program=$(command -v hourwise) || fail "hourwise is not on PATH ($PATH)"
[ "$program" = /usr/bin/hourwise ] || fail "PATH finds $program, not /usr/bin/hourwise"
version_text=$(env -u DISPLAY -u WAYLAND_DISPLAY hourwise --version 2>"$workdir/version.err") ||
    fail "hourwise --version ended with $?: $(cat "$workdir/version.err")"
# The program's four-part version goes with the package's upstream version as debian/changelog
# has it: a zero fourth part is left out (1.0.0.0 is 1.0.0).
[[ $version_text =~ ^Hourwise\ ([0-9.]+)$ ]] || fail "hourwise --version printed '$version_text'"
program_version=${BASH_REMATCH[1]}
upstream=${package_version#*:}
upstream=${upstream%-*}
[[ $program_version =~ ^([0-9]+\.[0-9]+\.[0-9]+)\.0$ ]] && short=${BASH_REMATCH[1]} || short=$program_version
[ "$short" = "$upstream" ] ||
    fail "hourwise --version says $program_version, the package's upstream version is $upstream"
echo "ok: $version_text"

# --- Desktop entry, software-centre metadata, icons ----------------------------------------------
begin "desktop entry (desktop-file-validate)"
mapfile -t desktop_files < <(printf '%s\n' "${files[@]}" | grep '^/usr/share/applications/.*\.desktop$')
[ ${#desktop_files[@]} -gt 0 ] || fail "the package installs no desktop entry in /usr/share/applications"
for f in "${desktop_files[@]}"; do
    [ -f "$f" ] || fail "$f is listed but not on disk"
    # It exits 0 on hints; any output at all is a fault here.
    if ! out=$(desktop-file-validate "$f" 2>&1) || [ -n "$out" ]; then
        fail "desktop-file-validate $f: $out"
    fi
    echo "ok: $f"
done
desktop=${desktop_files[0]}
desktop_value() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$desktop" | head -n 1; }

begin "software-centre metadata (appstreamcli validate)"
mapfile -t metainfo_files < <(printf '%s\n' "${files[@]}" | grep -E '^/usr/share/metainfo/.*\.(metainfo|appdata)\.xml$')
[ ${#metainfo_files[@]} -gt 0 ] || fail "the package installs no metadata in /usr/share/metainfo"
for f in "${metainfo_files[@]}"; do
    [ -f "$f" ] || fail "$f is listed but not on disk"
    # It exits 0 on infos and pedantic notes; those count here too.
    out=$(appstreamcli validate --no-net --no-color "$f" 2>&1)
    code=$?
    [ $code -eq 0 ] && ! grep -qE '^[EWI]: ' <<<"$out" || fail "appstreamcli validate $f (exit $code): $out"
    echo "ok: $f"
done

begin "icons in hicolor"
icon=$(desktop_value Icon)
[ -n "$icon" ] || fail "$desktop has no Icon key"
mapfile -t icons < <(printf '%s\n' "${files[@]}" | grep '^/usr/share/icons/hicolor/[^/]*/apps/[^/]*$')
[ ${#icons[@]} -gt 0 ] || fail "the package installs no icon in /usr/share/icons/hicolor"
bitmaps=0
for f in "${icons[@]}"; do
    size=$(cut -d/ -f6 <<<"$f")
    name=$(basename "$f")
    [ -f "$f" ] || fail "$f is listed but not on disk"
    [ "${name%.*}" = "$icon" ] || fail "$f is not named after the desktop entry's icon '$icon'"
    case "$size" in
    scalable)
        [ "${name##*.}" = svg ] && grep -q '<svg' "$f" || fail "$f in scalable/ is not an SVG image"
        ;;
    *x*)
        [ "${name##*.}" = png ] || fail "$f in $size/ is not a PNG"
        # The PNG signature, then the IHDR chunk's width and height, big-endian, at bytes 16..23.
        [ "$(head -c 8 "$f" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$f is not a PNG image"
        read -r w h < <(od -An -j16 -N8 -tu1 "$f" |
            awk '{ print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4), ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }')
        [ "${w}x${h}" = "$size" ] || fail "$f is ${w}x${h} pixels, in the $size folder"
        bitmaps=$((bitmaps + 1))
        ;;
    *)
        fail "$f is in an unexpected hicolor folder '$size'"
        ;;
    esac
    echo "ok: $f"
done
[ "$bitmaps" -gt 0 ] || fail "no bitmap size of the icon is installed"

# --- The window, started by the menu entry's command -------------------------------------------
begin "start from the menu entry under Xvfb"
exec_line=$(desktop_value Exec)
[ -n "$exec_line" ] || fail "$desktop has no Exec key"
# The field codes (%f, %U, ...) stand for files and URLs; none are given from the menu.
read -r -a command <<<"$(sed -E 's/(^| )%[a-zA-Z]//g' <<<"$exec_line")"
command -v "${command[0]}" >/dev/null || fail "Exec=$exec_line: '${command[0]}' is not on PATH"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "missing $tool"
done
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
pids+=($!)
wait_for 10 test -s "$workdir/display" || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
export DISPLAY
unset WAYLAND_DISPLAY
"${command[@]}" >"$workdir/program.log" 2>&1 &
program_pid=$!
pids=("$program_pid" "${pids[@]}")
find_window() {
    wid=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
    [ -n "$wid" ]
}
if ! wait_for 30 find_window; then
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        fail "Exec=$exec_line ended with exit code $? before showing a window: $(cat "$workdir/program.log")"
    fi
    fail "no window of Exec=$exec_line appeared within 30 s: $(cat "$workdir/program.log")"
fi
echo "ok: window $wid titled '$(xdotool getwindowname "$wid")'"
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the program ended right after showing its window: $(cat "$workdir/program.log")"
kill "$program_pid"
wait "$program_pid" 2>/dev/null
pids=("${pids[@]:1}")

# --- Nothing outside /usr ---------------------------------------------------------------------
begin "dpkg -L hourwise lists nothing outside /usr"
# dpkg lists the root folder itself as "/.".
outside=$(printf '%s\n' "${files[@]}" | grep -vE '^(/\.|/usr|/usr/.*)$')
[ -z "$outside" ] || fail "installed outside /usr: $outside"
echo "ok: ${#files[@]} paths, all in /usr"

# --- Purge -------------------------------------------------------------------------------------
begin "apt-get purge"
apt_get purge -y -q hourwise || fail "apt-get purge -y hourwise failed"
purge_needed=
! installed || fail "dpkg still knows hourwise: $(dpkg-query -W -f='${Status}' hourwise)"
left=()
for f in "${files[@]}"; do
    [ "$f" = /. ] && continue
    [ -e "$f" ] || [ -L "$f" ] || continue
    # A folder that other packages share stays; a file, or a folder of no other package, is left over.
    if [ -d "$f" ] && [ ! -L "$f" ] && dpkg-query -S "$f" >/dev/null 2>&1; then
        continue
    fi
    left+=("$f")
done
shopt -s nullglob
left+=(/var/lib/dpkg/info/hourwise.*)
shopt -u nullglob
while IFS= read -r f; do
    [ -n "$f" ] && left+=("$f")
done < <(comm -13 <(printf '%s\n' "$named_before") <(named_files))
[ ${#left[@]} -eq 0 ] || fail "left behind after purge: ${left[*]}"
echo "ok: nothing of hourwise is left"
echo "PASS: the package builds, installs, runs and purges cleanly"
