#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon from its SVG at each size the program and the hicolor icon theme
# use, every size straight from the SVG (never scaled from another PNG), into resources/icons/.
# The 16 and 32 pixel pictures are drawn by hand and are left as they are. Run after changing
# the SVG, and commit the PNGs. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
command -v rsvg-convert >/dev/null || { echo "missing rsvg-convert: apt-get install librsvg2-bin" >&2; exit 2; }
for size in 20 24 40 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio hourwise.svg --output "hourwise-$size.png"
    cp hourwise-32.png.license "hourwise-$size.png.license"
done
