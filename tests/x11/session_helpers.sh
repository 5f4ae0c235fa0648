# shellcheck shell=bash
# The real program on its own X server, for a test script to source: Xvfb, the program on it, and
# what a learner does and sees there (windows by title, clicks, typing, pixels of the screen).
# Only that X server is ever talked to, never the caller's; everything started ends with the
# script. The sourcing script calls start_display and start_program first.
#
# Exit statuses a test gets from here: 1 a check failed (fail), 77 no X server can be started here
# (skip). On a failure a screenshot is left in the current folder as x11_failure.png.

readonly skipped=77
readonly wait_seconds=5
# Typed instead of a Cyrillic name: Xvfb's default keymap has no Cyrillic keys. It is long so
# that its greeting reaches further right than the default name's would.
readonly learner_name='Ivan Petrovich Sidorov'

# Only the X server started below is ever talked to, never the caller's; the tools read and match
# Cyrillic titles in the same locale wherever the test runs.
unset DISPLAY LC_ALL LANGUAGE
export LANG=C.UTF-8
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    local pid
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

pass() { echo "ok   $*"; }

fail() {
    echo "FAIL $*"
    if [[ -s $work/screen/Xvfb_screen0 ]] &&
        xwdtopnm -quiet "$work/screen/Xvfb_screen0" | pnmtopng -quiet >x11_failure.png; then
        echo "     screenshot: $PWD/x11_failure.png"
    fi
    if [[ -s $work/program.log ]]; then
        echo "     program output:"
        sed 's/^/     | /' "$work/program.log"
    fi
    if [[ -n $app_pid ]] && program_has_ended; then
        echo "     the program is no longer running"
    fi
    exit 1
}

skip() {
    echo "SKIP $*"
    exit "$skipped"
}

# Runs the command until it succeeds; false when it has not within wait_seconds.
eventually() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

require_tools() {
    local tool
    for tool in xdotool xwininfo xwd xwdtopnm pamcut pamtopnm pnmtopng; do
        command -v "$tool" >/dev/null ||
            fail "$tool is not installed (scripts/install-deps.sh installs it)"
    done
}

# Xvfb has either told its display number or given up.
xvfb_settled() { [[ -s $work/display ]] || ! kill -0 "$xvfb_pid" 2>/dev/null; }

# Starts Xvfb with a screen of $1 (WIDTHxHEIGHT, 1280x1024 when not given).
start_display() {
    local size=${1:-1280x1024}
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    # Xvfb picks a free display and writes its number to descriptor 3 once it accepts clients.
    # It keeps its screen in $work/screen/Xvfb_screen0 (XWD): what a learner would see. Reading
    # the root window back from the server is no substitute: Xvfb returns black there for a
    # window mapped over another one, such as a message box over its window.
    mkdir "$work/screen"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -fbdir "$work/screen" \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    eventually xvfb_settled || true
    if [[ ! -s $work/display ]]; then
        tail -n 5 "$work/xvfb.log" | sed 's/^/     | /'
        skip "Xvfb could not start here"
    fi
    DISPLAY=":$(<"$work/display")"
    export DISPLAY
    pass "Xvfb runs on display $DISPLAY with a $size screen"
}

# Starts the program $1.
start_program() {
    local executable=$1
    [[ -x $executable ]] || fail "$executable is not an executable"
    mkdir -m 700 "$work/runtime"
    # The program runs as on a machine where no locale is set, the C locale: its titles must
    # still reach the X server whole (xdotool finds windows by the older title, WM_NAME).
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C \
        "$executable" >"$work/program.log" 2>&1 &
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

# True when the pixels of the image on standard input in the rectangle $2,$3 of size $4 x $5 meet
# the awk condition $1 over three counts: red (the score lines' text), dark (ordinary text) and
# light (background).
image_pixels() {
    local condition=$1 left=$2 top=$3 width=$4 height=$5
    xwdtopnm -quiet |
        pamcut -left "$left" -top "$top" -width "$width" -height "$height" | pamtopnm -plain |
        awk '{ for (i = 1; i <= NF; ++i) v[n++] = $i }
             END {
                 for (i = 4; i + 2 < n; i += 3) {
                     r = v[i]; g = v[i + 1]; b = v[i + 2]
                     if (r >= 200 && g <= 80 && b <= 80) ++red
                     else if (r < 100 && g < 100 && b < 100) ++dark
                     else if (r >= 200 && g >= 200 && b >= 200) ++light
                 }
                 exit !('"$condition"')
             }'
}

# image_pixels over window $2 as the window reads back, the rectangle in its own coordinates.
pixels() {
    local condition=$1 window=$2
    shift 2
    xwd -id "$window" -silent | image_pixels "$condition" "$@"
}

# image_pixels over the whole of window $2 as the screen shows it.
window_on_screen() {
    local condition=$1 window=$2 width height left top
    IFS='x+' read -r width height left top <<<"$(geometry "$window")"
    image_pixels "$condition" "$left" "$top" "$width" "$height" <"$work/screen/Xvfb_screen0"
}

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

back_to_menu() {
    local title=$1 window=$2 x=$3 y=$4
    click "$window" "$x" "$y"
    eventually window_unmapped "$window" || fail "\"$title\" stays on screen after \"В меню\""
    pass "\"В меню\" hides \"$title\" ($(map_state "$window"))"
}

leave_program() {
    local menu=$1 status=0
    click "$menu" 668 460
    eventually program_has_ended || fail "the program still runs $wait_seconds s after \"Выход\""
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "the program ended with status $status after \"Выход\""
    pass "\"Выход\" ends the program with status 0"
}
