#!/usr/bin/env bash
# Runs the real program under a window manager (openbox or xfwm4) on a screen a little lower than the menu with its frame
# (the client area alone would fit) and checks that the menu is placed for the frame it really
# gets from its first mapping on: its frame lies inside the screen, its client area scrolls, and
# the frame never moves or changes its size once mapped (a window placed for a guessed frame would
# be placed again, visibly, once the manager has framed it).
#
# Usage: framed_on_small_screen.sh PROGRAM MANAGER
# Exit status: 0 every check held, 1 a check failed, 77 Xvfb or the manager cannot run here.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM MANAGER}
readonly manager=${2:?usage: $0 PROGRAM MANAGER}
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

readonly screen_width=1024 screen_height=530
readonly designed_client=712x515

# Of window $1 and its ancestors, the one that is a child of the root: the manager's frame.
top_level_of() {
    local window=$1 tree
    while tree=$(xwininfo -tree -id "$window") &&
        [[ $(awk '/Parent window id:/ { print $4 }' <<<"$tree") != \
            "$(awk '/Root window id:/ { print $4 }' <<<"$tree")" ]]; do
        window=$(awk '/Parent window id:/ { print $4 }' <<<"$tree")
    done
    echo "$window"
}

# Each geometry, "X Y WIDTH HEIGHT", that the root's child $1 took after it was first mapped and
# that differs from the one it was mapped with.
changes_after_mapping() {
    awk -v frame="$1" '
        /^(CreateNotify|ConfigureNotify|MapNotify) event/ {
            kind = $1; getline; gsub(/[(),]/, " ")
            if ($4 != frame) next
            if (kind == "MapNotify") { if (!mapped) mapped = geometry; next }
            geometry = $5 " " $6 " " $8 " " $10
            if (mapped && geometry != mapped) print geometry
        }' "$work/root.xev"
}

main() {
    local menu frame width height x y moves
    require_tools xprop xev
    start_display "${screen_width}x$screen_height"
    start_window_manager "$manager"
    # From before the program starts: how the manager's frames are mapped, moved and sized.
    stdbuf -oL xev -root -event substructure >"$work/root.xev" 2>/dev/null &
    process_groups+=($!)
    start_program QT_QPA_PLATFORM=xcb
    enter_name
    wait_for_window "Физика.Тест." menu
    eventually has_frame "$menu" || fail "$manager puts no frame round the menu"
    # Whatever the program would still change, it changes at once after the mapping.
    sleep 1

    IFS='x+' read -r width height x y <<<"$(frame_geometry "$menu")"
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "the menu's frame ${width}x$height+$x+$y runs off the ${screen_width}x$screen_height screen"
    [[ $(geometry "$menu") != "$designed_client"+* ]] ||
        fail "the menu keeps its designed client area, $(geometry "$menu"), framed too high"
    pass "the menu's frame, ${width}x$height+$x+$y, lies inside the screen; its client area scrolls"

    frame=$(top_level_of "$menu")
    moves=$(changes_after_mapping "$frame")
    [[ -z $moves ]] || fail "the menu's frame changed after it showed: $(tr '\n' ';' <<<"$moves")"
    pass "the menu's frame has stayed where and as large as it first showed"
    leave_program "$menu"
}

main
