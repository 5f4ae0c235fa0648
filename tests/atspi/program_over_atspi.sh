#!/usr/bin/env bash
# Runs the real program as a screen reader meets it: its own X server with a window manager
# (openbox), a private D-Bus session with the accessibility bus, and Qt's AT-SPI bridge switched
# on. screen_reader_view.py then goes through it with the keyboard and reads, over the bus, what a
# screen reader would say at every focus stop and what the check announces.
#
# Usage: program_over_atspi.sh PROGRAM
# Exit status: 0 every check held, 1 a check failed, 77 no X server can be started here.
set -euo pipefail

readonly program=${1:?usage: $0 PROGRAM}
readonly here=$(cd "$(dirname "$0")" && pwd)
readonly skipped=77
# Debian's python3 with its gi bindings, whatever python3 comes first on the caller's PATH.
readonly python=/usr/bin/python3
readonly bus_launcher=/usr/libexec/at-spi-bus-launcher

# Runs the command until it succeeds; false when it has not within 10 s.
eventually() {
    local deadline=$((SECONDS + 10))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

accessibility_bus_running() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# Inside the private session started below.
in_session() {
    local work=$1 xvfb_pid wm_pid bus_pid app_pid status=0
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -s $work/display ]]; then
        echo "SKIP Xvfb could not start here"
        return "$skipped"
    fi
    export DISPLAY=":$(<"$work/display")"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    "$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
    bus_pid=$!
    # A window mapped before the manager runs is never activated in Qt's eyes, and the bridge
    # must find the accessibility bus when the program starts.
    eventually wm_running || { echo "FAIL openbox does not start"; return 1; }
    eventually accessibility_bus_running || { echo "FAIL no accessibility bus"; return 1; }
    # The bridge starts only when a screen reader has asked for it, or with this variable.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    timeout 100 "$python" -u "$here/screen_reader_view.py" || status=$?
    kill "$app_pid" "$bus_pid" "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    if ((status != 0)); then
        echo "     program output:"
        sed 's/^/     | /' "$work/program.log"
    fi
    return "$status"
}

main() {
    local tool work status=0
    command -v Xvfb >/dev/null || { echo "SKIP Xvfb is not installed"; exit "$skipped"; }
    for tool in openbox dbus-run-session dbus-send xprop xdotool "$bus_launcher" "$python"; do
        command -v "$tool" >/dev/null ||
            { echo "FAIL $tool is not installed (scripts/install-deps.sh --tests installs it)"; exit 1; }
    done
    "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        { echo "FAIL no Atspi bindings for python3 (gir1.2-atspi-2.0, python3-gi)"; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/runtime"
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    export LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
    export -f in_session eventually wm_running accessibility_bus_running
    export program here skipped python bus_launcher
    dbus-run-session -- bash -c 'in_session "$1"' _ "$work" || status=$?
    exit "$status"
}

main
