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
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11-desktop.sh"

workdir=$(mktemp -d)
trap stop_started EXIT
start_x11_desktop

# No input method: keys go to the program as the X server delivers them.
QT_QPA_PLATFORM=xcb QT_IM_MODULE=none timeout 280 "$test" "$@"
