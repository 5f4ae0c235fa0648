#!/bin/sh
# Checks the installed desktop entry: it starts the installed program, shows the installed icon,
# matches the program's windows, and desktop-file-validate accepts it without an error, a warning or
# a hint.
# Usage: desktop_entry.sh DESTDIR APP-ID
set -eu
. "$(dirname "$0")/checks.sh"
stage=$1
id=$2
entry=$stage/usr/share/applications/$id.desktop
expect_file "$entry"

exec_line=$(desktop_key "$entry" Exec)
program=${exec_line%% *}
expect_executable "$stage/usr/bin/$program"

icon=$(desktop_key "$entry" Icon)
[ "$icon" = "$id" ] || fail "Icon=$icon, expected the desktop id $id"
expect_icons "$stage" "$icon"

# The program's application name, and so its window class, is its lower-case executable name.
wm_class=$(desktop_key "$entry" StartupWMClass)
[ "$wm_class" = "$program" ] || fail "StartupWMClass=$wm_class, expected $program"

require_tool desktop-file-validate desktop-file-utils
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry:
$report"
# Its hints count too: the one it can give here is that the program would appear in two menus.
[ -z "$report" ] || fail "desktop-file-validate complains about $entry:
$report"
echo "desktop entry accepted"
