#!/usr/bin/env bash
# Ends the real program on its own X server in a way other than "Выход" and expects it to end
# cleanly: the display lost (the X server ends) while the name prompt, the menu, a test window or
# the "Ошибка" box is up ends it with status 1, Qt's own for a broken X connection; under a window
# manager, after Cancel in the name prompt, the manager's close of the menu ends it with status 0.
# In the sanitizer build each run also shows that nothing is left behind: no sanitizer may report
# at the end.
#
# Usage: program_exits.sh PROGRAM WAY
#   WAY: display_lost_at_prompt, display_lost_at_menu, display_lost_at_test_window,
#        display_lost_at_message_box or closed_by_window_manager
# Exit status: 0 every check held, 1 a check failed, 77 no X server can be started here.
# On a failure a screenshot is left in the current folder as exits_failure.png.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM WAY}
readonly way=${2:?usage: $0 PROGRAM WAY}
failure_screenshot=exits_failure.png
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

# The X server ends under the program, as when the desktop session crashes or is logged out.
lose_display() {
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
    pass "the X server has ended"
}

# Brings the program to the point named by $1 and leaves it there.
bring_up() {
    local prompt menu part_b message
    case $1 in
    prompt)
        wait_for_window "Внимание" prompt
        pass "the name prompt is up"
        ;;
    menu | test_window | message_box)
        enter_name
        wait_for_window "Физика.Тест." menu
        pass "the menu is up"
        ;;&
    test_window | message_box)
        click "$menu" 128 356
        wait_for_window "Часть B" part_b
        pass "\"Часть B\" is up"
        ;;&
    message_box)
        click "$part_b" 44 130
        type_text "4 000"
        click "$part_b" 72 376
        wait_for_window "Ошибка" message
        pass "\"Ошибка\" is up"
        ;;
    esac
}

# A name typed into the prompt, then its "Cancel" pressed (Tab from the box to OK, on to Cancel,
# Space): the menu greets the default name.
cancel_prompt() {
    local prompt menu
    wait_for_window "Внимание" prompt
    eventually has_focus "$prompt" || fail "the prompt does not take the keyboard"
    type_text "$learner_name"
    xdotool key Tab Tab space
    eventually window_gone "Внимание" || fail "the prompt stays after \"Cancel\""
    wait_for_window "Физика.Тест." menu
    expect_default_greeting "$menu" '"Cancel"'
}

close_menu_through_window_manager() {
    local menu
    wait_for_window "Физика.Тест." menu
    wmctrl -i -c "$menu" || fail "wmctrl cannot ask $wm to close the menu"
    expect_program_end 0 "$wm closing the menu"
}

main() {
    require_tools
    start_display
    case $way in
    display_lost_at_*)
        start_program QT_QPA_PLATFORM=xcb
        bring_up "${way#display_lost_at_}"
        lose_display
        expect_program_end 1 "the display lost"
        ;;
    closed_by_window_manager)
        require_tools wmctrl xprop
        start_window_manager openbox
        start_program QT_QPA_PLATFORM=xcb
        cancel_prompt
        close_menu_through_window_manager
        ;;
    *) fail "no way out known as \"$way\"" ;;
    esac
}

main
