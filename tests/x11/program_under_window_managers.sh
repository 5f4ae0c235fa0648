#!/usr/bin/env bash
# Runs the real program under real window managers (openbox, xfwm4, KDE's kwin_x11) on its own X
# server, with no platform named, and checks what the managers make of its windows: the hints each
# window sets, read back (the Motif functions and decorations, a fixed size, the icon), the actions
# the manager then allows, the title-bar buttons it draws, that a minimised "Ошибка" box or its
# window comes back when the learner turns to the menu, that "Пройти" brings back a minimised test
# window, and that maximise and full screen leave a window's size alone.
#
# Usage: program_under_window_managers.sh PROGRAM
# Exit status: 0 every check held, 1 a check failed, 77 no X server can be started here.
# On a failure a screenshot is left in the current folder as window_managers_failure.png.
set -euo pipefail
shopt -s extglob

readonly program=${1:?usage: $0 PROGRAM}
failure_screenshot=window_managers_failure.png
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

# _MOTIF_WM_HINTS as xprop prints it: flags (functions and decorations), functions, decorations.
readonly window_hints='0x3, 0x4, 0xa, 0x0, 0x0'  # move only; border and title
readonly prompt_hints='0x3, 0x24, 0xa, 0x0, 0x0' # move and close; border and title

property() { xprop -id "$1" "$2" 2>/dev/null; }

check_hints() {
    local title=$1 window=$2 expected=$3 hints sizes icon
    hints=$(property "$window" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
    [[ $hints == "$expected" ]] || fail "\"$title\": _MOTIF_WM_HINTS is \"$hints\", not \"$expected\""
    pass "\"$title\": _MOTIF_WM_HINTS $hints"
    sizes=$(property "$window" WM_NORMAL_HINTS | sed -n 's/.*program specified m\(in\|ax\)imum size: //p' |
        sort -u)
    [[ -n $sizes && $(wc -l <<<"$sizes") -eq 1 ]] ||
        fail "\"$title\": WM_NORMAL_HINTS give no fixed size: $(property "$window" WM_NORMAL_HINTS)"
    pass "\"$title\": minimum size = maximum size = $sizes"
    icon=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c '=$0,$1\n' _NET_WM_ICON 2>/dev/null |
        sed -n 's/^_NET_WM_ICON=//p')
    [[ $icon =~ ^[1-9][0-9]*,[1-9][0-9]*$ ]] || fail "\"$title\": no icon (_NET_WM_ICON: $icon)"
    pass "\"$title\": an icon of ${icon/,/ x }"
}

# The manager's own list: what it will do to the window, whatever the window asked.
check_allowed_actions() {
    local title=$1 window=$2 forbidden=$3 actions action
    actions=$(property "$window" _NET_WM_ALLOWED_ACTIONS)
    for action in $forbidden; do
        [[ $actions != *"_NET_WM_ACTION_$action"* ]] ||
            fail "\"$title\": $wm allows $action ($actions)"
    done
    pass "\"$title\": $wm allows none of: $forbidden"
}

# The strip of the title bar above window $1 at its left ($2 = left) or right end, 40 pixels wide,
# in screen coordinates: "LEFT TOP WIDTH HEIGHT". _NET_FRAME_EXTENTS: left, right, top, bottom.
title_bar_end() {
    local window=$1 end=$2 width height left top frame_top frame_bottom
    IFS='x+' read -r width height left top <<<"$(geometry "$window")"
    read -r _ _ frame_top frame_bottom <<<"$(frame_extents "$window")"
    local strip_top=$((top - frame_top + frame_bottom)) strip_height=$((frame_top - frame_bottom))
    if [[ $end == left ]]; then
        echo "$left $strip_top 40 $strip_height"
    else
        echo "$((left + width - 40)) $strip_top 40 $strip_height"
    fi
}

title_bar_shows() {
    local condition=$1 window=$2 end=$3
    # shellcheck disable=SC2046  # the strip is four numbers
    screen_shows "$condition" $(title_bar_end "$window" "$end")
}

# xfwm4 draws only the buttons a window may have (its layout here: menu on the left; minimise,
# maximise and close on the right). openbox draws its buttons on every window whatever the window
# asks ("don't let the hints kill any buttons"), so there only its allowed actions say anything.
check_title_buttons() {
    local title=$1 window=$2 close_box=$3
    [[ $wm == xfwm4 ]] || return 0
    eventually title_bar_shows 'light > 0 && dark + red + other == 0' "$window" left ||
        fail "\"$title\": $wm draws a button at the left end of the title bar"
    if [[ $close_box == close ]]; then
        eventually title_bar_shows 'dark > 0' "$window" right ||
            fail "\"$title\": $wm draws no close box"
        pass "\"$title\": no window menu; a close box, as asked"
    else
        eventually title_bar_shows 'light > 0 && dark + red + other == 0' "$window" right ||
            fail "\"$title\": $wm draws a button at the right end of the title bar"
        pass "\"$title\": a title bar without buttons"
    fi
}

check_window_frame() {
    local title=$1 window=$2
    check_hints "$title" "$window" "$window_hints"
    check_allowed_actions "$title" "$window" "RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT$minimise_forbidden"
    check_title_buttons "$title" "$window" none
}

wm_state() { property "$1" WM_STATE | sed -n 's/.*window state: //p'; }
restored() { [[ $(wm_state "$1") == Normal && $(map_state "$1") == IsViewable ]]; }

minimise() {
    xdotool windowminimize "$1"
    # Some managers refuse to minimise a modal box, and the program may bring it back at once;
    # give the request its time either way.
    sleep 0.3
}

# Minimises $2 ("Ошибка" or its window), turns to the menu (through the manager, then with a
# click where "Часть B" does not cover it) and expects both back.
check_box_comes_back() {
    local what=$1 minimised=$2 menu=$3 box=$4 part_b=$5
    minimise "$minimised"
    xdotool windowactivate "$menu" 2>/dev/null || true
    click "$menu" 40 480
    eventually restored "$box" || fail "$what minimised, \"Ошибка\" stays $(wm_state "$box")"
    eventually restored "$part_b" || fail "$what minimised, \"Часть B\" stays $(wm_state "$part_b")"
    eventually has_focus "$box" || fail "$what minimised, \"Ошибка\" does not take the keyboard back"
    pass "$what minimised: turning to the menu brings \"Ошибка\" and \"Часть B\" back"
}

check_modal_box() {
    local menu=$1 part_b=$2 box
    click "$part_b" 44 130
    type_text "4 000"
    click "$part_b" 72 376
    wait_for_window "Ошибка" box
    check_box_comes_back "\"Ошибка\"" "$box" "$menu" "$box" "$part_b"
    check_box_comes_back "\"Часть B\" under \"Ошибка\"" "$part_b" "$menu" "$box" "$part_b"
    xdotool key Return
    eventually window_gone "Ошибка" || fail "\"Ошибка\" stays after Return"
    pass "Return dismisses \"Ошибка\""
}

at_geometry() { [[ $(geometry "$1") == "$2" ]]; }

check_open_brings_back() {
    local menu=$1 part_b=$2 designed
    designed=$(geometry "$part_b")
    minimise "$part_b"
    click "$menu" 128 356
    eventually restored "$part_b" || fail "\"Пройти\" leaves \"Часть B\" $(wm_state "$part_b")"
    # openbox animates the window out of the task bar: it is mapped before it is back in place.
    eventually at_geometry "$part_b" "$designed" ||
        fail "\"Пройти\" brings \"Часть B\" back at $(geometry "$part_b"), not $designed"
    eventually has_focus "$part_b" || fail "\"Пройти\" does not activate \"Часть B\""
    pass "\"Пройти\" brings a minimised \"Часть B\" back to $designed"
}

check_size_kept() {
    local title=$1 window=$2 request=$3 designed
    designed=$(geometry "$window")
    wmctrl -i -r "$window" -b "add,$request" || fail "wmctrl cannot send $request"
    # The request is refused or undone; the window must not change on the way.
    sleep 0.5
    at_geometry "$window" "$designed" ||
        fail "\"$title\" is $(geometry "$window") after $request, designed $designed"
    [[ $(property "$window" _NET_WM_STATE) != *_NET_WM_STATE_@(MAXIMIZED|FULLSCREEN)* ]] ||
        fail "\"$title\" is left $(property "$window" _NET_WM_STATE)"
    pass "\"$title\": $request leaves it at $designed"
}

run_under() {
    local prompt menu part_a part_b
    start_window_manager "$1"
    minimise_forbidden=
    # openbox and kwin_x11 let every window be minimised, whatever its hints say.
    [[ $wm == openbox || $wm == kwin_x11 ]] || minimise_forbidden=" MINIMIZE"

    # No platform named: the program must find the X display itself.
    start_program
    wait_for_window "Внимание" prompt
    check_hints "Внимание" "$prompt" "$prompt_hints"
    check_allowed_actions "Внимание" "$prompt" "RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT$minimise_forbidden"
    check_title_buttons "Внимание" "$prompt" close
    enter_name

    wait_for_window "Физика.Тест." menu
    check_window_frame "Физика.Тест." "$menu"
    # Part A covers the whole menu: back to the menu before the next click there.
    click "$menu" 128 252
    wait_for_window "Часть А" part_a
    check_window_frame "Часть А" "$part_a"
    check_size_kept "Часть А" "$part_a" maximized_vert,maximized_horz
    click "$part_a" 286 736
    eventually window_unmapped "$part_a" || fail "\"Часть А\" stays after \"В меню\""
    click "$menu" 128 356
    wait_for_window "Часть B" part_b
    check_window_frame "Часть B" "$part_b"
    check_size_kept "Часть B" "$part_b" fullscreen

    check_modal_box "$menu" "$part_b"
    check_open_brings_back "$menu" "$part_b"
    # Clear of "Часть B" for "Выход": kwin_x11 takes clicks a few pixels round a frame as its own.
    back_to_menu "Часть B" "$part_b" 296 376
    leave_program "$menu"
    stop_window_manager
}

main() {
    require_tools xprop wmctrl openbox xfwm4 kwin_x11 dbus-run-session setsid
    start_display
    run_under openbox
    run_under xfwm4
    run_under kwin_x11
}

main
