#!/usr/bin/env bash
# Starts the program where no display can be reached and expects one line, in Russian and
# English, saying that it needs a graphical desktop, and exit status 1: never Qt's abort.
#
# Usage: no_display.sh PROGRAM
set -uo pipefail

readonly program=${1:?usage: $0 PROGRAM}
# shellcheck source=tests/support/wait.sh
source "$(dirname "$0")/../support/wait.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failed=0

# One case: its name, then the variables it sets in an environment without any display, platform
# or locale.
check() {
    local name=$1 status lines
    shift
    timeout "$wait_seconds" env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u LANG \
        -u LC_ALL XDG_RUNTIME_DIR="$work/runtime" "$@" "$program" >"$work/out" 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    if ((status == 1)) && ((lines == 1)) && [[ ! -s $work/out ]] &&
        grep -q 'графический рабочий стол' "$work/err" && grep -q 'graphical desktop' "$work/err"; then
        echo "ok   $name: status 1, $(<"$work/err")"
    else
        echo "FAIL $name: status $status, $lines lines on stderr:"
        sed 's/^/     | /' "$work/err" "$work/out"
        failed=1
    fi
}

check "no DISPLAY, no Wayland" LANG=C.UTF-8
check "DISPLAY names no server" LANG=C.UTF-8 DISPLAY=:65001
check "WAYLAND_DISPLAY names no socket" LANG=C.UTF-8 WAYLAND_DISPLAY=wayland-65001
# Machines without a locale set exist (CI among them): the line is bytes, whatever the locale.
check "no LANG" DISPLAY=:65001
exit "$failed"
