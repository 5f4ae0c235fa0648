#!/usr/bin/env bash
# Runs the real program on its own X server (no window manager) and goes through it with the
# mouse and keyboard as a learner would: the name prompt, part B with right answers and with a
# rejected one, part A, back to the menu and out through "Выход". The right answers are those
# PRINTER (tests/support/print_right_answers.cpp) prints.
#
# Usage: program_under_x11.sh PROGRAM PRINTER
# Exit status: 0 every check held, 1 a check failed, 77 no X server can be started here.
# On a failure a screenshot is left in the current folder as x11_failure.png.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM PRINTER}
readonly printer=${2:?usage: $0 PROGRAM PRINTER}
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

check_score_line_hidden() {
    local title=$1 window=$2 when=$3
    shift 3
    eventually pixels 'light > 0 && red == 0' "$window" "$@" ||
        fail "\"$title\": the score line shows $when"
    pass "\"$title\": no score line $when"
}

check_score_line_shown() {
    local title=$1 window=$2
    shift 2
    eventually pixels 'red > 0' "$window" "$@" || fail "\"$title\": no score line after the check"
    pass "\"$title\": the score line shows after the check"
}

# The count box, which has the focus after the check, must read $2.
check_count() {
    local title=$1 count
    count=$(focused_text)
    [[ $count == "$2" ]] || fail "\"$title\" counts \"$count\" correct answers, not $2"
    pass "\"$title\" counts $2 correct answers"
}

check_menu() {
    local menu=$1
    check_geometry "Физика.Тест." "$menu" 712x515+195+119
    # The default name's greeting ends well left of x 200; the typed one runs past it.
    eventually pixels 'dark > 0' "$menu" 200 128 60 24 ||
        fail "the greeting does not carry the typed name"
    pass "the greeting carries the typed name"
}

# Clicks the answer box whose top left corner is $3,$4 and types $5 into it; the box must have been
# empty and show text afterwards.
type_answer() {
    local title=$1 window=$2 left=$3 top=$4 text=$5
    box_is_empty "$window" "$left" "$top" ||
        fail "\"$title\": the answer box at $left,$top is not empty"
    click "$window" $((left + 36)) $((top + 10))
    type_text "$text"
    eventually box_has_text "$window" "$left" "$top" ||
        fail "\"$title\": \"$text\" does not show in its box"
    pass "\"$title\": \"$text\" typed into the box at $left,$top"
}

# The text area inside a 73 x 21 answer box whose top left corner is $2,$3.
box_has_text() { pixels 'dark > 0' "$1" $(($2 + 4)) $(($3 + 4)) 50 13; }
box_is_empty() { pixels 'light > 0 && dark == 0' "$1" $(($2 + 4)) $(($3 + 4)) 50 13; }

# Clicks the round indicator centred at $3,$4; its dot must appear.
choose_item() {
    local title=$1 window=$2 x=$3 y=$4 item=$5
    pixels 'light > 0 && dark == 0' "$window" $((x - 1)) $((y - 1)) 3 3 ||
        fail "\"$title\": \"$item\" is chosen already"
    click "$window" "$x" "$y"
    eventually pixels 'dark > 0' "$window" $((x - 1)) $((y - 1)) 3 3 ||
        fail "\"$title\": a click does not choose \"$item\""
    pass "\"$title\": \"$item\" chosen with the mouse"
}

answer_part_b() {
    local part_b=$1
    check_score_line_hidden "Часть B" "$part_b" "before the check" 8 408 699 20
    type_answer "Часть B" "$part_b" 8 120 "${right_part_b_heat[0]}"
    type_answer "Часть B" "$part_b" 8 216 "${right_part_b_voltage[0]}"
    local x y item
    read -r x y item <<<"$(part_b_right_choice)"
    choose_item "Часть B" "$part_b" "$x" "$y" "$item"
    click "$part_b" 72 376
    check_score_line_shown "Часть B" "$part_b" 8 408 699 20
    check_count "Часть B" 3
}

reject_bad_number() {
    local part_b=$1 message
    click "$part_b" 196 376
    check_score_line_hidden "Часть B" "$part_b" "after \"Начать заново\"" 8 408 699 20
    type_answer "Часть B" "$part_b" 8 120 "4 000"
    click "$part_b" 72 376
    wait_for_window "Ошибка" message
    pass "\"4 000\" brings up \"Ошибка\""
    eventually window_on_screen 'dark > 0 && red > 0 && light > 0' "$message" ||
        fail "\"Ошибка\" is not drawn on the screen"
    pass "\"Ошибка\" shows its icon and text on the screen"
    eventually has_focus "$message" || fail "\"Ошибка\" does not take the keyboard"
    xdotool key Return
    eventually window_gone "Ошибка" || fail "\"Ошибка\" stays after Return"
    pass "Return dismisses \"Ошибка\""
    # A wrongly counted answer would show its score line only on the next paint: give it that time.
    sleep 0.3
    check_score_line_hidden "Часть B" "$part_b" "after the rejected answer" 8 408 699 20
    box_has_text "$part_b" 8 120 || fail "\"Часть B\": the rejected answer is gone"
    pass "\"Часть B\": the rejected answer stays in its box"
}

answer_part_a() {
    local part_a=$1
    check_score_line_hidden "Часть А" "$part_a" "before the check" 24 776 689 20
    choose_item "Часть А" "$part_a" 22 137 "Только в твердом"
    click "$part_a" 72 736
    check_score_line_shown "Часть А" "$part_a" 24 776 689 20
    # The first item of question 1, nothing else answered: one right answer where it is the one.
    check_count "Часть А" $((right_part_a_groups[0] == 0))
}

main() {
    local menu part_b part_a
    require_tools xclip
    read_right_answers "$printer"
    start_display
    # The program runs as on a machine where no locale is set, the C locale: its titles must
    # still reach the X server whole (xdotool finds windows by the older title, WM_NAME).
    start_program QT_QPA_PLATFORM=xcb LC_ALL=C
    enter_name

    wait_for_window "Физика.Тест." menu
    check_menu "$menu"

    click "$menu" 128 356
    wait_for_window "Часть B" part_b
    check_geometry "Часть B" "$part_b" 710x451+194+121
    answer_part_b "$part_b"
    reject_bad_number "$part_b"
    back_to_menu "Часть B" "$part_b" 296 376

    click "$menu" 128 252
    wait_for_window "Часть А" part_a
    check_geometry "Часть А" "$part_a" 732x822+185+107
    answer_part_a "$part_a"
    back_to_menu "Часть А" "$part_a" 286 736

    leave_program "$menu"
    # The C locale's character type is replaced before Qt reads the locale, so no Qt warns of it
    # (Qt 6.8 does on stderr when it has to replace it itself).
    [[ ! -s $work/program.log ]] || fail "the program wrote to its standard output or error"
    pass "nothing on standard output or error"
}

main
