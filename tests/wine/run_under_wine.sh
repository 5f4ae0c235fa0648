#!/usr/bin/env bash
# Runs a Windows test program under Wine and prints the result file it wrote, since Wine passes
# nothing the program writes to its console on. The program's status is the script's. CTest runs
# the Windows build's Qt Test and GoogleTest programs through it.
#
# Usage: run_under_wine.sh --qtest|--gtest PROGRAM.EXE ARGUMENT...
#   --qtest: a Qt Test program (its result through -o FILE,txt); --gtest: a GoogleTest one
#   WINEPREFIX, where set, names a prefix made already (tests/wine/CMakeLists.txt makes one for
#   the whole run); otherwise the script makes one of its own and removes it afterwards.
#   FIZTEST_WITH_ENVIRONMENT names with_environment.exe, which hands the QT_* variables on to the
#   program: Wine keeps them to Linux programs.
# Exit status: the program's; 77 where Wine is not installed or cannot make a prefix.
set -euo pipefail

readonly kind=${1:?usage: $0 --qtest|--gtest PROGRAM.EXE ARGUMENT...}
readonly program=${2:?usage: $0 --qtest|--gtest PROGRAM.EXE ARGUMENT...}
shift 2

command -v wine >/dev/null || { echo "SKIP Wine is not installed"; exit 77; }
work=$(mktemp -d)
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# No display: these programs run on Qt's offscreen platform or open no window at all, and none of
# the caller's displays is ever used.
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8
own_prefix=false
if [[ -z ${WINEPREFIX:-} ]]; then
    export WINEPREFIX=$work/prefix
    own_prefix=true
fi
finish() {
    ! $own_prefix || wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

if $own_prefix || [[ ! -f $WINEPREFIX/system.reg ]]; then
    wineboot --init >"$work/wineboot.log" 2>&1 || {
        echo "SKIP Wine cannot make a prefix here"
        tail -n 5 "$work/wineboot.log"
        exit 77
    }
    wineserver --wait
fi

result=$work/result.txt
windows_result=$(winepath -w "$result")
case $kind in
--qtest) output=(-o "$windows_result,txt") ;;
--gtest) output=(--gtest_output="xml:$windows_result") ;;
*) echo "usage: $0 --qtest|--gtest PROGRAM.EXE ARGUMENT..." >&2; exit 2 ;;
esac
launch=()
mapfile -t qt_settings < <(env | grep '^QT_' || true)
if ((${#qt_settings[@]})); then
    [[ -n ${FIZTEST_WITH_ENVIRONMENT:-} ]] || { echo "FIZTEST_WITH_ENVIRONMENT is not set"; exit 2; }
    launch=("$FIZTEST_WITH_ENVIRONMENT" "${qt_settings[@]}" --)
fi
status=0
wine "${launch[@]}" "$program" "$@" "${output[@]}" || status=$?
if [[ -s $result ]]; then
    cat "$result"
else
    echo "$program wrote no result"
    ((status != 0)) || status=1
fi
echo "$(basename "$program") under $(wine --version): status $status"
exit "$status"
