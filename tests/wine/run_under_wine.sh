#!/usr/bin/env bash
# Runs a Windows test program under Wine in a prefix of its own and prints the result file it
# wrote, since Wine passes nothing the program writes to its console on. The program's status is
# the script's.
#
# Usage: run_under_wine.sh RESULT-FILE PROGRAM.EXE ARGUMENT...
#   Each "@RESULT@" in the arguments stands for RESULT-FILE as Windows names it.
# Exit status: the program's; 77 where Wine is not installed or cannot make a prefix.
set -euo pipefail

readonly result=${1:?usage: $0 RESULT-FILE PROGRAM.EXE ARGUMENT...}
readonly program=${2:?usage: $0 RESULT-FILE PROGRAM.EXE ARGUMENT...}
shift 2

command -v wine >/dev/null || { echo "SKIP Wine is not installed"; exit 77; }
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# No display: these programs open no window, and none of the caller's is ever used.
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8
finish() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

wineboot --init >"$work/wineboot.log" 2>&1 || {
    echo "SKIP Wine cannot make a prefix here"
    tail -n 5 "$work/wineboot.log"
    exit 77
}
wineserver --wait

windows_result=$(winepath -w "$result")
arguments=()
for argument in "$@"; do
    arguments+=("${argument//@RESULT@/$windows_result}")
done
rm -f "$result"
status=0
wine "$program" "${arguments[@]}" || status=$?
if [[ -s $result ]]; then
    cat "$result"
else
    echo "$program wrote no result to $result"
    ((status != 0)) || status=1
fi
echo "$(basename "$program") under $(wine --version): status $status"
exit "$status"
