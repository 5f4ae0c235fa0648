#!/usr/bin/env bash
# Installs fiztest with its NSIS installer under Wine, silently (/S), in a prefix of its own:
# the program's folder in Program Files and the Start-menu entry «Физика. Тест» appear, pointing
# at the program, and nothing else in the prefix's files or registry names the program. Then the
# uninstaller takes both away and leaves the prefix's files as they were before the installer ran.
#
# Usage: installer_under_wine.sh FIZTEST-SETUP.EXE
# Exit status: 0 every check held, 1 a check failed, 77 Wine is not installed or cannot run here.
set -euo pipefail

readonly installer=${1:?usage: $0 FIZTEST-SETUP.EXE}

pass() { echo "ok   $*"; }
fail() {
    echo "FAIL $*"
    exit 1
}

command -v wine >/dev/null || { echo "SKIP Wine is not installed"; exit 77; }
[[ -f $installer ]] || fail "$installer does not exist"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# A silent installation opens no window; none of the caller's displays is ever used.
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8
finish() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

wineboot --init >"$work/wineboot.log" 2>&1 || {
    echo "SKIP Wine cannot make a prefix here"
    exit 77
}
wineserver --wait
pass "Wine $(wine --version) made a prefix of its own"

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/fiztest"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Физика. Тест.lnk"

# Every file of the prefix but those Wine itself keeps changing (its registry, temporary files).
prefix_files() {
    (cd "$drive" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o \
        -path './users/*/AppData/Local/Temp' -prune -o -type f -print) | LC_ALL=C sort
}
prefix_files >"$work/before"

wine "$installer" /S || fail "the installer ended with status $?"
wineserver --wait
for file in fiztest.exe uninstall.exe COPYING.txt LiberationSans-LICENSE.txt; do
    [[ -f $folder/$file ]] || fail "the installer left no $file in Program Files\\fiztest"
done
cmp -s "$folder/fiztest.exe" "$(dirname "$installer")/packaging/windows/fiztest/fiztest.exe" ||
    fail "the installed fiztest.exe is not the one built"
pass "the program, its uninstaller and the licences are in C:\\Program Files\\fiztest"
[[ -f $shortcut ]] || fail "no Start-menu entry «Физика. Тест» for all users"
# A shell link keeps its target's path in UTF-16.
iconv -f UTF-16LE -t UTF-8 <"$shortcut" 2>/dev/null | tr -d '\0' |
    grep -q 'C:\\Program Files\\fiztest\\fiztest.exe' ||
    grep -a -q 'C:\\Program Files\\fiztest\\fiztest.exe' "$shortcut" ||
    fail "the Start-menu entry does not start C:\\Program Files\\fiztest\\fiztest.exe"
pass "the Start-menu entry «Физика. Тест» starts the installed program"

prefix_files >"$work/installed"
added=$(comm -13 "$work/before" "$work/installed" |
    grep -v -x -F -e './Program Files/fiztest/fiztest.exe' -e './Program Files/fiztest/uninstall.exe' \
        -e './Program Files/fiztest/COPYING.txt' -e './Program Files/fiztest/LiberationSans-LICENSE.txt' \
        -e './ProgramData/Microsoft/Windows/Start Menu/Programs/Физика. Тест.lnk' || true)
[[ -z $added ]] || fail "the installer also wrote: $added"
pass "the installer wrote nothing else"
! grep -i -q fiztest "$WINEPREFIX"/*.reg || fail "the installer wrote to the registry: $(grep -i fiztest "$WINEPREFIX"/*.reg | head -n 3)"
pass "the registry does not name the program"

# The uninstaller copies itself to the temporary folder, starts the copy and ends: its status tells
# only whether that copy started (Wine has returned 1 for it at random), so what it did is checked.
wine "$folder/uninstall.exe" /S || true
wineserver --wait
[[ ! -e $folder ]] || fail "C:\\Program Files\\fiztest is still there: $(ls "$folder")"
[[ ! -e $shortcut ]] || fail "the Start-menu entry is still there"
prefix_files >"$work/after"
diff "$work/before" "$work/after" >"$work/difference" ||
    fail "after the uninstaller the prefix differs: $(head -n 5 "$work/difference")"
pass "the uninstaller takes the program and its entry away and leaves nothing behind"
