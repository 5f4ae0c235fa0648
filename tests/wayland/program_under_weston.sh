#!/usr/bin/env bash
# Runs the real program under weston, a Wayland compositor, nested in an X server of its own
# (weston's window on Xvfb, so that xdotool's mouse and keys reach the program through weston and
# Xvfb's screen shows what weston draws). Two runs, with no platform named:
#  - with only WAYLAND_DISPLAY the program is a native Wayland client. Weston draws no title bars,
#    so Qt draws them, with minimise, maximise and close buttons: maximise must leave the window
#    at its designed size (weston ends a client whose maximised window keeps another size) and
#    minimise must not lose the window (weston has no task bar to bring it back);
#  - with DISPLAY naming weston's XWayland as well, the program goes through X: its windows are X
#    windows with the hints asked for there.
#
# Usage: program_under_weston.sh PROGRAM
# Exit status: 0 every check held, 1 a check failed, 77 Xvfb or weston cannot run here.
# On a failure a screenshot is left in the current folder as weston_failure.png.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM}
failure_screenshot=weston_failure.png
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/../x11/x11_session.sh"

readonly socket=fiztest-weston
readonly screen_width=1280 screen_height=1024
# The menu's olive band: client rows 448 to 471, across the whole client width.
readonly band_top=448 menu_width=712
# Qt's title bar above the client area: its buttons' centres, from the client's top right corner.
readonly title_buttons_y=-15 maximise_from_right=37 minimise_from_right=60

weston_log=

# Starts weston on the X display with the settings $1 adds to its configuration, and waits until
# it takes clients.
start_weston() {
    local settings=$1
    mkdir -p -m 700 "$work/runtime"
    # No on-screen keyboard: it would pop up over every box the program focuses.
    printf '[input-method]\npath=\n%b' "$settings" >"$work/weston.ini"
    weston_log=$work/weston.log
    XDG_RUNTIME_DIR=$work/runtime setsid weston --backend=x11-backend.so --use-pixman \
        --width="$screen_width" --height="$screen_height" --socket="$socket" --idle-time=0 \
        --config="$work/weston.ini" >"$weston_log" 2>&1 &
    process_groups+=($!)
    local deadline=$((SECONDS + wait_seconds))
    until [[ -S $work/runtime/$socket ]] && xdotool search --class '^Weston Compositor$' >/dev/null; do
        ((SECONDS < deadline)) || skip "weston does not start here: $(tail -n 3 "$weston_log")"
        kill -0 "${process_groups[-1]}" 2>/dev/null ||
            skip "weston cannot run here: $(tail -n 3 "$weston_log")"
        sleep 0.1
    done
    # Keys go where the pointer is: on weston's desktop.
    xdotool mousemove 20 $((screen_height - 20))
    pass "weston takes clients on $socket"
}

stop_weston() {
    local group=${process_groups[-1]}
    kill -- "-$group" 2>/dev/null || true
    eventually group_ended "$group" || fail "weston does not end"
    unset 'process_groups[-1]'
}

# "LEFT TOP WIDTH HEIGHT" of the screen's rows that are mostly olive: the menu's band.
olive_band() {
    xwdtopnm -quiet "$screen_file" | pamtopnm -plain | awk '
        NR == 2 { width = $1; next }
        NR <= 3 { next }
        {
            for (i = 1; i <= NF; ++i) {
                c[k++] = $i
                if (k < 3) continue
                k = 0
                if (c[0] == 128 && c[1] == 128 && c[2] == 0) {
                    x = p % width; y = int(p / width)
                    if (y != row) { flush(); row = y; count = 0; first = x }
                    ++count; last = x
                }
                ++p
            }
        }
        function flush() {
            if (count >= 300) {
                if (!rows++) { top = row; left = first; right = last }
                bottom = row
            }
        }
        END { flush(); if (rows) print left, top, right - left + 1, bottom - top + 1 }'
}

# How many pixels of the screen have the colour "$1 $2 $3".
pixels_of_colour() {
    xwdtopnm -quiet "$screen_file" | pamtopnm -plain |
        awk -v r="$1" -v g="$2" -v b="$3" '
            NR <= 3 { next }
            {
                for (i = 1; i <= NF; ++i) {
                    c[k++] = $i
                    if (k < 3) continue
                    k = 0
                    if (c[0] == r && c[1] == g && c[2] == b) ++count
                }
            }
            END { print count + 0 }'
}

# The name prompt, the program's first window, is on the screen: most of its 270 x 101 client area
# has the dialog's grey, which weston's desktop does not show.
prompt_shown() { (($(pixels_of_colour 239 239 239) > 20000)); }

menu_left= menu_top=

# The menu is on the screen at its designed width; its client area's corner goes to menu_left and
# menu_top.
menu_shown() {
    local left top width height
    read -r left top width height <<<"$(olive_band)"
    [[ -n $left && $width == "$menu_width" && $height == 24 ]] || return 1
    menu_left=$left
    menu_top=$((top - band_top))
}

click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

click_in_menu() { click_at $((menu_left + $1)) $((menu_top + $2)); }

# Presses the button of Qt's title bar over the menu that is $2 pixels left of its right edge.
press_title_button() {
    local name=$1 from_right=$2
    click_in_menu $((menu_width - from_right)) "$title_buttons_y"
    # The window leaves the screen for a moment, if at all: give it the time to.
    sleep 0.5
    ! program_has_ended || fail "the program ends when \"$name\" is pressed on the menu's title bar"
    eventually menu_shown ||
        fail "after \"$name\" on its title bar the menu is not on the screen at its width"
    pass "\"$name\" on Qt's title bar: the menu stays, $menu_width pixels wide"
}

native_wayland() {
    start_weston ''
    start_program DISPLAY= WAYLAND_DISPLAY="$socket"
    eventually prompt_shown || fail "no name prompt on the screen within $wait_seconds s"
    ! window_shown "Внимание" || fail "the program opened an X window: it should be a Wayland client"
    pass "only WAYLAND_DISPLAY: the program is a Wayland client, no window of it on the X server"

    xdotool key Return
    eventually menu_shown || fail "Return in the name prompt does not bring the menu"
    pass "Return in the name prompt: the menu shows, $menu_width pixels wide"

    press_title_button maximise "$maximise_from_right"
    press_title_button minimise "$minimise_from_right"

    click_in_menu 668 460
    expect_program_end 0 "\"Выход\""
    stop_weston
}

# The X display weston's XWayland listens on, once weston has said so.
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$weston_log"; }
xwayland_listens() { [[ -n $(xwayland_display) ]]; }

through_xwayland() {
    start_weston '[core]\nxwayland=true\n'
    local x_display
    eventually xwayland_listens || skip "weston starts no XWayland here"
    x_display=$(xwayland_display)
    start_program DISPLAY="$x_display" WAYLAND_DISPLAY="$socket"
    local prompt hints
    DISPLAY=$x_display wait_for_window "Внимание" prompt
    hints=$(DISPLAY=$x_display xprop -id "$prompt" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
    [[ $hints == '0x3, 0x24, 0xa, 0x0, 0x0' ]] ||
        fail "\"Внимание\" on XWayland: _MOTIF_WM_HINTS is \"$hints\""
    pass "with DISPLAY set too, the program goes through XWayland ($x_display): \"Внимание\" is an X window with its hints"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    stop_weston
}

main() {
    require_tools weston xprop setsid
    start_display "${screen_width}x${screen_height}"
    native_wayland
    through_xwayland
}

main
