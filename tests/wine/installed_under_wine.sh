# shellcheck shell=bash
# What the installer tests (installer_under_wine.sh, msi_under_wine.sh) check in a Wine prefix,
# sourced by both. start_wine_prefix makes a prefix of its own, and a HOME, in a folder under the
# current one (CTest's build folder), removed again at exit; none of the caller's displays is used.

pass() { echo "ok   $*"; }
fail() {
    echo "FAIL $*"
    exit 1
}

readonly start_menu_entry='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Физика. Тест.lnk'

start_wine_prefix() {
    command -v wine >/dev/null || { echo "SKIP Wine is not installed"; exit 77; }
    work=$(mktemp -d "$PWD/$(basename "$0" .sh).XXXXXX")
    mkdir "$work/home"
    export HOME=$work/home WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES='mscoree,mshtml='
    # A silent installation opens no window.
    unset DISPLAY WAYLAND_DISPLAY
    export LANG=C.UTF-8
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
    wineboot --init >"$work/wineboot.log" 2>&1 || {
        echo "SKIP Wine cannot make a prefix here"
        exit 77
    }
    wineserver --wait
    drive=$WINEPREFIX/drive_c
    pass "Wine $(wine --version) made a prefix of its own"
}

# Every file of the prefix but those Wine itself keeps changing (its registry, temporary files).
prefix_files() {
    (cd "$drive" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o \
        -path './users/*/AppData/Local/Temp' -prune -o -type f -print) | LC_ALL=C sort
}

# Paths between Windows and Linux, without a winepath process each (drive C: is the prefix's
# drive_c, Z: the Linux root, as wineboot makes them).
unix_path() {
    local path=${1#C:\\}
    echo "$drive/${path//\\//}"
}
windows_path() {
    local path
    path=$(realpath "$1")
    echo "Z:${path//\//\\}"
}

# A Windows path on drive C: as prefix_files lists it.
prefix_path() {
    local path
    path=$(unix_path "$1")
    echo ".${path#"$drive"}"
}

# The Start-menu entry $2 (by default the one for every user) is there and starts the program at
# the Windows path $1. A shell link keeps its target as the whole path in the ANSI code page (where Wine's, under
# C.UTF-8, has no Cyrillic letters) and as a list of items, each with its long name in UTF-16.
check_start_menu_entry() {
    local shortcut
    shortcut=$(unix_path "${2:-$start_menu_entry}")
    [[ -f $shortcut ]] || fail "no Start-menu entry ${2:-$start_menu_entry}"
    python3 - "$shortcut" "$1" <<'PYTHON' || fail "the Start-menu entry does not start $1"
import sys
link = open(sys.argv[1], "rb").read()
target = sys.argv[2]
names = target.split("\\")[1:]
whole = not target.isascii() or target.encode("ascii") in link
sys.exit(0 if whole and all(name.encode("utf-16-le") in link for name in names) else 1)
PYTHON
    pass "the Start-menu entry ${2:-$start_menu_entry} starts $1"
}

# Reads the values of the registry key $1 into the array entry, through reg's export (UTF-16: the
# console would turn every Cyrillic letter into "?"). Texts are unquoted, numbers are dword:….
declare -A entry
read_entry() {
    entry=()
    local exported=$work/entry.reg
    rm -f "$exported"
    wine reg export "$1" "$(windows_path "$exported")" /y >/dev/null 2>&1 || fail "there is no key $1"
    local line name value
    while IFS= read -r line; do
        [[ $line =~ ^\"([^\"]+)\"=(.*)$ ]] || continue
        name=${BASH_REMATCH[1]} value=${BASH_REMATCH[2]}
        if [[ $value == \"*\" ]]; then
            value=${value:1:${#value}-2}
            value=${value//\\\\/$'\x01'}
            value=${value//\\\"/\"}
            value=${value//$'\x01'/\\}
        fi
        entry[$name]=$value
    done < <(iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r')
}

entry_value() { echo "${entry[$1]-}"; }

check_entry_value() {
    [[ ${entry[$1]-} == "$2" ]] || fail "the entry's $1 is «${entry[$1]-}», not «$2»"
}

# Wine's own list of the installed apps, one "KEY|||NAME" a line. Called as $(installed_apps): a
# failure is told on stderr, and set -e ends the test.
installed_apps() {
    local listed status=0
    listed=$(wine uninstaller --list) || status=$?
    ((status == 0)) || fail "wine uninstaller --list ended with status $status" >&2
    echo "${listed//$'\r'/}"
}

# Wine's own list of the installed apps (uninstaller --list) names the key $1 with a name. It
# prints the name in the console's code page, Cyrillic letters as "?", so the name itself is
# compared through read_entry.
check_listed() {
    local listed
    listed=$(installed_apps)
    grep "^$1|||." <<<"$listed" >/dev/null || fail "Wine's list of installed apps has no $1: $listed"
    pass "Wine's list of installed apps has the entry $1"
}

# The prefix's files are those of the list $1 again, nothing in Wine's list of installed apps, and
# no registry key or value names $2.
check_nothing_left() {
    prefix_files >"$work/after"
    diff "$1" "$work/after" >"$work/difference" ||
        fail "afterwards the prefix's files differ: $(head -n 5 "$work/difference")"
    local listed
    listed=$(installed_apps)
    [[ -z $listed ]] || fail "Wine's list of installed apps still has: $listed"
    ! grep -i -q "$2" "$WINEPREFIX"/*.reg ||
        fail "the registry still names $2: $(grep -i "$2" "$WINEPREFIX"/*.reg | head -n 3)"
}

# Only the registry key $1 and its values name the program.
check_registry_names_only() {
    local key=${1#HKLM\\} sections
    sections=$(awk '/^\[/ { section = $1 } tolower($0) ~ /fiztest/ { print section }' \
        "$WINEPREFIX"/*.reg | sort -u)
    [[ $sections == "[${key//\\/\\\\}]" ]] ||
        fail "the registry names the program elsewhere than in $1: $sections"
    pass "in the registry only the entry under the installed apps names the program"
}
