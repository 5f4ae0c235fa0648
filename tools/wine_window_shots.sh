#!/usr/bin/env bash
# Takes the pictures of the Windows program under Wine that docs/windows.md shows: fiztest.exe on
# its own Xvfb under openbox, each window cut from the screen with the frame openbox draws round it.
# Part B is shown scored, with the right answers print_right_answers.exe writes
# (tests/support/print_right_answers.cpp; in build-windows/tests/support/ after
# scripts/windows.sh --test).
#
# Usage: tools/wine_window_shots.sh FIZTEST.EXE PRINT_RIGHT_ANSWERS.EXE OUTPUT-FOLDER
#   writes prompt.png, menu.png, part_a.png and part_b.png (the committed ones are in docs/wine/)
set -euo pipefail

readonly usage="usage: $0 FIZTEST.EXE PRINT_RIGHT_ANSWERS.EXE OUTPUT-FOLDER"
readonly program=${1:?$usage}
readonly printer=${2:?$usage}
output=$(realpath "${3:?$usage}")
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/x11/x11_session.sh"
export WINEPREFIX=$work/wineprefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT

found_window() {
    local -n found=$2
    found=$(xdotool search --onlyvisible --name "$(title_pattern "$1")" 2>/dev/null | head -n 1)
    [[ -n $found ]]
}

# Cuts window $1, its frame included, from the screen into $2 once the screen has settled.
shoot() {
    local width height x y
    sleep 1
    IFS='x+' read -r width height x y <<<"$(frame_geometry "$1")"
    xwdtopnm -quiet "$screen_file" | pamcut -left "$x" -top "$y" -width "$width" -height "$height" |
        pnmtopng -quiet >"$output/$2"
    echo "wrote $output/$2 (${width}x$height)"
}

prompt='' menu='' part_a='' part_b=''
start_display 1280x1024
start_window_manager openbox
wineboot --init >/dev/null 2>&1
wineserver --wait
read_right_answers "$printer"
wine "$program" >/dev/null 2>&1 &
app_pid=$!
eventually found_window "Внимание" prompt || fail "no name prompt"
shoot "$prompt" prompt.png
xdotool key Return
eventually found_window "Физика.Тест." menu || fail "no menu"
shoot "$menu" menu.png
click "$menu" 128 252
eventually found_window "Часть А" part_a || fail "no part A"
shoot "$part_a" part_a.png
click "$part_a" 286 736
click "$menu" 128 356
eventually found_window "Часть B" part_b || fail "no part B"
click "$part_b" 44 130
type_text "${right_part_b_heat[0]}"
click "$part_b" 44 226
type_text "${right_part_b_voltage[0]}"
read -r x y _ <<<"$(part_b_right_choice)"
click "$part_b" "$x" "$y"
click "$part_b" 72 376
shoot "$part_b" part_b.png
click "$part_b" 296 376
click "$menu" 668 460
