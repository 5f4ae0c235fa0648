#!/usr/bin/env bash
# Runs the real program under xfwm4 on a 1024 x 768 screen at a resolution ($2 dpi) where the
# menu, part A and part B are all too big for the screen and are fitted into its work area. xfwm4
# maximises a window whose frame fills the work area when it first maps it: each window must stay
# a normal window, its frame drawn, its frame inside the screen. With "late", the manager is held
# stopped while each window is shown, as a busy machine may hold it, so that the program sizes the
# window before the manager has told it the frame; the manager goes on once the window is sized.
#
# Usage: fitted_not_maximised_under_xfwm4.sh PROGRAM DPI [late]
# Exit status: 0 every check held, 1 a check failed, 77 Xvfb or xfwm4 cannot run here.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM DPI [late]}
readonly dpi=${2:?usage: $0 PROGRAM DPI [late]}
readonly manager_late=${3:-}
[[ -z $manager_late || $manager_late == late ]] || { echo "usage: $0 PROGRAM DPI [late]" >&2; exit 2; }
failure_screenshot=fitted_not_maximised_${dpi}dpi${manager_late:+_late}_failure.png
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

readonly screen_width=1024 screen_height=768

# Window $1 ("$2") is framed, neither maximised nor full screen, and its frame lies inside the
# screen.
check_normal_and_inside() {
    local window=$1 title=$2 states width height x y left
    sleep 1 # whatever the manager or the program still does to it, done by now
    states=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null)
    [[ $states != *_NET_WM_STATE_@(MAXIMIZED_VERT|MAXIMIZED_HORZ|FULLSCREEN)* ]] ||
        fail "\"$title\" is left $states"
    read -r left _ <<<"$(frame_extents "$window")"
    ((${left:-0} > 0)) || fail "\"$title\" has lost its frame's borders: $(frame_extents "$window")"
    IFS='x+' read -r width height x y <<<"$(frame_geometry "$window")"
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "\"$title\"'s frame ${width}x$height+$x+$y runs off the screen"
    pass "\"$title\": a normal window, framed, its frame ${width}x$height+$x+$y inside the screen"
}

# The program has sized the window titled $1 for the screen, mapped by the manager or not: its
# fixed size (the minimum of its size hints) fits inside the screen, which its designed one does not.
sized_for_screen() {
    local window width height
    window=$(xdotool search --name "$(title_pattern "$1")" 2>/dev/null | head -n 1)
    [[ -n $window ]] || return 1
    read -r width height <<<"$(xprop -id "$window" WM_NORMAL_HINTS 2>/dev/null |
        sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')"
    ((${width:-screen_width} < screen_width && ${height:-screen_height} < screen_height))
}

# Runs the command after $1, which shows the window titled $1. Where the manager is late, the
# manager is stopped before and goes on only once the program has sized that window.
showing() {
    local title=$1
    shift
    if [[ -z $manager_late ]]; then
        "$@"
        return
    fi
    kill -STOP -- "-${process_groups[-1]}"
    "$@"
    eventually sized_for_screen "$title" || fail "\"$title\" is not sized for the screen"
    kill -CONT -- "-${process_groups[-1]}"
    pass "\"$title\" sized before the manager had a say"
}

# One run of the program: the name prompt, the menu, and the test window titled $1 opened with
# the keyboard from the menu's first focus (the greeting's memo) by the keys after $1; the
# manager's close shuts the test window, then the menu. Each test window has a run of its own: a
# busy xfwm4 hands the keyboard back to the menu before Qt has put its focus back on the button
# that was pressed, and keys sent then start from the greeting again.
fit_menu_and() {
    local title=$1 prompt menu window
    shift
    start_program
    # The prompt is given the keyboard by the manager before the manager may be held.
    wait_for_window "Внимание" prompt
    eventually has_focus "$prompt" || fail "the prompt does not take the keyboard"
    showing "Физика.Тест." enter_name
    wait_for_window "Физика.Тест." menu
    check_normal_and_inside "$menu" "Физика.Тест."
    # The menu scrolls too: its buttons are reached with the keyboard, which scrolls each into
    # view.
    eventually has_focus "$menu" || fail "the menu does not take the keyboard"
    showing "$title" keys "$@"
    wait_for_window "$title" window
    check_normal_and_inside "$window" "$title"
    # The manager's close means "В меню" in a test window. Alt+F4 goes to the window the manager
    # has made active: sent before a busy xfwm4 has turned to the new window, it closed the menu,
    # and the program ended as after "Выход".
    eventually has_focus "$window" || fail "\"$title\" does not take the keyboard"
    xdotool key alt+F4
    eventually window_unmapped "$window" || fail "Alt+F4 leaves \"$title\" on the screen"
    eventually has_focus "$menu" || fail "the menu does not take the keyboard back"
    # And "Выход" in the menu.
    xdotool key alt+F4
    expect_program_end 0 "Alt+F4 in the menu"
}

main() {
    shopt -s extglob
    require_tools xprop xrdb
    start_display "${screen_width}x$screen_height"
    start_window_manager xfwm4
    set_desktop_dpi "$dpi"
    # Past the description's memo to part A's "Пройти"; past the memo between the two to part B's.
    fit_menu_and "Часть А" Tab Tab space
    fit_menu_and "Часть B" Tab Tab Tab Tab space
}

main
