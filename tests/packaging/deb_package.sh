#!/bin/sh
# Builds the Debian package into a temporary folder and checks it the way dpkg would see it: its
# control fields, that every file lies under /usr, and that the unpacked program finds its
# libraries and starts.
# Usage: deb_package.sh BUILD-DIR APP-ID VERSION
set -eu
. "$(dirname "$0")/checks.sh"
build=$1
id=$2
version=$3

require_tool dpkg-deb dpkg
require_tool dpkg-shlibdeps dpkg-dev

work=$(mktemp -d)
program_pid=
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

log=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" 2>&1) ||
    fail "cpack failed:
$log"
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one .deb in $work/out, found: $*"
deb=$1
echo "built $(basename "$deb")"

field() {
    dpkg-deb -f "$deb" "$1"
}
expect_field() {
    actual=$(field "$1")
    [ "$actual" = "$2" ] || fail "$1 is '$actual', expected '$2'"
}
expect_field Package fiztest
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"

depends=$(field Depends)
for needed in libqt6widgets6 fonts-liberation2; do
    printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$needed" ||
        fail "Depends does not list $needed: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in bin/fiztest share/applications/$id.desktop \
    share/icons/hicolor/256x256/apps/$id.png share/metainfo/$id.metainfo.xml; do
    printf '%s\n' "$contents" | grep -qx "\./usr/$path" || fail "the package lacks /usr/$path"
done
outside=$(printf '%s\n' "$contents" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "the package installs outside /usr:
$outside"

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/fiztest
expect_executable "$program"
libraries=$(ldd "$program" 2>&1) || fail "ldd cannot read $program:
$libraries"
missing=$(printf '%s\n' "$libraries" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found for $program:
$missing"

# Started on its own, the program waits at the name prompt; one that is still running after two
# seconds got past loading its libraries, the platform plugin and its pictures.
QT_QPA_PLATFORM=offscreen "$program" >"$work/program.log" 2>&1 &
program_pid=$!
sleep 2
kill -0 "$program_pid" 2>/dev/null || {
    status=0
    wait "$program_pid" || status=$?
    program_pid=
    fail "the unpacked program stopped at once (exit status $status):
$(cat "$work/program.log")"
}
echo "package checked"
