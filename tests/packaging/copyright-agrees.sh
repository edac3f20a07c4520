#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless debian/copyright gives every file the licence the file itself declares in its
# SPDX-License-Identifier line (or in its REUSE-style NAME.license companion), and unless the
# licence of "Files: *" is the one whose text LICENSE holds.
#
#   copyright-agrees.sh SOURCE_DIR [BUILD_DIR]
#
# The files are those git tracks; without git (an unpacked source tree) every file, less
# BUILD_DIR, .git and the folders that packaging tools make inside debian/.
set -u

src=${1:?usage: copyright-agrees.sh SOURCE_DIR [BUILD_DIR]}
skip=${2:-}
cd "$src" || exit 1
copyright=debian/copyright
[ -f "$copyright" ] || { echo "FAIL: no $copyright"; exit 1; }

# "pattern<TAB>licence" for each pattern of each Files paragraph, in the file's order; for a
# file the last paragraph that matches counts (the machine-readable copyright format's rule).
stanzas=$(awk '
    function flush() { if (files != "" && license != "") { n = split(files, p, /[ \t]+/); for (i = 1; i <= n; i++) if (p[i] != "") print p[i] "\t" license } files = ""; license = ""; field = "" }
    /^[ \t]*$/ { flush(); next }
    /^#/ { next }
    /^Files:/ { sub(/^Files:[ \t]*/, ""); files = $0; field = "files"; next }
    /^License:/ { sub(/^License:[ \t]*/, ""); license = $0; sub(/[ \t]+$/, "", license); field = ""; next }
    /^[ \t]/ { if (field == "files") files = files " " $0; next }
    { field = "" }
    END { flush() }
' "$copyright")
[ -n "$stanzas" ] || { echo "FAIL: $copyright has no Files paragraph"; exit 1; }

# The licence debian/copyright gives a path.
copyright_license() {
    local path=$1 pattern license found=
    while IFS=$'\t' read -r pattern license; do
        # The format's "*" matches any text, slashes included, as bash's [[ == ]] does.
        # shellcheck disable=SC2053
        [[ $path == $pattern ]] && found=$license
    done <<<"$stanzas"
    printf '%s' "$found"
}

# The licence a file declares in its header: the SPDX expression, without comment closers.
declared_license() {
    head -n 20 -- "$1" 2>/dev/null | grep -a -m 1 -o 'SPDX-License-Identifier:.*' |
        sed -e 's/^SPDX-License-Identifier:[[:space:]]*//' -e 's/[[:space:]]*\(-->\|\*\/\)\?[[:space:]]*$//'
}

list_files() {
    if [ -z "$(git rev-parse --show-prefix 2>/dev/null)" ] && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z | tr '\0' '\n'
        return
    fi
    local prune=(-path ./.git)
    if [ -n "$skip" ] && [ -d "$skip" ]; then
        prune+=(-o -path "./$(realpath --relative-to=. "$skip")")
    fi
    # Inside debian/ only the files themselves and debian/source/ are sources; the rest are
    # staging folders of a package build.
    find . \( "${prune[@]}" -o \( -path './debian/*' -type d ! -path ./debian/source \) \) -prune \
        -o -type f -print | sed 's|^\./||'
}

failures=0
checked=0
while IFS= read -r file; do
    [ -f "$file" ] || continue
    subject=$file
    declared=$(declared_license "$file")
    # NAME.license speaks for NAME.
    if [[ $file == *.license ]] && [ -f "${file%.license}" ]; then
        subject=${file%.license}
    fi
    [ -n "$declared" ] || continue
    given=$(copyright_license "$subject")
    checked=$((checked + 1))
    if [ "$given" != "$declared" ]; then
        echo "FAIL: $subject declares '$declared' but $copyright gives '${given:-no licence}'"
        failures=$((failures + 1))
    fi
done < <(list_files)

if [ -f LICENSE ]; then
    catch_all=$(awk -F'\t' '$1 == "*" { l = $2 } END { print l }' <<<"$stanzas")
    if grep -q 'GNU GENERAL PUBLIC LICENSE' LICENSE && grep -q 'Version 3, 29 June 2007' LICENSE; then
        [[ $catch_all == GPL-3.0-* ]] ||
            { echo "FAIL: LICENSE holds the GPL version 3, but 'Files: *' is under '${catch_all:-nothing}'"; failures=$((failures + 1)); }
    else
        echo "FAIL: LICENSE does not hold the GNU GPL version 3 text that 'Files: *' relies on"
        failures=$((failures + 1))
    fi
fi

[ "$checked" -gt 0 ] || { echo "FAIL: no file declares a licence"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "ok: $copyright agrees with the $checked files that declare their licence"
