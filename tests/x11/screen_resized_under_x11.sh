#!/usr/bin/env bash
# Runs the real program on a nested X server whose screen RandR resizes while part A is shown, as
# when a projector is plugged in: from 1280 x 1024 to 800 x 600 and back. Part A and the menu
# then lie inside the smaller screen (part A scrolls, its height the screen's but a pixel), and
# afterwards both are back at their designed places and sizes. Xvfb's own screen cannot be
# resized, so the program runs under Xephyr (-resizeable), nested in Xvfb; no window manager.
#
# Usage: screen_resized_under_x11.sh PROGRAM
# Exit status: 0 every check held, 1 a check failed, 77 no X server can be started here.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM}
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"

xephyr_pid=

stop_xephyr() { [[ -z $xephyr_pid ]] || kill "$xephyr_pid" 2>/dev/null || true; }

# Starts Xephyr in a window of the Xvfb display, with a screen of 1280 x 1024 that RandR may
# resize, and makes it the display the program and the tools use.
start_nested_display() {
    Xephyr -displayfd 3 -screen 1280x1024 -resizeable -nolisten tcp \
        3>"$work/nested_display" 2>"$work/xephyr.log" &
    xephyr_pid=$!
    use_started_display Xephyr "$xephyr_pid" "$work/nested_display" "$work/xephyr.log"
}

resize_screen() {
    xrandr -s "$1" 2>"$work/xrandr.log" || fail "xrandr could not resize the screen to $1"
    pass "the screen is resized to $1"
}

# Whether window $1 lies inside a screen of $2 (WIDTHxHEIGHT).
inside_screen() {
    local width height left top screen_width screen_height
    IFS='x+' read -r width height left top <<<"$(geometry "$1")"
    IFS=x read -r screen_width screen_height <<<"$2"
    ((left >= 0 && top >= 0 && left + width <= screen_width && top + height <= screen_height))
}

part_a_fills_the_height() {
    local width height left top
    IFS='x+' read -r width height left top <<<"$(geometry "$1")"
    # A pixel short of the screen's bottom: some managers maximise a frame that fills it.
    ((height == 599 && top == 0 && width > 732))
}

is_at() { [[ $(geometry "$1") == "$2" ]]; }

main() {
    local menu part_a
    require_tools Xephyr xrandr
    start_display 1600x1200
    trap 'stop_xephyr; cleanup' EXIT
    start_nested_display
    start_program QT_QPA_PLATFORM=xcb
    enter_name
    wait_for_window "Физика.Тест." menu
    check_geometry "Физика.Тест." "$menu" 712x515+195+119
    click "$menu" 128 252
    wait_for_window "Часть А" part_a
    check_geometry "Часть А" "$part_a" 732x822+185+107

    resize_screen 800x600
    eventually part_a_fills_the_height "$part_a" ||
        fail "\"Часть А\" is at $(geometry "$part_a") on the 800 x 600 screen"
    inside_screen "$part_a" 800x600 || fail "\"Часть А\" is at $(geometry "$part_a"), off the screen"
    pass "\"Часть А\" scrolls inside the 800 x 600 screen: $(geometry "$part_a")"
    eventually inside_screen "$menu" 800x600 ||
        fail "the menu is at $(geometry "$menu") on the 800 x 600 screen"
    pass "the menu lies inside the 800 x 600 screen: $(geometry "$menu")"

    resize_screen 1280x1024
    eventually is_at "$part_a" 732x822+185+107 ||
        fail "\"Часть А\" is at $(geometry "$part_a") once the screen is 1280 x 1024 again"
    pass "\"Часть А\" is back at its designed place and size"
    eventually is_at "$menu" 712x515+195+119 ||
        fail "the menu is at $(geometry "$menu") once the screen is 1280 x 1024 again"
    pass "the menu is back at its designed place and size"

    back_to_menu "Часть А" "$part_a" 286 736
    leave_program "$menu"
}

main
