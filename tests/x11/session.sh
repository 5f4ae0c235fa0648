# A real X session for a test script to source: its own Xvfb, optionally a window manager, and the
# program on it, with the look-ups a check needs (windows by title, their frames, screen pixels).
# Nothing of the caller's session is ever talked to. The sourcing script calls session_start first;
# everything started is ended when the script exits.
#
# Exit statuses a test gets from here: 1 a check failed (fail), 77 the test cannot run here (skip).

readonly session_wait_seconds=5
readonly session_skipped=77

unset DISPLAY
session_work=$(mktemp -d)
session_pids=()
# The window manager runs in a process group of its own, with the helpers it starts.
session_manager_group=
app_pid=

session_cleanup() {
    local pid
    for pid in $app_pid "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if [[ -n $session_manager_group ]]; then
        kill -- "-$session_manager_group" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$session_work"
}
trap session_cleanup EXIT
trap 'exit 1' INT TERM HUP

pass() { echo "ok   $*"; }

fail() {
    echo "FAIL $*"
    if [[ -s $session_work/screen/Xvfb_screen0 ]] &&
        xwdtopnm -quiet "$session_work/screen/Xvfb_screen0" | pnmtopng -quiet >x11_failure.png; then
        echo "     screenshot: $PWD/x11_failure.png"
    fi
    if [[ -s $session_work/program.log ]]; then
        echo "     program output:"
        sed 's/^/     | /' "$session_work/program.log"
    fi
    exit 1
}

skip() {
    echo "SKIP $*"
    exit "$session_skipped"
}

# Runs the command until it succeeds; false when it has not within session_wait_seconds.
eventually() {
    local deadline=$((SECONDS + session_wait_seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is not installed (scripts/install-deps.sh --tests installs it)"
    done
}

# Xvfb has either told its display number or given up.
session_xvfb_settled() {
    [[ -s $session_work/display ]] || ! kill -0 "${session_pids[0]}" 2>/dev/null
}

# Starts Xvfb on a free display with a 1280 x 1024 screen kept in a file that screen_pixels reads
# (what a learner sees; reading the root window back is no substitute under Xvfb).
session_start() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    mkdir "$session_work/screen" "$session_work/home"
    mkdir -m 700 "$session_work/runtime"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir "$session_work/screen" \
        3>"$session_work/display" 2>"$session_work/xvfb.log" &
    session_pids+=($!)
    eventually session_xvfb_settled || true
    if [[ ! -s $session_work/display ]]; then
        tail -n 5 "$session_work/xvfb.log" | sed 's/^/     | /'
        skip "Xvfb could not start here"
    fi
    DISPLAY=":$(<"$session_work/display")"
    export DISPLAY
    pass "Xvfb runs on display $DISPLAY"
}

# A window manager has announced itself on the root window (EWMH).
session_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts the window manager $1 (openbox or xfwm4) with a home of its own, in a process group of its
# own so that the helpers it starts end with it; skips when it is not installed.
start_window_manager() {
    local wm=$1
    command -v "$wm" >/dev/null || skip "$wm is not installed"
    command -v setsid >/dev/null || skip "setsid is not installed"
    local command=()
    case $wm in
    openbox) command=(openbox --sm-disable) ;;
    xfwm4)
        # xfwm4 reads its settings from xfconfd, which it reaches over a session bus.
        command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
        command=(dbus-run-session -- xfwm4 --compositor=off --sm-client-disable)
        ;;
    *) fail "no way known to start the window manager $wm" ;;
    esac
    # NO_AT_BRIDGE: no accessibility bus for the manager's own toolkit, which only slows it.
    HOME=$session_work/home NO_AT_BRIDGE=1 setsid "${command[@]}" >"$session_work/wm.log" 2>&1 &
    session_manager_group=$!
    local deadline=$((SECONDS + 30))
    until session_manager_ready; do
        ((SECONDS < deadline)) || fail "$wm did not start within 30 s"
        sleep 0.1
    done
    pass "$wm manages the display"
}

# Starts the program $1 on the xcb platform, in the C.UTF-8 locale.
start_program() {
    [[ -x $1 ]] || fail "$1 is not an executable"
    env -u WAYLAND_DISPLAY LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$session_work/runtime" "$1" >"$session_work/program.log" 2>&1 &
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
    id=$(timeout "$session_wait_seconds" xdotool search --sync --onlyvisible --name "$pattern" |
        head -n 1) || true
    [[ -n $id ]] || fail "no window \"$title\" within $session_wait_seconds s"
}

window_shown() {
    xdotool search --onlyvisible --name "$(title_pattern "$1")" >/dev/null 2>&1
}

window_gone() { ! window_shown "$1"; }

has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# The client area of window $1 on the screen: "LEFT TOP WIDTH HEIGHT".
client_geometry() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 + 0 }
        /Absolute upper-left Y/ { y = $2 + 0 }
        /^ *Width/ { w = $2 + 0 }
        /^ *Height/ { h = $2 + 0 }
        END { printf "%d %d %d %d\n", x, y, w, h }'
}

# The frame the window manager put around window $1 (_NET_FRAME_EXTENTS): "LEFT RIGHT TOP BOTTOM";
# nothing while the manager has not set it.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//; s/,//gp'
}

# The whole window $1, frame included, on the screen: "LEFT TOP WIDTH HEIGHT".
frame_geometry() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(client_geometry "$1")"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0}))" \
        "$((h + ${top:-0} + ${bottom:-0}))"
}

# The screen's pixels in the rectangle $1,$2 of size $3 x $4, one pixel's "R G B" a line, row by
# row (the first four numbers of the plain PPM are its header).
screen_pixels() {
    xwdtopnm -quiet "$session_work/screen/Xvfb_screen0" |
        pamcut -left "$1" -top "$2" -width "$3" -height "$4" | pamtopnm -plain |
        awk '{ for (i = 1; i <= NF; ++i) v[n++] = $i }
             END { for (i = 4; i + 2 < n; i += 3) print v[i], v[i + 1], v[i + 2] }'
}
