#!/usr/bin/env bash
# Runs the real program on its own X server with a screen lower than part A (no window manager)
# and takes part A as a learner would there: the window inside the screen, every answer given
# with the keyboard (Tab brings each control into view), full marks read back from the score
# boxes, then the mouse wheel scrolling the window both ways and a click on a scrolled button.
#
# Usage: small_screen_under_x11.sh PROGRAM WIDTHxHEIGHT LOCALE PRINTER
#   LOCALE: what LC_ALL says: C, as on a machine where none is set, or an 8-bit one (ru_RU.CP1251)
#   that older school machines still use
#   PRINTER: prints the right answers given (tests/support/print_right_answers.cpp)
# Exit status: 0 every check held, 1 a check failed, 77 no X server can be started here.
set -euo pipefail

readonly usage="usage: $0 PROGRAM WIDTHxHEIGHT LOCALE PRINTER"
readonly program=${1:?$usage}
readonly screen_size=${2:?$usage}
readonly locale=${3:?$usage}
readonly printer=${4:?$usage}
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"

readonly designed_height=822
readonly designed_width=732
readonly designed_left=185

# Part A's client area as placed on this screen, and how far its layout scrolls at most.
part_a_width=
part_a_height=
max_scroll=

check_part_a_placement() {
    local part_a=$1 screen_width screen_height left top
    IFS=x read -r screen_width screen_height <<<"$screen_size"
    IFS='x+' read -r part_a_width part_a_height left top <<<"$(geometry "$part_a")"
    # A pixel short of the screen's bottom: a frame that fills the work area is maximised by xfwm4.
    ((part_a_height == screen_height - 1 && top == 0)) ||
        fail "\"Часть А\" is ${part_a_height} high at $top on a ${screen_height}-line screen"
    ((left == designed_left && left + part_a_width <= screen_width)) ||
        fail "\"Часть А\" is $part_a_width wide at $left on a ${screen_width}-pixel screen"
    ((part_a_width > designed_width)) || fail "\"Часть А\" has no room for its scroll bar"
    max_scroll=$((designed_height - part_a_height))
    pass "\"Часть А\" fills the screen's height but a pixel, ${part_a_width}x${part_a_height}+$left+$top"
}

check_full_marks() {
    local count percent
    count=$(focused_text)
    keys Tab
    percent=$(focused_text)
    [[ $count == 9 && $percent == 100.0 ]] ||
        fail "part A scored \"$count\" and \"$percent\", not 9 and 100.0"
    pass "part A scores 9 correct answers, 100.0 %"
}

# The score line's rectangle in part A's window at the scroll position $1.
score_line_at() { echo 24 $((776 - $1)) 689 20; }

turn_wheel() {
    local window=$1 button=$2
    xdotool mousemove --sync --window "$window" $((part_a_width / 2)) $((part_a_height / 2))
    xdotool click --repeat 5 --delay 50 "$button"
}

check_scrolling() {
    local part_a=$1
    # shellcheck disable=SC2046  # the rectangle is four numbers
    eventually pixels 'red > 0' "$part_a" $(score_line_at "$max_scroll") ||
        fail "the focus on the score boxes did not bring the score line into view"
    pass "the focused score boxes scrolled the score line into view"
    turn_wheel "$part_a" 4
    # shellcheck disable=SC2046
    eventually pixels 'red == 0' "$part_a" $(score_line_at "$max_scroll") ||
        fail "the mouse wheel does not scroll part A up"
    turn_wheel "$part_a" 5
    # shellcheck disable=SC2046
    eventually pixels 'red > 0' "$part_a" $(score_line_at "$max_scroll") ||
        fail "the mouse wheel does not scroll part A down again"
    pass "the mouse wheel scrolls part A up and down"
}

main() {
    local menu part_a
    require_tools
    command -v xclip >/dev/null || fail "xclip is not installed (scripts/install-deps.sh --tests)"
    read_right_answers "$printer"
    start_display "$screen_size"
    start_program QT_QPA_PLATFORM=xcb LC_ALL="$locale"
    enter_name
    wait_for_window "Физика.Тест." menu
    check_geometry "Физика.Тест." "$menu" 712x515+195+119

    click "$menu" 128 252
    wait_for_window "Часть А" part_a
    check_part_a_placement "$part_a"
    eventually has_focus "$part_a" || fail "\"Часть А\" does not take the keyboard"
    answer_part_a_with_the_keyboard
    check_full_marks
    check_scrolling "$part_a"
    back_to_menu "Часть А" "$part_a" 286 $((736 - max_scroll))
    leave_program "$menu"
}

main
