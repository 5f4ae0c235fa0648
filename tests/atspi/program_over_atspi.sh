#!/usr/bin/env bash
# Runs the real program as a screen reader meets it: its own X server with a window manager
# (openbox), a private D-Bus session with the accessibility bus, and Qt's AT-SPI bridge switched
# on. screen_reader_view.py then goes through it with the keyboard and reads, over the bus, what a
# screen reader would say at every focus stop and what the check announces. With --orca, Orca
# itself runs there instead (its speech logged, never spoken) and speech_under_orca.py goes
# through the program and checks what Orca says.
#
# Part B is answered as PRINTER (tests/support/print_right_answers.cpp) writes the right answers.
#
# Usage: program_over_atspi.sh [--orca] PROGRAM PRINTER [WIDTHxHEIGHT]
#   (the screen, 1280x1024 unless given)
# Exit status: 0 every check held, 1 a check failed, 77 no X server (or no Orca 43) here.
set -euo pipefail

orca=
if [[ ${1:-} == --orca ]]; then
    orca=1
    shift
fi
readonly orca
readonly program=${1:?usage: $0 [--orca] PROGRAM PRINTER [WIDTHxHEIGHT]}
readonly printer=${2:?usage: $0 [--orca] PROGRAM PRINTER [WIDTHxHEIGHT]}
readonly screen_size=${3:-1280x1024}
readonly here=$(cd "$(dirname "$0")" && pwd)
readonly skipped=77
# Debian's python3 with its gi bindings, whatever python3 comes first on the caller's PATH.
readonly python=/usr/bin/python3
readonly bus_launcher=/usr/libexec/at-spi-bus-launcher
# shellcheck source=tests/support/wait.sh
source "$here/../support/wait.sh"

# Xvfb has either written its display number to the file $1 or given up.
server_settled() { [[ -s $1 ]] || ! kill -0 "$2" 2>/dev/null; }

x_answers() { xprop -root >/dev/null 2>&1; }

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

accessibility_bus_running() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# Everything started in the session, ended however the session ends: nothing is left holding the
# test's output open.
session_pids=()
end_session() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}

# Starts openbox, in a process group of its own so that whatever it starts ends with it, and waits
# until it manages the screen. On a loaded machine openbox now and then cannot open a display that
# has just answered and ends at once: it is started again, three times at most.
start_openbox() {
    local log=$1 pid deadline
    for _ in 1 2 3; do
        setsid openbox --sm-disable >>"$log" 2>&1 &
        pid=$!
        session_pids+=("$pid")
        deadline=$((SECONDS + wait_seconds))
        while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
            wm_running && return 0
            sleep 0.1
        done
        kill -0 "$pid" 2>/dev/null && return 1
        echo "note openbox ended at once: $(tail -n 1 "$log")"
    done
    return 1
}

# Prints the last lines of the log files named, for a failure's report.
show_logs() {
    local log
    for log in "$@"; do
        [[ -s $log ]] || continue
        echo "     $(basename "$log"):"
        tail -n 20 "$log" | sed 's/^/     | /'
    done
}

# Inside the private session started below.
in_session() {
    local work=$1 xvfb_pid checker_pid status=0
    trap end_session EXIT
    Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    session_pids+=("$xvfb_pid")
    if ! eventually server_settled "$work/display" "$xvfb_pid"; then
        echo "FAIL Xvfb has not started within $wait_seconds s"
        return 1
    fi
    if [[ ! -s $work/display ]]; then
        echo "SKIP Xvfb could not start here"
        return "$skipped"
    fi
    export DISPLAY=":$(<"$work/display")"
    if ! eventually x_answers; then
        echo "FAIL the X server on $DISPLAY does not answer"
        show_logs "$work/xvfb.log"
        return 1
    fi
    # A window mapped before the manager runs is never activated in Qt's eyes.
    if ! start_openbox "$work/openbox.log"; then
        echo "FAIL openbox does not start"
        show_logs "$work/openbox.log"
        return 1
    fi
    # The bridge must find the accessibility bus when the program starts.
    "$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
    session_pids+=($!)
    if ! eventually accessibility_bus_running; then
        echo "FAIL no accessibility bus"
        show_logs "$work/bus.log"
        return 1
    fi
    # The checker listens before the program starts, as a screen reader would (with Orca: once
    # Orca speaks); on a hang its Python stack says where it waited.
    export ATSPI_LISTENING=$work/listening ATSPI_SCREEN=$screen_size
    if [[ -n $orca ]]; then
        mkdir "$work/orca-prefs"
        cp "$here/orca-customizations.py" "$work/orca-prefs/"
        export ORCA_SPEECH_LOG=$work/speech.log
        # Orca will not start while its user runs another Orca anywhere on the machine (it asks
        # pgrep): a learner's or developer's own screen reader, a second checkout's test. This
        # one has a display and buses of its own, so it is shown none.
        mkdir "$work/no-other-orca"
        printf '#!/bin/sh\nexit 1\n' >"$work/no-other-orca/pgrep"
        chmod +x "$work/no-other-orca/pgrep"
        PATH=$work/no-other-orca:$PATH orca --user-prefs "$work/orca-prefs" >"$work/orca.log" 2>&1 &
        session_pids+=($!)
        timeout -s ABRT $((300 * wait_factor)) "$python" -X faulthandler -u "$here/speech_under_orca.py" &
    else
        timeout -s ABRT $((100 * wait_factor)) "$python" -X faulthandler -u "$here/screen_reader_view.py" &
    fi
    checker_pid=$!
    session_pids+=("$checker_pid")
    if ! eventually test -e "$work/listening"; then
        echo "FAIL the checker does not start listening"
        show_logs "$work/orca.log"
        return 1
    fi
    # The bridge starts only when a screen reader has asked for it, or with this variable.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
    session_pids+=($!)
    wait "$checker_pid" || status=$?
    ((status == 0)) || show_logs "$work/program.log" "$work/openbox.log"
    return "$status"
}

main() {
    local tool work status=0
    command -v Xvfb >/dev/null || { echo "SKIP Xvfb is not installed"; exit "$skipped"; }
    if [[ -n $orca ]]; then
        command -v orca >/dev/null || { echo "SKIP Orca is not installed"; exit "$skipped"; }
        # What Orca says is checked as Orca 43 (Debian 12) says it. Orca 48 (Debian 13) says a
        # window that opens only as the focused control's ancestor, by its title, without the
        # greeting, and names roles otherwise ("button" for "push button"), which these checks
        # do not know yet.
        [[ $(orca --version 2>/dev/null) == 43.* ]] ||
            { echo "SKIP Orca $(orca --version 2>/dev/null): the checks know what Orca 43 says"; exit "$skipped"; }
    fi
    for tool in openbox dbus-run-session dbus-send xprop xdotool "$bus_launcher" "$python"; do
        command -v "$tool" >/dev/null ||
            { echo "FAIL $tool is not installed (scripts/install-deps.sh --tests installs it)"; exit 1; }
    done
    "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        { echo "FAIL no Atspi bindings for python3 (gir1.2-atspi-2.0, python3-gi)"; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/runtime"
    export RIGHT_ANSWERS=$work/right_answers.txt
    "$printer" "$RIGHT_ANSWERS" || { echo "FAIL $printer could not write the right answers"; exit 1; }
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    export LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
    export -f in_session end_session start_openbox show_logs eventually server_settled x_answers \
        wm_running accessibility_bus_running
    export orca program screen_size here skipped python bus_launcher wait_seconds wait_factor
    dbus-run-session -- bash -c 'in_session "$1"' _ "$work" || status=$?
    exit "$status"
}

main
