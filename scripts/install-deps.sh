#!/usr/bin/env bash
# Installs, on Debian 12 or 13, the packages of the chosen sets that are not installed yet. Safe to
# run again: it asks apt only for what is missing and prints nothing when nothing is. Names are the
# release's own: version-less where Debian moves a version (clang), so each release gets its default.
#
#   scripts/install-deps.sh            building and running the program (scripts/run.sh)
#   scripts/install-deps.sh --tests    that, and the test tools (scripts/test.sh)
#   scripts/install-deps.sh --bench    that, and the benchmark tools (scripts/bench.sh)
#   scripts/install-deps.sh --debian-root   that, and what makes a Debian root of another release
#                                           (scripts/test-in-debian-root.sh)
#   scripts/install-deps.sh --windows  that, and the cross tools for the Windows program and its
#                                      tests under Wine (scripts/windows.sh)
#   scripts/install-deps.sh --web      that, and the tools for the browser's program (Debian 13:
#                                      scripts/web.sh); --web-tests also its browser and test driver
#
# As root it installs directly, otherwise through sudo; where neither is possible it stops and
# names the packages to install.
set -euo pipefail

# Building the program and running it on an X11 or Wayland desktop.
build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libxcb1-dev
  fonts-liberation2
)

# Only the tests need these; add a test's tools here, next to the tests that use them.
test_packages=(
  # rules/ (GoogleTest; a locale with a decimal comma)
  googletest libgtest-dev locales-all
  # forms/ and windows/ change the offscreen platform's screens through Qt's platform
  # interface, whose header is among Qt's private ones
  qt6-base-private-dev
  # x11/: the real binary on its own Xvfb, driven by xdotool, its screen read with xwd and netpbm,
  # the texts of its boxes read back from the clipboard with xclip; x11/screen_resized: a nested
  # Xephyr whose screen xrandr resizes
  xvfb xdotool x11-utils x11-apps netpbm xauth xclip xserver-xephyr x11-xserver-utils
  # atspi/: the real binary over the accessibility bus, under a window manager, and the Orca
  # screen reader going through it
  at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon openbox orca
  # x11/ under window managers: openbox and dbus-daemon (above), and xfwm4, which reads its
  # settings over a session bus
  xfwm4
  # x11/program_under_window_managers.sh: maximise and full screen asked for through the window
  # manager, and KDE's window manager with its own frames
  wmctrl kwin-x11 kwin-style-breeze
  # wayland/: the program as a native Wayland client (Qt's Wayland plugin) under weston, which
  # runs nested on the Xvfb above, and through weston's XWayland
  qt6-wayland weston xwayland
  # The sanitizer build and the fuzz target, with the release's default clang and its runtime.
  # LeakSanitizer reports glibc's thread-local blocks as lost unless the loader's symbols
  # (libc6-dbg) let its built-in suppression recognise them
  clang libclang-rt-dev llvm libc6-dbg
  # packaging/ and the package target: CPack needs dpkg-shlibdeps and file; the package test
  # reads the manual page with man and the package with lintian
  desktop-file-utils appstream dpkg-dev file man-db lintian
)

# Test tools that newer releases dropped: installed where the release has them, and the tests that
# use them say so where it has not.
optional_test_packages=(
  # packaging/metainfo: a second validator beside appstreamcli (not in Debian after 13)
  appstream-util
)

# Only scripts/bench.sh needs these.
bench_packages=(
  libbenchmark-dev libxcb1-dev libxcb-xtest0-dev xvfb
)

# Only scripts/test-in-debian-root.sh needs these.
debian_root_packages=(
  debootstrap
)

# Only scripts/windows.sh needs these.
windows_packages=(
  # The cross compilers and resource compiler, the installer's compiler, the icon's writer, the
  # MSI's compiler (wixl) and msitools' msibuild and msiinfo, which finish it and read it back
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 nsis python3 wixl msitools
  # Qt for Windows built from Debian's qt6-base source, where no ready build matches
  perl xz-utils
  # tests/wine/: Wine, the rule tests' GoogleTest sources, and the program on Xvfb under openbox,
  # driven by xdotool (setxkbmap for a Russian keymap), read back with xwininfo, xprop and xclip
  wine wine64 googletest xvfb xdotool x11-utils x11-apps netpbm xauth xclip openbox x11-xkb-utils
)

# Only scripts/web.sh needs these (Debian 13: Debian 12's emscripten is too old for Qt 6).
web_packages=(
  # the compiler, Qt's host tools (in the build set), the page's font and its compressed twins
  emscripten fonts-liberation gzip brotli python3
  # Qt for WebAssembly, from Debian's qt6-base source where no ready build matches
  xz-utils ca-certificates debian-archive-keyring
)

# Only scripts/web.sh --test needs these: tests/web/ drives Debian's Chromium through npm's
# puppeteer-core.
web_test_packages=(
  chromium nodejs npm
)

usage() {
  echo "usage: $0 [--tests] [--bench] [--debian-root] [--windows] [--web] [--web-tests]" >&2
  exit 2
}

packages=("${build_packages[@]}")
for set in "$@"; do
  case $set in
  --tests) packages+=("${test_packages[@]}" "${optional_test_packages[@]}") ;;
  --bench) packages+=("${bench_packages[@]}") ;;
  --debian-root) packages+=("${debian_root_packages[@]}") ;;
  --windows) packages+=("${windows_packages[@]}") ;;
  --web) packages+=("${web_packages[@]}") ;;
  --web-tests) packages+=("${web_test_packages[@]}") ;;
  *) usage ;;
  esac
done

# The packages not installed, each once; dpkg-query names only those it knows of.
mapfile -t missing < <(
  {
    printf 'wanted %s\n' "${packages[@]}"
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true
  } | awk '$1 == "wanted" { if (!seen[$2]++) order[n++] = $2; next }
           $1 == "ii" { installed[$2] = 1 }
           END { for (i = 0; i < n; ++i) if (!installed[order[i]]) print order[i] }'
)
[ ${#missing[@]} -eq 0 ] && exit 0

# cannot_install WHY: names the missing packages and how to install them, then stops.
cannot_install() {
  {
    echo "$0: $1, so these missing packages cannot be installed:"
    echo "  ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
      echo "Install them as root, then run this again:"
      echo "  apt-get install --no-install-recommends ${missing[*]}"
    fi
  } >&2
  exit 1
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || cannot_install "this is not root and sudo is not installed"
  as_root=(sudo)
fi

# sudo clears the environment, so apt's settings go through env.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq)

# Another apt or dpkg at work (unattended upgrades for minutes after a desktop boots, a software
# centre, a second checkout's set-up) holds apt's locks; every call here waits for them, up to
# half an hour, saying which it waits for. apt 2.6 waits by itself only for dpkg's lock
# (DPkg::Lock::Timeout); the lists lock of `apt-get update` and the archives lock of a download
# it finds taken at once, and the call is made again.
readonly lock_wait_seconds=1800
apt_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
  /var/cache/apt/archives/lock)

# "process PID (NAME)" of whoever holds the lock file $1 now, nothing when it is free.
lock_holder() {
  local inode pid
  inode=$(stat -c %i "$1" 2>/dev/null) || return 0
  pid=$(awk -v inode=":$inode" '$2 != "->" && $(NF - 2) ~ inode "$" { print $(NF - 3); exit }' /proc/locks)
  [ -z "$pid" ] || echo "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null))"
}

# Says which of apt's locks are taken, if any, each once: the wait that follows is for them.
told=""
tell_taken_locks() {
  local lock holder
  for lock in "${apt_locks[@]}"; do
    holder=$(lock_holder "$lock")
    [ -n "$holder" ] || continue
    case $told in *"[$lock $holder]"*) continue ;; esac
    echo "$0: waiting for $lock, which $holder holds (up to $lock_wait_seconds s)" >&2
    told="$told[$lock $holder]"
  done
}

# apt-get with the arguments given, waiting for apt's locks; its messages go to standard error.
run_apt() {
  local deadline=$((SECONDS + lock_wait_seconds)) errors status
  errors=$(mktemp)
  while :; do
    tell_taken_locks
    status=0
    "${apt[@]}" -o DPkg::Lock::Timeout="$lock_wait_seconds" "$@" 2>"$errors" || status=$?
    if [ "$status" -ne 0 ] && grep -q '^E: Could not get lock' "$errors" && [ "$SECONDS" -lt "$deadline" ]; then
      sleep 5
      continue
    fi
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
  done
}

if ! run_apt update; then
  if [ ${#as_root[@]} -ne 0 ]; then
    cannot_install "apt-get update through sudo failed (is this user allowed to use sudo?)"
  fi
  cannot_install "apt-get update failed (its message is above)"
fi

# A name this release's archive does not have is not worth asking apt for: say which it is.
is_optional() {
  local optional
  for optional in "${optional_test_packages[@]}"; do [ "$1" = "$optional" ] && return 0; done
  return 1
}
available=() absent=()
for package in "${missing[@]}"; do
  candidate=$(apt-cache policy "$package" 2>/dev/null | sed -n 's/^  Candidate: //p')
  if [ -n "$candidate" ] && [ "$candidate" != "(none)" ]; then
    available+=("$package")
  elif is_optional "$package"; then
    echo "$0: note: this release has no package $package; the tests that use it say so and" \
      "check without it." >&2
  else
    absent+=("$package")
  fi
done
if [ ${#absent[@]} -ne 0 ]; then
  . /etc/os-release 2>/dev/null || true
  {
    echo "$0: the archive of ${PRETTY_NAME:-this system} has no package named: ${absent[*]}"
    echo "This script knows the names on Debian 12 and 13; on another release, find what took"
    echo "their place (apt-cache search) and add it to the list in $0."
  } >&2
  exit 1
fi
[ ${#available[@]} -eq 0 ] && exit 0
missing=("${available[@]}")

echo "Installing: ${missing[*]}"
if ! run_apt install -y --no-install-recommends "${missing[@]}" >/dev/null; then
  cannot_install "apt-get install failed (its message is above)"
fi
