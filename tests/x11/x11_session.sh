# Helpers for the scripts here that run the real program on an X server of their own: starting
# Xvfb, a window manager if the test wants one, and the program, finding windows and their frames,
# mouse and keyboard input through xdotool, and coarse probes of what the screen shows. Sourced
# after the script has set `program` (the executable).
# Each check prints "ok ..." or fails the script ("FAIL ...", status 1, with a screenshot in
# $failure_screenshot and the program's output); 77 means no X server can be started here.

# The scripts set `program` before sourcing this, and read_right_answers sets the right_* arrays.
# shellcheck disable=SC2154
readonly skipped=77
# shellcheck source=tests/support/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait.sh"
# Typed instead of a Cyrillic name: Xvfb's default keymap has no Cyrillic keys. It is long so
# that its greeting reaches further right than the default name's would.
readonly learner_name='Ivan Petrovich Sidorov'
# Where a failing check leaves its screenshot, in the current folder.
failure_screenshot=${failure_screenshot:-x11_failure.png}

# Only the X server started below is ever talked to, never the caller's; the tools read and match
# Cyrillic titles in the same locale wherever the test runs.
unset DISPLAY LC_ALL LANGUAGE
export LANG=C.UTF-8
work=$(mktemp -d)
# Xvfb keeps its screen here (XWD): what a learner would see.
screen_file=$work/screen/Xvfb_screen0
xvfb_pid=
app_pid=
# Process groups started with setsid (a window manager and what it starts), ended with the rest.
process_groups=()

cleanup() {
    local pid
    for pid in $app_pid "${process_groups[@]}"; do
        kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
        # A group a test has stopped (its window manager held) ends only once it goes on.
        kill -CONT -- "-$pid" 2>/dev/null || true
    done
    [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

pass() { echo "ok   $*"; }

fail() {
    echo "FAIL $*"
    if [[ -s $screen_file ]] &&
        xwdtopnm -quiet "$screen_file" | pnmtopng -quiet >"$failure_screenshot"; then
        echo "     screenshot: $PWD/$failure_screenshot"
    fi
    if [[ -s $work/program.log ]]; then
        echo "     program output:"
        sed 's/^/     | /' "$work/program.log"
    fi
    if [[ -n $app_pid ]] && program_has_ended; then
        echo "     the program is no longer running"
    fi
    if [[ -n $xvfb_pid ]] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "     the X server is no longer running"
    fi
    exit 1
}

skip() {
    echo "SKIP $*"
    exit "$skipped"
}

# The tools every script here needs, and those named as arguments.
require_tools() {
    local tool
    for tool in xdotool xwininfo xwd xwdtopnm pamcut pamtopnm pnmtopng "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is not installed (scripts/install-deps.sh installs it)"
    done
}

# The X server $2 has either written its display number to the file $1 or given up.
server_settled() { [[ -s $1 ]] || ! kill -0 "$2" 2>/dev/null; }

# Waits for the X server $1 (its name), started with -displayfd into the file $3 and logging to
# $4, as process $2, and makes its display the one the program and the tools use; skips where it
# could not start, fails where it still has not answered after the wait.
use_started_display() {
    local name=$1 pid=$2 number_file=$3 log=$4
    eventually server_settled "$number_file" "$pid" ||
        fail "$name has not started within $wait_seconds s"
    if [[ ! -s $number_file ]]; then
        tail -n 5 "$log" | sed 's/^/     | /'
        skip "$name could not start here"
    fi
    DISPLAY=":$(<"$number_file")"
    export DISPLAY
    pass "$name runs on display $DISPLAY"
}

# Starts Xvfb with a screen of $1 (WIDTHxHEIGHT, 1280x1024 when not given).
start_display() {
    local size=${1:-1280x1024}
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    # Xvfb picks a free display and writes its number to descriptor 3 once it accepts clients.
    # It keeps its screen in $screen_file. Reading the root window back from the server is no
    # substitute: Xvfb returns black there for a window mapped over another one, such as a message
    # box over its window.
    mkdir "$work/screen"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -fbdir "$work/screen" \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    use_started_display Xvfb "$xvfb_pid" "$work/display" "$work/xvfb.log"
}

# Gives the X server's desktop the resolution $1 (dpi), where Qt reads it from. Call it once a
# window manager holds the server up: Xvfb resets itself, resources and all, when its last client
# leaves.
set_desktop_dpi() {
    echo "Xft.dpi: $1" | xrdb -nocpp -merge || fail "xrdb cannot set the desktop's resolution"
}

# $1 grown by a window's layout scale, $2 over $3 (its width now over its designed width).
scaled() { echo $((($1 * $2 + $3 / 2) / $3)); }

# The window manager started last (openbox or xfwm4).
wm=

# Starts the window manager $1 (openbox, xfwm4 or kwin_x11) with a home and configuration of its own, in a
# process group of its own so that the helpers it starts end with it, and waits until it manages
# the screen; skips where it is not installed.
start_window_manager() {
    wm=$1
    command -v "$wm" >/dev/null || skip "$wm is not installed"
    command -v setsid >/dev/null || skip "setsid is not installed"
    local home=$work/home/$wm command=()
    mkdir -p "$home/.config"
    case $wm in
    openbox) command=(openbox --sm-disable) ;;
    xfwm4)
        # xfwm4 reads its settings through xfconf, which it reaches over a session bus.
        command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
        command=(dbus-run-session -- xfwm4 --compositor=off --sm-client-disable)
        # Every button xfwm4 knows of besides its shade and stick buttons, so that whatever the
        # frame shows beside the title is a button the program asked not to have.
        mkdir -p "$home/.config/xfce4/xfconf/xfce-perchannel-xml"
        cat >"$home/.config/xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="button_layout" type="string" value="O|HMC"/>
  </property>
</channel>
XML
        ;;
    kwin_x11)
        # KDE's manager for X11 sessions, without compositing: Xvfb has no GL to composite with.
        command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
        command=(env KWIN_COMPOSE=N dbus-run-session -- kwin_x11)
        ;;
    *) fail "no way known to start the window manager $wm" ;;
    esac
    launch_window_manager
    # xfwm4 takes seconds to start on a busy machine.
    local deadline=$((SECONDS + wait_seconds)) tries=1
    until wm_manages_screen; do
        ((SECONDS < deadline)) ||
            fail "$wm does not manage the screen within $wait_seconds s: $(tail -n 5 "$work/$wm.log")"
        # kwin_x11 has been seen to end at once on a busy machine, its Qt unable to load its X11
        # plugin: a manager that has ended is started once more.
        if group_ended "${process_groups[-1]}" && ((tries++ < 2)); then
            echo "     $wm ended before it managed the screen, started again: $(tail -n 3 "$work/$wm.log")"
            unset 'process_groups[-1]'
            launch_window_manager
        fi
        sleep 0.1
    done
    pass "$wm manages the screen"
}

# Starts "${command[@]}" of start_window_manager() in a process group of its own.
launch_window_manager() {
    # NO_AT_BRIDGE: no accessibility bus for the manager's own toolkit, which only slows it.
    HOME=$home XDG_CONFIG_HOME=$home/.config NO_AT_BRIDGE=1 setsid "${command[@]}" \
        >"$work/$wm.log" 2>&1 &
    process_groups+=($!)
}

# The manager's check window exists and carries its name (a manager that has ended leaves the
# root window's property behind).
wm_manages_screen() {
    local check
    check=$(xprop -root -notype -f _NET_SUPPORTING_WM_CHECK 32x '=$0' _NET_SUPPORTING_WM_CHECK \
        2>/dev/null | sed -n 's/^_NET_SUPPORTING_WM_CHECK=//p')
    # kwin_x11 calls itself KWin.
    [[ $check == 0x* ]] && xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | grep -qi "${wm%_x11}"
}

# Ends the window manager started last, with every process it started.
stop_window_manager() {
    local group=${process_groups[-1]}
    kill -- "-$group" 2>/dev/null || true
    eventually group_ended "$group" || fail "$wm does not end"
    unset 'process_groups[-1]'
}

# The group led by process $1 has ended: neither the group nor its leader is left. The leader
# alone counts until it has made its group (setsid runs in the child after the fork).
group_ended() { ! kill -0 -- "-$1" 2>/dev/null && ! kill -0 "$1" 2>/dev/null; }

# Starts the program on the display above, with the environment variables given as arguments
# (QT_QPA_PLATFORM=xcb, for example) and its own locale and runtime folder.
start_program() {
    [[ -x $program ]] || fail "$program is not an executable"
    mkdir -p -m 700 "$work/runtime"
    # In the sanitizer build every allocation's frames are unwound in full: Debian's Qt and Mesa
    # have no frame pointers, where the fast unwinder stops, and lsan.supp names functions and
    # libraries further up the stack (QGenericUnixServices, libEGL_mesa).
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0" "$@" \
        "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
}

program_has_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# The title as an xdotool pattern that matches it and nothing longer.
title_pattern() {
    # shellcheck disable=SC2001  # escapes a whole class of characters, more than ${//} can
    echo "^$(sed 's/[].[^$*+?(){}|\\]/\\&/g' <<<"$1")\$"
}

# Waits for the mapped window titled exactly $1 and stores its id in the variable named $2.
wait_for_window() {
    local title=$1 pattern
    local -n id=$2
    pattern=$(title_pattern "$title")
    id=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "$pattern" |
        head -n 1) || true
    [[ -n $id ]] || fail "no window \"$title\" within $wait_seconds s"
}

window_shown() {
    xdotool search --onlyvisible --name "$(title_pattern "$1")" >/dev/null 2>&1
}

window_gone() { ! window_shown "$1"; }

map_state() {
    xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: *//p'
}

window_unmapped() { [[ $(map_state "$1") != IsViewable ]]; }

has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# Without a window manager the client area is the whole window: "WIDTHxHEIGHT+X+Y".
geometry() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 + 0 }
        /Absolute upper-left Y/ { y = $2 + 0 }
        /^ *Width/ { w = $2 + 0 }
        /^ *Height/ { h = $2 + 0 }
        END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}

# The frame the window manager put around window $1 (_NET_FRAME_EXTENTS): "LEFT RIGHT TOP BOTTOM";
# nothing while the manager has not set it.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//; s/,//gp'
}

has_frame() { [[ -n $(frame_extents "$1") ]]; }

# The whole of window $1, frame included, on the screen: "WIDTHxHEIGHT+X+Y".
frame_geometry() {
    local width height x y left right top bottom
    IFS='x+' read -r width height x y <<<"$(geometry "$1")"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    printf '%dx%d+%d+%d\n' $((width + ${left:-0} + ${right:-0})) \
        $((height + ${top:-0} + ${bottom:-0})) $((x - ${left:-0})) $((y - ${top:-0}))
}

check_geometry() {
    local title=$1 window=$2 expected=$3 actual
    actual=$(geometry "$window")
    [[ $actual == "$expected" ]] || fail "\"$title\" is at $actual, designed $expected"
    pass "\"$title\" is $expected (client size + position)"
}

click() {
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

type_text() {
    xdotool type --delay 30 "$1"
}

# The pixels of the XWD image on standard input in the rectangle $1,$2 of size $3 x $4, one
# pixel's "R G B" a line, row by row (the first four numbers of the plain PPM are its header).
rectangle_pixels() {
    xwdtopnm -quiet | pamcut -left "$1" -top "$2" -width "$3" -height "$4" | pamtopnm -plain |
        awk '{ for (i = 1; i <= NF; ++i) v[n++] = $i }
             END { for (i = 4; i + 2 < n; i += 3) print v[i], v[i + 1], v[i + 2] }'
}

# True when the pixels of the image on standard input in the rectangle $2,$3 of size $4 x $5 meet
# the awk condition $1 over four counts: red (the score lines' text), dark (ordinary text), light
# (background) and other (any other colour).
image_pixels() {
    local condition=$1
    shift
    rectangle_pixels "$@" |
        awk '{ r = $1; g = $2; b = $3
               if (r >= 200 && g <= 80 && b <= 80) ++red
               else if (r < 100 && g < 100 && b < 100) ++dark
               else if (r >= 200 && g >= 200 && b >= 200) ++light
               else ++other }
             END { exit !('"$condition"') }'
}

# image_pixels over window $2 as the window reads back, the rectangle in its own coordinates.
pixels() {
    local condition=$1 window=$2
    shift 2
    xwd -id "$window" -silent | image_pixels "$condition" "$@"
}

# image_pixels over the screen, the rectangle in screen coordinates.
screen_shows() { image_pixels "$@" <"$screen_file"; }

# image_pixels over the whole of window $2 as the screen shows it.
window_on_screen() {
    local condition=$1 window=$2 width height left top
    IFS='x+' read -r width height left top <<<"$(geometry "$window")"
    screen_shows "$condition" "$left" "$top" "$width" "$height"
}

# The screen's pixels in the rectangle $2,$3 ($4 x $5) of window $1's client area, as
# rectangle_pixels prints them.
client_pixels() {
    local window=$1 left=$2 top=$3 width height x y
    shift 3
    IFS='x+' read -r width height x y <<<"$(geometry "$window")"
    rectangle_pixels $((x + left)) $((y + top)) "$@" <"$screen_file"
}

enter_name() {
    local prompt
    wait_for_window "Внимание" prompt
    pass "the name prompt \"Внимание\" appears"
    window_gone "Физика.Тест." || fail "the menu shows before the name is entered"
    pass "no menu while the prompt is open"
    eventually has_focus "$prompt" || fail "the prompt does not take the keyboard"
    type_text "$learner_name"
    xdotool key Return
    eventually window_gone "Внимание" || fail "the prompt stays after Return"
    pass "Return closes the prompt"
}

# The menu $1 greets the default name "Ульвир" after the prompt was left by $2, a name typed.
expect_default_greeting() {
    local menu=$1 cause=$2
    # "Привет Ульвир." ends well left of x 200; the typed name's greeting would run on past it.
    eventually pixels 'dark > 0' "$menu" 16 128 180 24 || fail "the menu shows no greeting"
    # A menu still being laid out and painted on a busy machine may show other text there first.
    eventually pixels 'dark == 0' "$menu" 200 128 60 24 ||
        fail "the greeting carries the name typed before $cause"
    pass "$cause in the prompt: the menu greets the default name"
}

back_to_menu() {
    local title=$1 window=$2 x=$3 y=$4
    click "$window" "$x" "$y"
    eventually window_unmapped "$window" || fail "\"$title\" stays on screen after \"В меню\""
    pass "\"В меню\" hides \"$title\" ($(map_state "$window"))"
}

# Expects the program to end after $2 (what ended it) with status $1, and no sanitizer to report
# on the way out (the sanitizer build runs these tests too: a leak there ends the program with 1).
expect_program_end() {
    local expected=$1 cause=$2 status=0
    eventually program_has_ended || fail "the program still runs $wait_seconds s after $cause"
    wait "$app_pid" || status=$?
    app_pid=
    ! grep -q -E 'Sanitizer|runtime error' "$work/program.log" ||
        fail "a sanitizer reports on the program after $cause"
    ((status == expected)) || fail "the program ended with status $status after $cause"
    pass "$cause: the program ends with status $expected, no sanitizer reports"
}

leave_program() {
    click "$1" 668 460
    expect_program_end 0 "\"Выход\""
}

keys() { xdotool key --delay 40 "$@"; }

# The text of the focused box, copied to the clipboard as a learner would copy it. xclip holds a
# marker there first, so that what is read back is the copy once the program has made it, however
# long that takes.
focused_text() {
    local marker="(not copied yet)"
    printf '%s' "$marker" | xclip -selection clipboard -i
    keys ctrl+a ctrl+c
    eventually clipboard_differs_from "$marker" || fail "ctrl+c copies nothing within $wait_seconds s"
    xclip -o -selection clipboard 2>/dev/null
}

clipboard_differs_from() {
    local text
    text=$(xclip -o -selection clipboard 2>/dev/null) && [[ $text != "$1" ]]
}

# read_right_answers PRINTER: both parts' right answers as tests/support/print_right_answers.cpp
# writes them, one array per answer: right_part_a_groups, right_part_b_heat and so on. A Windows
# PRINTER (.exe) runs under Wine, in the WINEPREFIX the script has made.
read_right_answers() {
    local writer=$1 list=$work/right_answers.txt name values
    if [[ $writer == *.exe ]]; then
        wine "$writer" "$(winepath -w "$list")"
    else
        "$writer" "$list"
    fi || fail "$writer could not write the right answers"
    while read -r name values; do
        read -r -a "right_$name" <<<"$values"
    done < <(tr -d '\r' <"$list")
}

# keys_repeated KEY N: KEY pressed N times (none for 0).
keys_repeated() {
    local presses=() i
    for ((i = 0; i < $2; ++i)); do presses+=("$1"); done
    ((${#presses[@]} == 0)) || keys "${presses[@]}"
}

# On a radio group or a set of radio buttons, from its first item: item $1 chosen.
choose_with_keys() {
    keys space
    keys_repeated Down "$1"
}

# On a check box: checked where $1 is 1, else left as it is.
check_with_keys() { ((!$1)) || keys space; }

# Part B's right choice of «Да» and «Нет»: the centre of its round indicator in the window, then
# its text.
part_b_right_choice() {
    if ((right_part_b_yes)); then echo 22 319 Да; else echo 78 319 Нет; fi
}

# From the first control (the first question's text): the designed Tab order of part A, every
# answer as read_right_answers has read it. Lists are chosen with the arrow keys (Xvfb's keymap has
# no Cyrillic letters): a list starts with no row chosen, so Down once chooses its first row.
answer_part_a_with_the_keyboard() {
    local row box
    keys Tab                                     # 1, 2 and 3: the radio groups
    choose_with_keys "${right_part_a_groups[0]}"
    keys Tab Tab
    choose_with_keys "${right_part_a_groups[1]}"
    keys Tab Tab
    choose_with_keys "${right_part_a_groups[2]}"
    # 4: the instruments beside А, Б and В, each list's rows reading 1, 2, 3 (Memo4 lies between
    # the first two lists)
    local instruments=("${right_part_a_instruments[@]}")
    keys Tab $((instruments[0] + 1)) Tab Tab $((instruments[1] + 1)) Tab $((instruments[2] + 1))
    keys Tab Tab                                 # 6: the dielectrics
    for box in "${right_part_a_dielectrics[@]}"; do
        keys Tab
        check_with_keys "$box"
    done
    keys Tab                                     # 7: the changes of energy
    for box in "${right_part_a_energy_changes[@]}"; do
        keys Tab
        check_with_keys "$box"
    done
    keys Tab Tab
    type_text "${right_part_a_tension[0]}"       # 8: the tension
    keys Tab Tab                                 # 9: the graph
    keys space
    keys_repeated Right "${right_part_a_graph[0]}"
    keys Tab                                     # 5: the portraits, left to right
    for row in "${right_part_a_portraits[@]}"; do
        keys_repeated Down $((row + 1))
        keys Tab
    done
    keys space                                   # "Узнать результат"
    pass "part A answered with the keyboard and checked"
}
