#!/bin/sh
# Builds the Debian package into a temporary folder and checks it the way dpkg would see it: its
# control fields, that every file lies under /usr, its changelog and manual page, that the unpacked
# program is hardened, finds its libraries and starts, and what lintian says of it.
# Usage: deb_package.sh BUILD-DIR APP-ID VERSION HARDENED FORTIFIED (each 1 or 0, as configured)
set -eu
. "$(dirname "$0")/checks.sh"
build=$1
id=$2
version=$3
hardening=$4
fortify=$5

require_tool dpkg-deb dpkg
require_tool dpkg-shlibdeps dpkg-dev
require_tool readelf binutils
require_tool man man-db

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
    share/metainfo/$id.metainfo.xml \
    share/doc/fiztest/copyright share/doc/fiztest/changelog.gz share/man/man1/fiztest.1.gz; do
    printf '%s\n' "$contents" | grep -qx "\./usr/$path" || fail "the package lacks /usr/$path"
done
outside=$(printf '%s\n' "$contents" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "the package installs outside /usr:
$outside"

root=$work/root
dpkg-deb -x "$deb" "$root"
expect_icons "$root" "$id"
program=$root/usr/bin/fiztest
expect_executable "$program"

# The changelog and the manual page: compressed the reproducible way (the same bytes as gzip -9n
# makes again from their text), the changelog's newest entry is this version, and man renders
# the page without a warning.
for compressed in usr/share/doc/fiztest/changelog.gz usr/share/man/man1/fiztest.1.gz; do
    gzip -dc "$root/$compressed" | gzip -9n -c | cmp -s - "$root/$compressed" ||
        fail "$compressed is not compressed with gzip -9n"
done
gzip -dc "$root/usr/share/doc/fiztest/changelog.gz" >"$work/changelog"
for expected in Source=fiztest "Version=$version"; do
    actual=$(dpkg-parsechangelog -l "$work/changelog" -S "${expected%%=*}")
    [ "$actual" = "${expected#*=}" ] ||
        fail "the changelog's newest entry has ${expected%%=*} '$actual', expected '${expected#*=}'"
done
manual_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$root/usr/share/man/man1/fiztest.1.gz" 2>&1 >/dev/null)
[ -z "$manual_warnings" ] || fail "man warns about fiztest.1:
$manual_warnings"

# Debian's hardening, read from the program's ELF headers as hardening-check reads them: a
# position-independent executable, the stack protector in use, relocations read-only after
# start-up with every symbol bound at once. The checked libc functions of _FORTIFY_SOURCE show in
# a binary only where the compiler knows a buffer's size, which our code never lets it, so every
# compile command is checked for the level instead. The program is stripped of the compiler's
# version note in any build.
headers=$(readelf -W --file-header --program-headers --dynamic --dyn-syms --section-headers \
    "$program")
if printf '%s\n' "$headers" | grep -q ' \.comment '; then
    fail "$program keeps its .comment section"
fi
if [ "$hardening" = 1 ]; then
    expect_elf() {
        printf '%s\n' "$headers" | grep -Eq "$1" || fail "$program is not hardened: $2"
    }
    expect_elf 'Type: +DYN' 'not a position-independent executable'
    expect_elf '\(FLAGS_1\).*PIE' 'not a position-independent executable'
    expect_elf ' __stack_chk_fail' 'no stack protector'
    expect_elf '^ +GNU_RELRO ' 'no read-only relocations (relro)'
    expect_elf '\(FLAGS_1\).* NOW' 'symbols are bound lazily (no bind-now)'
else
    echo "built without hardening (FIZTEST_HARDENING=OFF): its checks not run"
fi
if [ "$fortify" = 1 ]; then
    unfortified=$(grep '"command":' "$build/compile_commands.json" | grep -v -- '-D_FORTIFY_SOURCE=' ||
        true)
    [ -z "$unfortified" ] || fail "compiled without _FORTIFY_SOURCE:
$unfortified"
fi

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

# lintian, when it is installed: any error or warning fails, unless an override shipped in
# packaging/lintian-overrides explains it.
if command -v lintian >/dev/null 2>&1; then
    report=$(lintian --fail-on error,warning -EI -L +pedantic --tag-display-limit 0 "$deb" 2>&1) ||
        fail "lintian finds errors or warnings in $(basename "$deb"):
$report"
    printf '%s\n' "$report"
else
    echo "lintian is not installed (Debian package lintian): not run"
fi
echo "package checked"
