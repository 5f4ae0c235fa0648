#!/usr/bin/env bash
# Runs the real fiztest.exe under Wine, in a Wine prefix of its own, on its own Xvfb under
# openbox, and goes through it as a learner would: the name prompt (its default name, then a
# Russian name typed), the greeting, part B with right answers and with "12a", part A with full
# marks, "Начать заново", "В меню", Alt+F4 and "Выход". Where the windows are and which frame they
# have is read back twice: from Windows (window_probe.exe, what the program asked Windows for)
# and from the X server (where Wine put the windows on the screen).
#
# The right answers are those PRINTER (tests/support/print_right_answers.cpp) writes.
#
# On a screen given as WIDTHxHEIGHT, lower than part A, it opens part A alone: fitted to the
# screen, the whole frame the window manager draws lies on it, and one click on the half-shown
# "В меню" hides part A.
#
# Usage: program_under_wine.sh FIZTEST.EXE WINDOW_PROBE.EXE PRINTER.EXE [WIDTHxHEIGHT]
# Exit status: 0 every check held, 1 a check failed, 77 Xvfb, openbox or Wine cannot run here.
# On a failure a screenshot is left in the current folder as wine_failure.png.
#
# Wine, measured with Wine 8.0 (Debian 12); none of it loosens a check below:
# - Wine draws the whole Windows frame, 3 px round a fixed window, where Windows 10 and 11 leave
#   the outer 4 px of it (the resize border) invisible. Qt places the visible frame, so under
#   Wine the window rectangle starts 4 px left of the designed corner and ends 4 px further right
#   and lower. The checks compare the visible frame, the window rectangle less that border
#   (window_probe.exe reports it as Windows' own metrics give it), with the designed corner.
# - Under an X window manager Wine hands the frame to the manager: openbox draws its own title
#   bar round the client area Wine placed, always with its buttons (it ignores the hints for
#   them). What the program asked for is read from the Motif hints Wine writes from the
#   window's Windows style, and from that style itself.
# - Wine passes nothing a program writes to its console on, so the probe writes to a file.
# - Xvfb's keymap has no Cyrillic keys. xdotool would type a Russian name by mapping each letter
#   to one spare key code in turn, and Wine reads only the first of those mappings (it typed
#   "ИИ  " for "Иван Петрович"): the test switches Xvfb to a Russian keymap for the name and back
#   to the US one for the rest, as a learner switches layouts. Keys missing from the keymap in
#   use (Ctrl+C on the Russian one) are lost the same way.
# - Wine passes no QT_* variable on to a Windows program; the program sets its own.
set -euo pipefail

readonly usage="usage: $0 FIZTEST.EXE WINDOW_PROBE.EXE PRINTER.EXE [WIDTHxHEIGHT]"
readonly program=${1:?$usage}
readonly probe=${2:?$usage}
readonly printer=${3:?$usage}
readonly small_screen=${4:-}
failure_screenshot=wine_failure.png
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../x11/x11_session.sh"

readonly russian_name='Иван Петрович Сидоров'

# A prefix of the test's own: nothing of the caller's Wine set-up is read or changed. Mono and
# Gecko are not wanted (their installers would open windows of their own).
export WINEPREFIX=$work/wineprefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='

wine_cleanup() {
    [[ ! -d $WINEPREFIX ]] || wineserver -k 2>/dev/null || true
    cleanup
}
trap wine_cleanup EXIT

make_prefix() {
    if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
        skip "Wine is not installed"
    fi
    wineboot --init >"$work/wineboot.log" 2>&1 || skip "Wine cannot make a prefix here: $(tail -n 3 "$work/wineboot.log")"
    wineserver --wait
    pass "Wine $(wine --version) made a prefix of its own"
}

# wait_for_window of x11_session.sh, searching again and again: Wine makes and destroys windows of
# its own meanwhile, and a search that meets one as it goes ends with an X error.
found_window() {
    local -n found=$2
    found=$(xdotool search --onlyvisible --name "$(title_pattern "$1")" 2>/dev/null | head -n 1)
    [[ -n $found ]]
}

wait_for_window() {
    eventually found_window "$1" "$2" || fail "no window \"$1\" within $wait_seconds s"
}

start_fiztest() {
    wine "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
}

# What Windows knows of the windows titled as the arguments say, one line each (see
# window_probe.cpp), into the variables probe_* of the last one.
probe_window() {
    local title=$1 out=$work/probe.txt line
    rm -f "$out"
    wine "$probe" "$(winepath -w "$out")" "$title" || fail "window_probe.exe failed"
    # Written in Windows' text mode: CRLF line ends.
    line=$(tr -d '\r' <"$out")
    [[ $line != *'|none' ]] || fail "Windows knows no visible window \"$title\""
    IFS='|' read -r _ probe_outer probe_client probe_border probe_caption probe_menu \
        probe_minimise probe_maximise probe_sizing probe_hidden_border probe_iconic <<<"$line"
    probe_outer=${probe_outer#outer }
    probe_client=${probe_client#client }
}

# The visible frame of the window probed last: the window rectangle less the border that
# Windows 10 and 11 keep invisible on the left, the right and the bottom.
visible_frame() {
    local width height x y b=$probe_hidden_border
    IFS='x+' read -r width height x y <<<"$probe_outer"
    printf '%dx%d+%d+%d\n' $((width - 2 * b)) $((height - b)) $((x + b)) "$y"
}

# The window probed last has a caption and a thin fixed border and, besides, exactly the window
# menu $2 says (0 or 1: with it a close box, as Windows draws no close box without it).
check_style() {
    local title=$1 menu=$2
    [[ "$probe_border $probe_caption $probe_menu $probe_minimise $probe_maximise $probe_sizing" == \
        "1 1 $menu 0 0 0" ]] ||
        fail "\"$title\" has the frame border=$probe_border caption=$probe_caption menu=$probe_menu minimise=$probe_minimise maximise=$probe_maximise sizing=$probe_sizing"
    pass "\"$title\": caption, thin fixed border, $( ((menu)) && echo 'close box only' || echo 'no title-bar buttons')"
}

# The Motif decorations Wine asks the X window manager for (from the Windows style): a border and
# a title, a window menu where $3 says, never minimise or maximise.
check_decorations() {
    local title=$1 window=$2 menu=$3 hints decorations
    hints=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= *//p')
    IFS=', ' read -r _ _ decorations _ <<<"$hints"
    local expected=$((0x2 | 0x8 | (menu ? 0x10 : 0)))
    ((decorations == expected)) ||
        fail "\"$title\" asks the window manager for the decorations $decorations, not $expected"
    pass "\"$title\" asks the window manager for a border and a title$( ((menu)) && echo ' and a window menu')"
}

# Windows' client rectangle of the window probed last is where the X server shows it.
check_client_on_screen() {
    local title=$1 window=$2 expected_size=$3
    [[ $probe_client == "$expected_size"+* ]] ||
        fail "\"$title\" has a client area of ${probe_client%%+*}, designed $expected_size"
    [[ $(geometry "$window") == "$probe_client" ]] ||
        fail "\"$title\" is at $(geometry "$window") on the screen, $probe_client for Windows"
    pass "\"$title\": client area $probe_client, on the screen where Windows has it"
}

check_designed_window() {
    local title=$1 window=$2 client=$3 corner=$4 frame
    probe_window "$title"
    check_style "$title" 0
    check_decorations "$title" "$window" 0
    check_client_on_screen "$title" "$window" "$client"
    frame=$(visible_frame)
    [[ $frame == *"+$corner" ]] || fail "\"$title\"'s frame is at $frame, designed at $corner"
    pass "\"$title\": outer top-left corner at the designed $corner ($frame)"
}

check_prompt() {
    local prompt frame width height x y screen_width=1280 screen_height=1024 offered typed
    wait_for_window "Внимание" prompt
    pass "the name prompt \"Внимание\" appears"
    window_gone "Физика.Тест." || fail "the menu shows before the name is entered"
    probe_window "Внимание"
    check_style "Внимание" 1
    check_decorations "Внимание" "$prompt" 1
    frame=$(visible_frame)
    IFS='x+' read -r width height x y <<<"$frame"
    # Centred: the same room on either side, or one pixel more on the right or below.
    (((screen_width - width) / 2 == x && (screen_height - height) / 2 == y)) ||
        fail "the prompt's frame $frame is not centred on the ${screen_width}x$screen_height screen"
    pass "the prompt is centred ($frame)"
    eventually has_focus "$prompt" || fail "the prompt does not take the keyboard"
    offered=$(focused_text)
    [[ $offered == 'Ульвир' ]] || fail "the prompt offers \"$offered\", not Ульвир"
    pass "the prompt offers the default name Ульвир"
    setxkbmap -layout ru
    type_text "$russian_name"
    # Back before Ctrl+A and Ctrl+C: their letters are on the US keymap only.
    setxkbmap -layout us
    typed=$(focused_text)
    [[ $typed == "$russian_name" ]] || fail "the prompt holds \"$typed\" after typing $russian_name"
    pass "a Russian name typed into the prompt: $russian_name"
    keys Return
    eventually window_gone "Внимание" || fail "the prompt stays after Return"
    pass "Return closes the prompt"
}

check_menu() {
    local menu=$1
    check_designed_window "Физика.Тест." "$menu" 712x515 195+119
    # "Привет Ульвир." ends well left of x 240; the long typed name runs past it.
    eventually pixels 'dark > 0' "$menu" 240 128 60 24 ||
        fail "the greeting does not carry the typed name"
    pass "the greeting carries the typed name"
}

# Types $4 into the answer box of window $2 whose top left corner is $3 (X,Y).
type_answer() {
    local window=$1 x=$2 y=$3 text=$4
    click "$window" $((x + 36)) $((y + 10))
    type_text "$text"
}

# The count box has the focus after the check; the percent box is reached with Tab in part A and
# with the mouse at $5,$6 in part B, where Tab goes on to "Начать заново".
check_score() {
    local title=$1 window=$2 count=$3 percent=$4 shown_count shown_percent
    shown_count=$(focused_text)
    if (($# == 6)); then
        click "$window" "$5" "$6"
    else
        keys Tab
    fi
    shown_percent=$(focused_text)
    [[ $shown_count == "$count" && $shown_percent == "$percent" ]] ||
        fail "\"$title\" scored \"$shown_count\" and \"$shown_percent\", not $count and $percent"
    pass "\"$title\" scores $count correct answers, $percent %"
}

# Windows' own state of the window titled $1: minimised ($2 = 1) or not (0).
minimised_for_windows() {
    probe_window "$1"
    ((probe_iconic == $2))
}

# Part B minimised through the window manager (Wine 8 does not tell Windows so), then "Пройти"
# pressed twice: back, as Windows and the X server both say, and active.
check_minimised_comes_back() {
    local menu=$1 part_b=$2
    xdotool windowminimize "$part_b"
    eventually window_unmapped "$part_b" || fail "openbox does not minimise \"Часть B\""
    click "$menu" 128 356
    click "$menu" 128 356
    eventually minimised_for_windows "Часть B" 0 ||
        fail "\"Пройти\" leaves \"Часть B\" minimised for Windows"
    eventually window_shown "Часть B" || fail "\"Пройти\" leaves \"Часть B\" off the screen"
    eventually has_focus "$part_b" || fail "\"Пройти\" does not activate \"Часть B\""
    pass "\"Часть B\" minimised, \"Пройти\" twice: it is back and active"
}

take_part_b() {
    local menu=$1 part_b message
    click "$menu" 128 356
    wait_for_window "Часть B" part_b
    check_designed_window "Часть B" "$part_b" 710x451 194+121
    check_minimised_comes_back "$menu" "$part_b"
    type_answer "$part_b" 8 120 "${right_part_b_heat[0]}"
    type_answer "$part_b" 8 216 "${right_part_b_voltage[0]}"
    local x y
    read -r x y _ <<<"$(part_b_right_choice)"
    click "$part_b" "$x" "$y"
    # The check button gives its focus on to the count box when it disables itself.
    click "$part_b" 72 376
    check_score "Часть B" "$part_b" 3 100.0 400 418

    click "$part_b" 196 376
    type_answer "$part_b" 8 120 12a
    click "$part_b" 72 376
    wait_for_window "Ошибка" message
    pass "\"12a\" brings up \"Ошибка\""
    probe_window "Ошибка"
    check_style "Ошибка" 0
    check_decorations "Ошибка" "$message" 0
    eventually has_focus "$message" || fail "\"Ошибка\" does not take the keyboard"
    keys Return
    eventually window_gone "Ошибка" || fail "\"Ошибка\" stays after Return"
    pass "Return dismisses \"Ошибка\""
    back_to_menu "Часть B" "$part_b" 296 376
}

take_part_a() {
    local menu=$1 part_a
    click "$menu" 128 252
    wait_for_window "Часть А" part_a
    check_designed_window "Часть А" "$part_a" 732x822 185+107
    eventually has_focus "$part_a" || fail "\"Часть А\" does not take the keyboard"
    answer_part_a_with_the_keyboard
    check_score "Часть А" "$part_a" 9 100.0
    # "Начать заново" clears the part: checked again at once, nothing is right.
    click "$part_a" 196 736
    click "$part_a" 72 736
    check_score "Часть А" "$part_a" 0 0.0
    pass "\"Начать заново\" clears part A"
    back_to_menu "Часть А" "$part_a" 286 736

    # Alt+F4 asks the window to close, which a test window answers as "В меню" does.
    click "$menu" 128 252
    eventually has_focus "$part_a" || fail "\"Часть А\" is not back after \"Пройти\""
    keys alt+F4
    eventually window_unmapped "$part_a" || fail "\"Часть А\" stays on screen after Alt+F4"
    pass "Alt+F4 hides \"Часть А\" as \"В меню\" does"
}

# Part A's "В меню": its left edge, width, top and bottom edges, in the window's designed
# coordinates.
readonly back_left=258 back_width=57 back_top=720 back_bottom=753

# On a screen lower than part A: its whole frame on the screen, and "В меню", half shown at the
# foot of the scrolling window, acts on one click.
check_fitted_to_small_screen() {
    local menu=$1 part_a frame width height x y screen_width screen_height client_height
    IFS=x read -r screen_width screen_height <<<"$small_screen"
    click "$menu" 128 252
    wait_for_window "Часть А" part_a
    eventually has_frame "$part_a" || fail "openbox puts no frame round \"Часть А\""
    frame=$(frame_geometry "$part_a")
    IFS='x+' read -r width height x y <<<"$frame"
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "\"Часть А\"'s frame $frame is not inside the ${small_screen} screen"
    pass "\"Часть А\" fitted: its whole frame $frame inside the $small_screen screen"
    client_height=$(geometry "$part_a" | sed 's/^[0-9]*x\([0-9]*\)+.*/\1/')
    ((back_top + 4 < client_height && client_height < back_bottom)) ||
        fail "\"В меню\" ($back_top to $back_bottom) is not half shown in part A, $client_height high"
    click "$part_a" $((back_left + back_width / 2)) $((back_top + 4))
    eventually window_unmapped "$part_a" ||
        fail "one click 4 px below the top of \"В меню\" leaves \"Часть А\" on the screen"
    pass "\"Часть А\" $client_height high: one click 4 px below the top of \"В меню\" hides it"
}

main_on_small_screen() {
    local menu prompt
    require_tools xprop
    start_display "$small_screen"
    start_window_manager openbox
    make_prefix
    start_fiztest
    wait_for_window "Внимание" prompt
    eventually has_focus "$prompt" || fail "the prompt does not take the keyboard"
    keys Return
    wait_for_window "Физика.Тест." menu
    check_fitted_to_small_screen "$menu"
    leave_program "$menu"
}

main() {
    local menu
    require_tools xclip xprop setxkbmap
    start_display 1280x1024
    start_window_manager openbox
    make_prefix
    read_right_answers "$printer"
    start_fiztest
    check_prompt
    wait_for_window "Физика.Тест." menu
    check_menu "$menu"
    take_part_b "$menu"
    take_part_a "$menu"
    leave_program "$menu"
}

if [[ -n $small_screen ]]; then
    main_on_small_screen
else
    main
fi
