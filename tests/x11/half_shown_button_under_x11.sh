#!/usr/bin/env bash
# Runs the real program under a window manager on a screen too low for part A and clicks part A's
# "В меню" a few pixels below its top edge while the window shows only the top of the buttons'
# row: the one click hides part A. A window that scrolled the pressed button into view would take
# the release off it and lose the click.
#
# Usage: half_shown_button_under_x11.sh PROGRAM MANAGER WIDTHxHEIGHT DPI
# Exit status: 0 every check held, 1 a check failed, 77 Xvfb or the manager cannot run here.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM MANAGER WIDTHxHEIGHT DPI}
readonly manager=${2:?usage: $0 PROGRAM MANAGER WIDTHxHEIGHT DPI}
readonly screen_size=${3:?usage: $0 PROGRAM MANAGER WIDTHxHEIGHT DPI}
readonly dpi=${4:?usage: $0 PROGRAM MANAGER WIDTHxHEIGHT DPI}
failure_screenshot=half_shown_button_${manager}_${screen_size}_failure.png
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

# The menu's designed client width, its "Пройти" of part A and "Выход", and part A's "В меню" (its
# left, top and bottom edges), in their windows' designed coordinates.
readonly menu_width=712 open_x=128 open_y=252 exit_x=668 exit_y=460
readonly back_left=258 back_width=57 back_top=720 back_bottom=753

main() {
    local menu part_a menu_now part_a_height top bottom
    require_tools xrdb
    start_display "$screen_size"
    start_window_manager "$manager"
    set_desktop_dpi "$dpi"
    start_program
    enter_name
    wait_for_window "Физика.Тест." menu
    menu_now=$(geometry "$menu")
    menu_now=${menu_now%%x*}
    click "$menu" "$(scaled $open_x "$menu_now" $menu_width)" "$(scaled $open_y "$menu_now" $menu_width)"
    wait_for_window "Часть А" part_a
    eventually has_frame "$part_a" || fail "$manager puts no frame round part A"
    sleep 0.5 # placed once framed

    part_a_height=$(geometry "$part_a" | sed 's/^[0-9]*x\([0-9]*\)+.*/\1/')
    top=$(scaled $back_top "$menu_now" $menu_width)
    bottom=$(scaled $back_bottom "$menu_now" $menu_width)
    # The layout scrolls when it is taller than the window; at its top the row may show whole.
    ((top + 4 < part_a_height)) || fail "\"В меню\" (from $top) does not show in part A, $part_a_height high"
    if ((bottom > part_a_height)); then
        pass "part A is $part_a_height high: \"В меню\" shows $((part_a_height - top)) of its $((bottom - top)) pixels"
    else
        pass "part A is $part_a_height high: \"В меню\" shows whole"
    fi
    click "$part_a" "$(scaled $((back_left + back_width / 2)) "$menu_now" $menu_width)" $((top + 4))
    eventually window_unmapped "$part_a" ||
        fail "one click 4 px below the top of \"В меню\" leaves part A on the screen"
    pass "one click 4 px below the top of \"В меню\" hides part A"
    click "$menu" "$(scaled $exit_x "$menu_now" $menu_width)" "$(scaled $exit_y "$menu_now" $menu_width)"
    expect_program_end 0 "\"Выход\""
}

main
