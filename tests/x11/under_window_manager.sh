#!/usr/bin/env bash
# Runs the real program under a real window manager on its own Xvfb and checks what the learner
# sees of the frames, the focus and the keyboard there: the name prompt centred frame and all,
# Enter meaning OK in it wherever the focus is, a blinking caret in the focused question box, Enter
# and keypad Enter pressing the focused button, the menu's olive band 24 pixels high and a radio
# group showing its window's background.
#
# Usage: under_window_manager.sh PROGRAM MANAGER    (MANAGER: openbox, xfwm4 or kwin_x11)
# Exit status: 0 every check held, 1 a check failed, 77 Xvfb or the manager cannot run here.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM MANAGER}
readonly manager=${2:?usage: $0 PROGRAM MANAGER}
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

readonly screen_width=1280 screen_height=1024

# The frame of window $1 lies centred on the screen, to the pixel (half a pixel for odd sizes).
frame_centred() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$(frame_geometry "$1")"
    local dx=$((2 * x + w - screen_width)) dy=$((2 * y + h - screen_height))
    ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1))
}

check_prompt() {
    local prompt first
    wait_for_window "Внимание" prompt
    eventually has_frame "$prompt" || fail "$manager puts no frame around the prompt"
    if [[ $manager == kwin_x11 ]]; then
        # It tells no frame before it maps a window: the prompt is centred again once framed.
        eventually frame_centred "$prompt" ||
            fail "the prompt's frame ($(frame_geometry "$prompt")) is not centred"
        first=$(frame_geometry "$prompt")
        pass "the prompt's frame ($first) is centred on the screen once $manager has framed it"
    else
        first=$(frame_geometry "$prompt")
        frame_centred "$prompt" || fail "the prompt's frame ($first) is not centred"
        pass "the prompt's frame ($first) is centred on the screen as soon as it shows"
    fi
    sleep 0.5
    [[ $(frame_geometry "$prompt") == "$first" ]] ||
        fail "the prompt moves after it shows: $first, then $(frame_geometry "$prompt")"
    pass "the prompt stays where it first showed"

    eventually has_focus "$prompt" || fail "the prompt does not take the keyboard"
    type_text "$learner_name"
    # Tab twice: from the edit to OK, then to Cancel; Enter still means OK.
    xdotool key Tab Tab Return
    eventually window_gone "Внимание" || fail "the prompt stays after Return on Cancel"
    pass "Return closes the prompt with the focus on Cancel"
}

# The picture of a rectangle of window $1 ($2,$3, $4 x $5) changes: a caret blinking there.
blinks() {
    local first
    first=$(client_pixels "$@" | md5sum)
    eventually picture_differs "$first" "$@"
}

# The picture of the rectangle $2... is no longer the one whose checksum is $1.
picture_differs() {
    local first=$1
    shift
    [[ $(client_pixels "$@" | md5sum) != "$first" ]]
}

# The picture of that rectangle stays the same for a second and a half.
stays_still() {
    local first i
    first=$(client_pixels "$@" | md5sum)
    for ((i = 0; i < 5; ++i)); do
        sleep 0.3
        [[ $(client_pixels "$@" | md5sum) == "$first" ]] || return 1
    done
}

check_menu() {
    local menu=$1
    # A window may map before its first picture is drawn, so each look is waited for.
    eventually has_dark_pixels "$menu" 200 128 60 24 ||
        fail "the greeting does not carry the name typed before Cancel got Return"
    pass "the greeting carries the typed name: Return on Cancel meant OK"

    # The olive band: the rows of one column from 440 to 479.
    local rows
    rows=$(client_pixels "$menu" 10 440 1 40 | awk '$0 == "128 128 0" { if (!first) first = NR + 439; ++n }
        END { print first, n }')
    [[ $rows == "448 24" ]] || fail "the olive band (first row, height) is $rows, designed 448 24"
    pass "the olive band runs from row 448, 24 pixels high"

    # The focus starts in Memo1 (0, 160); Tab takes it on to Memo2 (0, 272). Where the caret
    # stands, at the start of the first line, the picture blinks.
    blinks "$menu" 0 162 10 18 || fail "no caret blinks in the focused first question box"
    pass "a caret blinks in the focused first question box"
    xdotool key Tab
    blinks "$menu" 0 274 10 18 || fail "no caret blinks in the second question box after Tab"
    stays_still "$menu" 0 162 10 18 || fail "the caret blinks on in the box Tab has left"
    pass "Tab takes the blinking caret on to the second question box"
}

# Window $1's client rectangle at $2,$3 of size $4 x $5 holds a dark pixel (text).
has_dark_pixels() {
    client_pixels "$@" | awk '$1 < 100 && $2 < 100 && $3 < 100 { dark = 1 } END { exit !dark }'
}

# Window $1's client pixel at $2,$3 and at $4,$5 are of one colour.
same_colour() {
    [[ $(client_pixels "$1" "$2" "$3" 1 1) == "$(client_pixels "$1" "$4" "$5" 1 1)" ]]
}

check_buttons() {
    local menu=$1 part_a part_b
    # From Memo2 on to "Пройти" for part A.
    xdotool key Tab Return
    wait_for_window "Часть А" part_a
    pass "Return on the focused \"Пройти\" opens part A"
    # Inside the first radio group's frame, left of its items, against the window's background.
    eventually same_colour "$part_a" 12 172 700 12 ||
        fail "the first radio group shows $(client_pixels "$part_a" 12 172 1 1) inside its frame"
    pass "the radio group shows the window's background inside its frame"
    click "$part_a" 286 736
    eventually window_gone "Часть А" || fail "\"В меню\" does not hide part A"

    # The menu has the focus back on "Пройти" for part A; on over Memo3 to the one for part B.
    eventually has_focus "$menu" || fail "the menu does not get the keyboard back"
    xdotool key Tab Tab KP_Enter
    wait_for_window "Часть B" part_b
    pass "keypad Enter on the focused \"Пройти\" opens part B"
    click "$part_b" 296 376
    eventually window_gone "Часть B" || fail "\"В меню\" does not hide part B"
}

main() {
    local menu
    require_tools xprop md5sum
    start_display "${screen_width}x$screen_height"
    start_window_manager "$manager"
    start_program QT_QPA_PLATFORM=xcb
    check_prompt
    wait_for_window "Физика.Тест." menu
    check_menu "$menu"
    check_buttons "$menu"
    leave_program "$menu"
}

main
