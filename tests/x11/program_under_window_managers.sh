#!/usr/bin/env bash
# Runs the real program under real window managers (openbox, xfwm4, KDE's kwin_x11) on its own X
# server, with no platform named, and checks what the managers make of its windows: the hints each
# window sets, read back (the Motif functions and decorations, a fixed size, the icon), the actions
# the manager then allows, the title-bar buttons it draws, and what each of the manager's actions
# does: shade is undone at once on every window, and minimise on a window with none of the
# program's beside it (the name prompt, the menu alone); a minimised "Ошибка" box or its window
# comes back when the learner turns to the menu, "Пройти" brings back a minimised test window and
# "В меню" a minimised menu; maximise and full screen leave a window's size alone; the manager's
# close means "Cancel" in the prompt, OK in "Ошибка", "В меню" in a test window and "Выход" in
# the menu, wherever the manager offers it.
#
# The checks come in three groups, one test each, named for what it holds:
#   frames    the hints, the allowed actions and the drawn buttons (desktop/linux/frame_hints.cpp)
#   recall    a minimised "Ошибка" box or its window comes back, "Пройти" brings back a minimised
#             test window (desktop/linux/modal_recall.cpp)
#   actions   shade, minimise, maximise, full screen and close done by the manager
#             (desktop/linux/manager_buttons.cpp)
#   states    a table of states the manager can leave a window in (minimised, shaded, full
#             screen, on another desktop, and these combined or asked for twice), each undone by
#             "Пройти" or "В меню", or at once on a dialog; read back from the manager's own
#             properties (desktop/bring_back.h)
# The first three groups walk through the same windows, under each of the three managers.
#
# Usage: program_under_window_managers.sh PROGRAM GROUP [MANAGER]
# Exit status: 0 every check held, 1 a check failed, 77 no X server can be started here.
# On a failure a screenshot is left in the current folder as window_managers_GROUP_failure.png.
set -euo pipefail
shopt -s extglob

readonly program=${1:?usage: $0 PROGRAM GROUP [MANAGER]} checked=${2:?usage: $0 PROGRAM GROUP [MANAGER]}
# One manager where one is named, otherwise the three in turn.
if (($# > 2)); then managers=("$3"); else managers=(openbox xfwm4 kwin_x11); fi
readonly managers
[[ $checked == @(frames|recall|actions|states) ]] || { echo "no group $checked" >&2; exit 2; }
failure_screenshot=window_managers_${checked}${3:+_$3}_failure.png
checks() { [[ $checked == "$1" ]]; }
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
shaded() { [[ $(property "$1" _NET_WM_STATE) == *_NET_WM_STATE_SHADED* ]]; }
on_screen() { restored "$1" && ! shaded "$1"; }
offers() { [[ $(property "$1" _NET_WM_ALLOWED_ACTIONS) == *"_NET_WM_ACTION_$2"* ]]; }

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
    if checks actions; then
        check_undone_at_once "Ошибка" "$box" shade
    else
        check_box_comes_back "\"Ошибка\"" "$box" "$menu" "$box" "$part_b"
        check_box_comes_back "\"Часть B\" under \"Ошибка\"" "$part_b" "$menu" "$box" "$part_b"
    fi
    xdotool key Return
    eventually window_gone "Ошибка" || fail "\"Ошибка\" stays after Return"
    pass "Return dismisses \"Ошибка\""
    if checks actions; then check_box_closed "$part_b"; fi
}

shade() {
    wmctrl -i -r "$1" -b add,shaded || fail "wmctrl cannot ask $wm to shade a window"
    sleep 0.3
}

# Each of the manager's actions $3... (minimise, shade) done to window $2 ("$1") is undone at once,
# with nothing of the program's turned to: the window is back, unshaded, with the keyboard.
check_undone_at_once() {
    local title=$1 window=$2 action
    shift 2
    for action in "$@"; do
        "$action" "$window"
        eventually on_screen "$window" ||
            fail "\"$title\": $action leaves it $(wm_state "$window"), $(property "$window" _NET_WM_STATE)"
        eventually has_focus "$window" || fail "\"$title\": $action leaves it without the keyboard"
        pass "\"$title\": $action undone at once, the keyboard back"
    done
}

# Asks the manager to close window $2 ("$1"), as its close button and Alt+F4 do; false where the
# manager offers no close for it (kwin_x11 follows the hints there).
close_through_manager() {
    local title=$1 window=$2
    if ! offers "$window" CLOSE; then
        pass "\"$title\": $wm offers no close"
        return 1
    fi
    wmctrl -i -c "$window" || fail "wmctrl cannot ask $wm to close \"$title\""
}

# The prompt closed through the manager, a name typed into it: as "Cancel".
close_prompt() {
    local prompt=$1 menu
    type_text "$learner_name"
    close_through_manager "Внимание" "$prompt" || fail "$wm offers no close box for the prompt"
    eventually window_gone "Внимание" || fail "the prompt stays after $wm closes it"
    wait_for_window "Физика.Тест." menu
    expect_default_greeting "$menu" "$wm's close"
}

# "Ошибка" closed through the manager: as OK, the keyboard back in its window.
check_box_closed() {
    local part_b=$1 box
    click "$part_b" 72 376
    wait_for_window "Ошибка" box
    close_through_manager "Ошибка" "$box" || return 0
    eventually window_gone "Ошибка" || fail "\"Ошибка\" stays after $wm closes it"
    eventually has_focus "$part_b" || fail "\"Часть B\" does not take the keyboard back from \"Ошибка\""
    pass "$wm's close dismisses \"Ошибка\" as OK does"
}

# "Часть B", its answer typed, left through the manager's close (or "В меню" where there is none)
# while the menu is minimised: hidden and cleared, and the menu back with the keyboard.
check_test_window_closed() {
    local menu=$1 part_b=$2 way='"В меню"' designed
    designed=$(geometry "$menu")
    minimise "$menu"
    if close_through_manager "Часть B" "$part_b"; then
        way="$wm's close"
    else
        click "$part_b" 296 376
    fi
    eventually window_unmapped "$part_b" || fail "\"Часть B\" stays on screen after $way"
    eventually restored "$menu" || fail "$way leaves the minimised menu $(wm_state "$menu")"
    eventually has_focus "$menu" || fail "$way does not give the keyboard to the menu"
    # Clicked once back in place (openbox animates it there).
    eventually at_geometry "$menu" "$designed" ||
        fail "$way brings the menu back at $(geometry "$menu"), not $designed"
    click "$menu" 128 356
    eventually restored "$part_b" || fail "\"Пройти\" does not show \"Часть B\" again"
    # The first answer box, inside its frame: empty.
    eventually pixels 'light > 0 && dark == 0' "$part_b" 12 124 50 13 ||
        fail "\"Часть B\" keeps its answer after $way"
    pass "$way hides \"Часть B\" and clears it, and brings the minimised menu back"
}

# The menu closed through the manager: as "Выход".
leave_through_manager() {
    local menu=$1
    if close_through_manager "Физика.Тест." "$menu"; then
        expect_program_end 0 "$wm's close of the menu"
    else
        leave_program "$menu"
    fi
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

not_enlarged() {
    [[ $(property "$1" _NET_WM_STATE) != *_NET_WM_STATE_@(MAXIMIZED|FULLSCREEN)* ]]
}

check_size_kept() {
    local title=$1 window=$2 request=$3 designed
    designed=$(geometry "$window")
    wmctrl -i -r "$window" -b "add,$request" || fail "wmctrl cannot send $request"
    # The request is refused, or undone once the manager has carried it out, which a loaded
    # machine may do after this look: the window ends as designed, in no maximised or full-screen
    # state.
    sleep 0.5
    eventually at_geometry "$window" "$designed" ||
        fail "\"$title\" is $(geometry "$window") after $request, designed $designed"
    eventually not_enlarged "$window" ||
        fail "\"$title\" is left $(property "$window" _NET_WM_STATE)"
    pass "\"$title\": $request leaves it at $designed"
}

# What the manager says of window $1 beside WM_STATE: the _NET_WM_STATE atoms, one a line.
net_states() { property "$1" _NET_WM_STATE | sed -n 's/.*= //p' | tr -d ' ' | tr ',' '\n'; }
current_desktop() { xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | sed -n 's/.*= //p'; }
window_desktop() { property "$1" _NET_WM_DESKTOP | sed -n 's/.*= //p'; }

# Window $1 as the program made it, by the manager's account: mapped, WM_STATE Normal, neither
# hidden, shaded, full screen nor maximised, on the current desktop (or all), at geometry $2.
shown_plain() {
    local window=$1 designed=$2 desktop
    restored "$window" && at_geometry "$window" "$designed" || return 1
    ! net_states "$window" | grep -q -E '_(HIDDEN|SHADED|FULLSCREEN|MAXIMIZED_(VERT|HORZ))$' ||
        return 1
    desktop=$(window_desktop "$window")
    [[ -z $desktop || $desktop == 4294967295 || $desktop == "$(current_desktop)" ]]
}

# Why shown_plain $1 $2 does not hold, for the failure's message.
how_left() {
    echo "$(wm_state "$1") $(map_state "$1") at $(geometry "$1") (designed $2)," \
        "states: $(net_states "$1" | tr '\n' ' ')desktop $(window_desktop "$1") of $(current_desktop)"
}

# The steps a row of the table takes on a window, each as the manager's own buttons, menu or a
# pager would ask for it.
state_step() {
    local step=$1 window=$2
    case $step in
    minimise) minimise "$window" ;;
    shade) shade "$window" ;;
    fullscreen) wmctrl -i -r "$window" -b add,fullscreen || fail "wmctrl cannot ask for full screen" ;;
    maximise) wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz || fail "wmctrl cannot maximise" ;;
    desktop2) wmctrl -i -r "$window" -t 1 || fail "wmctrl cannot move a window to desktop 2" ;;
    *) fail "no state step $step" ;;
    esac
}

# Part B on the screen and active, opened with "Пройти" from the menu brought to the front with a
# click where part B does not cover it.
open_part_b() {
    local menu=$1 part_b_var=$2
    local -n opened=$part_b_var
    click "$menu" 40 480
    click "$menu" 128 356
    wait_for_window "Часть B" opened
    eventually has_focus "$opened" || fail "\"Пройти\" does not activate \"Часть B\""
}

# One row: part B opened, the steps $3 (comma-separated) taken on $2 ("part_b" or "menu"), then
# the learner's way back $4 ("Пройти", "Пройти twice" or "В меню"): the window on the screen,
# plain, active and where it was.
check_state_row() {
    local menu=$1 target=$2 steps=$3 way=$4 part_b window title designed step
    open_part_b "$menu" part_b
    if [[ $target == menu ]]; then window=$menu title="Физика.Тест."; else window=$part_b title="Часть B"; fi
    designed=$(geometry "$window")
    for step in ${steps//,/ }; do state_step "$step" "$window"; sleep 0.2; done
    case $way in
    "Пройти") click "$menu" 40 480; click "$menu" 128 356 ;;
    "Пройти twice") click "$menu" 40 480; click "$menu" 128 356; click "$menu" 128 356 ;;
    "В меню") click "$part_b" 296 376 ;;
    esac
    eventually shown_plain "$window" "$designed" ||
        fail "\"$title\" $steps, then $way: $(how_left "$window" "$designed")"
    eventually has_focus "$window" || fail "\"$title\" $steps, then $way: it has not the keyboard"
    pass "\"$title\" $steps, then $way: back plain at $designed, with the keyboard"
}

# A dialog shaded, or asked for full screen or maximise: undone at once, where it was.
check_dialog_stays_plain() {
    local title=$1 window=$2 step=$3 designed
    designed=$(geometry "$window")
    state_step "$step" "$window"
    sleep 0.5
    eventually shown_plain "$window" "$designed" ||
        fail "\"$title\" after $step: $(how_left "$window" "$designed")"
    pass "\"$title\": $step undone, at $designed"
}

# kwin_x11 has been seen to leave nothing of the program on the screen here: part A minimised and
# shaded while minimised, then the menu minimised. The menu must come back on its own.
check_menu_not_left_alone() {
    local menu=$1 part_a designed part_a_designed
    designed=$(geometry "$menu")
    click "$menu" 128 252
    wait_for_window "Часть А" part_a
    part_a_designed=$(geometry "$part_a")
    minimise "$part_a"
    shade "$part_a"
    minimise "$menu"
    eventually shown_plain "$menu" "$designed" ||
        fail "part A minimised and shaded, then the menu minimised: $(how_left "$menu" "$designed")"
    pass "part A minimised and shaded, then the menu minimised: the menu comes back"
    click "$menu" 128 252
    # Until the manager has undone the shade, the click would land beside the window.
    eventually shown_plain "$part_a" "$part_a_designed" ||
        fail "\"Пройти\" leaves \"Часть А\" $(how_left "$part_a" "$part_a_designed")"
    click "$part_a" 286 736
    eventually window_unmapped "$part_a" || fail "\"Часть А\" stays after \"В меню\""
}

# Each row: the window, the manager's steps on it, the learner's way back.
readonly state_rows=(
    "part_b|minimise|Пройти"
    "part_b|minimise|Пройти twice"
    "part_b|shade|Пройти"
    "part_b|fullscreen|Пройти"
    "part_b|fullscreen,fullscreen|Пройти"
    "part_b|maximise|Пройти"
    "part_b|desktop2|Пройти"
    "part_b|minimise,shade|Пройти"
    "part_b|desktop2,minimise|Пройти twice"
    "menu|minimise|В меню"
    "menu|minimise,shade|В меню"
    "menu|fullscreen,fullscreen|В меню"
    "menu|desktop2|В меню"
    "menu|desktop2,minimise|В меню"
)

run_state_table() {
    local prompt menu part_b row target steps way box
    # A second desktop for the rows that send a window there; the learner stays on the first.
    wmctrl -n 2 || fail "wmctrl cannot ask $wm for two desktops"
    wait_for_window "Внимание" prompt
    check_dialog_stays_plain "Внимание" "$prompt" fullscreen
    # kwin_x11 has put the prompt back 21 px higher once it undid a shade.
    check_dialog_stays_plain "Внимание" "$prompt" shade
    enter_name
    wait_for_window "Физика.Тест." menu
    for row in "${state_rows[@]}"; do
        IFS='|' read -r target steps way <<<"$row"
        check_state_row "$menu" "$target" "$steps" "$way"
    done
    check_menu_not_left_alone "$menu"
    open_part_b "$menu" part_b
    click "$part_b" 44 130
    type_text "4 000"
    click "$part_b" 72 376
    wait_for_window "Ошибка" box
    check_dialog_stays_plain "Ошибка" "$box" fullscreen
    check_dialog_stays_plain "Ошибка" "$box" fullscreen
    check_dialog_stays_plain "Ошибка" "$box" shade
    xdotool key Return
    eventually window_gone "Ошибка" || fail "\"Ошибка\" stays after Return"
    back_to_menu "Часть B" "$part_b" 296 376
    leave_program "$menu"
}

run_under() {
    local prompt menu part_a part_b
    start_window_manager "$1"
    if checks states; then
        start_program
        run_state_table
        stop_window_manager
        return
    fi
    minimise_forbidden=
    # openbox and kwin_x11 let every window be minimised, whatever its hints say.
    [[ $wm == openbox || $wm == kwin_x11 ]] || minimise_forbidden=" MINIMIZE"

    # No platform named: the program must find the X display itself.
    start_program
    wait_for_window "Внимание" prompt
    if checks frames; then
        check_hints "Внимание" "$prompt" "$prompt_hints"
        check_allowed_actions "Внимание" "$prompt" "RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT$minimise_forbidden"
        check_title_buttons "Внимание" "$prompt" close
    fi
    if checks actions; then
        check_undone_at_once "Внимание" "$prompt" minimise shade
        close_prompt "$prompt"
    else
        enter_name
    fi

    wait_for_window "Физика.Тест." menu
    if checks frames; then check_window_frame "Физика.Тест." "$menu"; fi
    if checks actions; then check_undone_at_once "Физика.Тест." "$menu" minimise shade; fi
    # Part A covers the whole menu: back to the menu before the next click there.
    click "$menu" 128 252
    wait_for_window "Часть А" part_a
    if checks frames; then check_window_frame "Часть А" "$part_a"; fi
    if checks actions; then
        check_size_kept "Часть А" "$part_a" maximized_vert,maximized_horz
        check_undone_at_once "Часть А" "$part_a" shade
    fi
    click "$part_a" 286 736
    eventually window_unmapped "$part_a" || fail "\"Часть А\" stays after \"В меню\""
    click "$menu" 128 356
    wait_for_window "Часть B" part_b
    if checks frames; then check_window_frame "Часть B" "$part_b"; fi
    if checks actions; then
        check_size_kept "Часть B" "$part_b" fullscreen
        check_undone_at_once "Часть B" "$part_b" shade
    fi

    if ! checks frames; then
        check_modal_box "$menu" "$part_b"
        if checks recall; then check_open_brings_back "$menu" "$part_b"; fi
        if checks actions; then check_test_window_closed "$menu" "$part_b"; fi
    fi
    # Clear of "Часть B" for "Выход": kwin_x11 takes clicks a few pixels round a frame as its own.
    back_to_menu "Часть B" "$part_b" 296 376
    if checks actions; then leave_through_manager "$menu"; else leave_program "$menu"; fi
    stop_window_manager
}

main() {
    local manager
    require_tools xprop wmctrl openbox xfwm4 kwin_x11 dbus-run-session setsid
    start_display
    for manager in "${managers[@]}"; do run_under "$manager"; done
}

main
