#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cache key of scripts/windows-qt.sh --key: the same inputs give the same key, in any clone and
# for any cache; another Debian version of the qt6-base source (a security update), of the host's
# Qt tools, of the compiler or of MinGW-w64's headers, or another line of the recipe, gives
# another. The versions come from a dpkg-query that answers as the real one, changed by a sed
# script; the recipe from a copy of the script with one line changed.
#
#   windows-qt-key.sh SOURCE-DIR
#
# Skipped (77) where the Windows build tools are not installed (scripts/install-deps.sh windows).
set -euo pipefail
source_dir=${1:?usage: windows-qt-key.sh SOURCE-DIR}
script=$source_dir/scripts/windows-qt.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! "$script" --key >/dev/null 2>&1; then
    echo "SKIP: the Windows build tools are not installed"
    exit 77
fi

mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
set -o pipefail
/usr/bin/dpkg-query "$@" | sed -e "${FAKE_VERSIONS:-}"
FAKE
chmod +x "$work/bin/dpkg-query"

# key SED [SCRIPT]: the key with the versions changed by SED, of SCRIPT (the real one by default).
key() {
    FAKE_VERSIONS=$1 PATH="$work/bin:$PATH" "${2:-$script}" --key
}
# copy NAME SED: a copy of the script in a clone of its own, with SED applied to its text.
copy() {
    local to=$work/$1/deeper/clone/scripts
    mkdir -p "$to"
    sed -e "$2" "$script" >"$to/windows-qt.sh"
    chmod +x "$to/windows-qt.sh"
    cmp -s "$script" "$to/windows-qt.sh" && [ -n "$2" ] && fail "$1: the change '$2' changes nothing in the script"
    echo "$to/windows-qt.sh"
}

source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
base=$(key '')
[[ $base =~ ^qtbase-${source_version//+/\\+}-[0-9a-f]{12}$ ]] ||
    fail "the key '$base' does not name the qt6-base source $source_version and a 12-digit hash"
echo "key of the recipe: $base"

# name|sed script on dpkg-query's answers|sed script on the script's text (no '|')|same or another key
cases=(
    "again|||same"
    "another clone|||same:copy"
    "another cache|||same:cache"
    "a security update of qt6-base|s/ qt6-base=\(.*\)\$/ qt6-base=\1+deb12u1/||another"
    "a rebuild of the host's Qt tools|s/^qt6-base-dev-tools=\([^ ]*\)/qt6-base-dev-tools=\1+b1/||another"
    "another compiler|s/^g++-mingw-w64-x86-64-posix=\([^ ]*\)/g++-mingw-w64-x86-64-posix=\1+b2/||another"
    "other MinGW-w64 headers|s/^mingw-w64-x86-64-dev=\([^ ]*\)/mingw-w64-x86-64-dev=\1+b1/||another"
    "another CMake|s/^cmake=\([^ ]*\)/cmake=\1+b1/||another"
    "another configure line||s/ -no-feature-xml\$//|another"
    "another install name||s#^install_name=.*#install_name=/elsewhere#|another"
    "another source mend||s/DirectWrite mend no longer applies/DirectWrite mend fails/|another"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name versions text expected <<<"$entry"
    case $expected in
        same:copy) got=$(key '' "$(copy copy '')") ;;
        same:cache) got=$(HOME=$work/home HOURWISE_WINDOWS_QT_CACHE=$work/cache key '') ;;
        *)
            target=$script
            [ -z "$text" ] || target=$(copy "${name// /-}" "$text")
            got=$(key "$versions" "$target")
            ;;
    esac
    [[ $got =~ ^qtbase-.+-[0-9a-f]{12}$ ]] || fail "$name: '$got' is no key"
    case $expected in
        same*) [ "$got" = "$base" ] || fail "$name: the key is $got, not $base" ;;
        another) [ "$got" != "$base" ] || fail "$name: the key stays $base" ;;
    esac
    echo "ok: $name: $got"
done

# The security update's key names the new revision, as SOURCE.txt and the folder do.
updated=$(key 's/ qt6-base=\(.*\)$/ qt6-base=\1+deb12u1/')
[[ $updated == "qtbase-$source_version+deb12u1-"* ]] || fail "the updated key '$updated' does not name $source_version+deb12u1"
echo "ok: the updated source's key names it: $updated"
