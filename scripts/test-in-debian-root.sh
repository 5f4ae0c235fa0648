#!/usr/bin/env bash
# The two README commands on another Debian release, as a new user meets them there: in a fresh
# minimal root of RELEASE (debootstrap --variant=minbase from Debian's own mirror), as root, with
# no LANG and no display,
#   1. scripts/run.sh installs what building and running need, builds, and the program says in one
#      line that no display can be reached (status 1);
#   2. scripts/test.sh --release-only installs the test tools, builds in Release and runs every
#      test (the package test, with the release's own lintian, among them);
#   3. the Debian package built there is installed with apt into a second fresh root, where the
#      program must find every library it links and give the same line;
#   4. where this checkout has a Windows build (scripts/windows.sh), its fiztest.exe is copied into
#      the first root and read there through UI Automation under the release's Wine
#      (tests/uia/screen_reader_under_wine.sh, which needs Wine 10 and MinGW-w64 12: trixie on).
# The package is kept as build-RELEASE/fiztest_<version>_<arch>.deb. The roots are made in a
# temporary folder (under FIZTEST_ROOTS_DIR, /var/tmp by default) and removed at the end; the mounts
# they need live in a mount namespace of their own and end with it. Needs root, or sudo.
#
# Usage: scripts/test-in-debian-root.sh RELEASE      (for example trixie)
set -euo pipefail
cd "$(dirname "$0")/.."
readonly release=${1:?usage: $0 RELEASE}
readonly mirror=${FIZTEST_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$0: making a Debian root needs root: run this as root or install sudo" >&2
    exit 1
  fi
  exec sudo env FIZTEST_ROOTS_DIR="${FIZTEST_ROOTS_DIR:-}" FIZTEST_DEBIAN_MIRROR="$mirror" "$0" "$@"
fi
scripts/install-deps.sh --debian-root

work=$(mktemp -d "${FIZTEST_ROOTS_DIR:-/var/tmp}/fiztest-$release.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
step() { printf '\n== %s: %s (%s)\n' "$release" "$*" "$(date -u +%H:%M:%S)"; }
fail() {
  echo "FAIL $release: $*" >&2
  exit 1
}

# in_root and copy_sources
. scripts/debian_root.sh

# expect_no_display_line ROOT COMMAND...: COMMAND starts the program, which must end with status 1
# after its one line.
expect_no_display_line() {
  local root=$1 status=0
  shift
  in_root "$root" "$@" >"$work/out" 2>&1 || status=$?
  tail -n 20 "$work/out"
  ((status == 1)) || fail "$* ended with status $status, not 1"
  tail -n 1 "$work/out" | grep -q 'needs a graphical desktop, but no display can be reached' ||
    fail "$* did not end with the program's line for no display"
}

step "a fresh minimal root from $mirror"
debootstrap --variant=minbase "$release" "$work/root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 20 "$work/debootstrap.log"; fail "debootstrap failed"; }
in_root "$work/root" sh -c '. /etc/os-release && echo "$PRETTY_NAME"'
cp -a "$work/root" "$work/clean"

mkdir "$work/root/root/fiztest"
copy_sources "$work/root/root/fiztest"

step "scripts/run.sh"
expect_no_display_line "$work/root" sh -c 'cd /root/fiztest && scripts/run.sh'

step "scripts/test.sh --release-only"
in_root "$work/root" sh -c 'cd /root/fiztest && scripts/test.sh --release-only' ||
  fail "scripts/test.sh --release-only failed"

step "the Debian package, installed into a fresh root"
in_root "$work/root" sh -c 'cd /root/fiztest && cmake --build build --target package' >/dev/null
set -- "$work"/root/root/fiztest/build/fiztest_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one package in build/, found: $*"
mkdir -p "build-$release"
cp "$1" "build-$release/"
deb=${1##*/}
cp "$1" "$work/clean/tmp/"
# Only this script runs apt in the fresh root; it still waits for dpkg's lock as every apt call
# of ours does.
in_root "$work/clean" sh -c "apt-get -qq update && DEBIAN_FRONTEND=noninteractive \
  apt-get -qq -o DPkg::Lock::Timeout=1800 install -y --no-install-recommends /tmp/$deb >/dev/null" ||
  fail "apt-get could not install $deb"
expect_no_display_line "$work/clean" fiztest
echo "ok   $release: build-$release/$deb installs into a fresh root and its program starts"

windows_program=build-windows/packaging/windows/fiztest/fiztest.exe
if [ -f "$windows_program" ]; then
  step "what a Windows screen reader gets from $windows_program, under the release's Wine"
  cp "$windows_program" "$work/root/root/fiztest.exe"
  status=0
  in_root "$work/root" sh -c 'cd /root/fiztest && scripts/install-deps.sh --windows >/dev/null &&
    bash tests/uia/screen_reader_under_wine.sh /root/fiztest.exe' || status=$?
  case $status in
  0) ;;
  77) echo "note $release: its Wine or MinGW-w64 cannot read UI Automation (trixie's can)" ;;
  *) fail "tests/uia/screen_reader_under_wine.sh failed" ;;
  esac
else
  echo "note $release: no $windows_program here (scripts/windows.sh builds it): UI Automation not read"
fi
