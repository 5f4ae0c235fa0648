#!/usr/bin/env bash
# What a Windows screen reader gets from the real fiztest.exe, read through UI Automation: builds
# uia_client.exe (uia_client.cpp) with MinGW-w64, and runs it under Wine in a prefix of its own,
# on its own Xvfb under openbox. The client starts the program and goes through it with the
# keyboard, checking at every focus stop what tests/support/screen_reader_view.tsv says a screen
# reader is told there, the notices said unasked and the elements no reader should stop on.
#
# Usage: screen_reader_under_wine.sh FIZTEST.EXE
# Exit status: 0 every check held, 1 a check failed, 77 this machine cannot run it: it needs
# Wine 10 or newer (Wine 8 registers no UI Automation client) and MinGW-w64 12 or newer (older
# ones declare no UI Automation client interfaces and bring no libuiautomationcore.a), that is
# Debian 13; scripts/test-in-debian-root.sh runs it in a Debian 13 root.
#
# What Wine 10 implements of UI Automation decides what is checked; nothing here is claimed for
# real Windows, where it has not been run:
# - checked: control types, names and full descriptions read with GetCurrentPropertyValueEx,
#   elements from window handles, FindAll, focus-changed events (raised by Qt's bridge) and
#   live-region changes with their live setting (raised by the program itself);
# - not implemented by Wine 10, so not checked: every control pattern (Value, Toggle,
#   SelectionItem: a box's typed text, a check box's state), cached properties, HelpText,
#   GetCurrentPropertyValue, GetFocusedElement (it returns the desktop), runtime identifiers, and
#   notification events: UiaRaiseNotificationEvent, which the program raises beside each
#   live-region change, does nothing there, and no client can listen for it.
set -euo pipefail

readonly program=${1:?usage: $0 FIZTEST.EXE}
readonly here=$(cd "$(dirname "$0")" && pwd)
readonly table=$here/../support/screen_reader_view.tsv
readonly compiler=x86_64-w64-mingw32-g++-posix
readonly client_headers=/usr/x86_64-w64-mingw32/include/uiautomationclient.h
failure_screenshot=uia_failure.png
# shellcheck source=tests/x11/x11_session.sh
source "$here/../x11/x11_session.sh"

export WINEPREFIX=$work/wineprefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
wine_cleanup() {
    [[ ! -d $WINEPREFIX ]] || wineserver -k 2>/dev/null || true
    cleanup
}
trap wine_cleanup EXIT

[[ -f $program ]] || fail "$program does not exist"
command -v wine >/dev/null || skip "Wine is not installed"
command -v "$compiler" >/dev/null || skip "$compiler is not installed"
grep -q IUIAutomationFocusChangedEventHandler "$client_headers" 2>/dev/null ||
    skip "this MinGW-w64 declares no UI Automation client (version 12 or newer does)"

"$compiler" -std=c++17 -O2 -Wall -Wextra -Wconversion -Werror -municode -static \
    -o "$work/uia_client.exe" "$here/uia_client.cpp" "$here/screen_reader_table.cpp" \
    -luiautomationcore -lole32 -loleaut32 -luuid || fail "uia_client.exe does not build"
pass "uia_client.exe built with $("$compiler" -dumpversion)"

start_display 1280x1024
start_window_manager openbox
wineboot --init >"$work/wineboot.log" 2>&1 || skip "Wine cannot make a prefix here"
wineserver --wait
pass "Wine $(wine --version) made a prefix of its own"

result=$work/result.txt
status=0
wine "$work/uia_client.exe" "$(winepath -w "$table")" "$(winepath -w "$result")" \
    "$(winepath -w "$program")" "$wait_seconds" >"$work/program.log" 2>&1 || status=$?
[[ -s $result ]] && cat "$result"
case $status in
0) grep -q '^ok   «Выход» ends the program$' "$result" || fail "the client ended before its last check" ;;
77) skip "no UI Automation client under $(wine --version)" ;;
*) fail "uia_client.exe ended with status $status" ;;
esac
