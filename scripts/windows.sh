#!/usr/bin/env bash
# Builds fiztest for 64-bit Windows on Debian 12 or 13, in build-windows/:
#   build-windows/app/fiztest.exe                   one self-contained program (Qt linked in)
#   build-windows/fiztest-<version>-setup.exe       its installer
#   build-windows/fiztest-<version>-windows-x64.zip the same program to unpack and run
#   build-windows/fiztest-<version>-x64.msi         its MSI, for deployment tools (msitools' wixl)
#
#   scripts/windows.sh          installs the cross tools, gets Qt for Windows, builds the four
#   scripts/windows.sh --test   and then runs the Windows build's tests under Wine (tests/wine/)
#
# Qt for Windows is built once from Debian's qt6-base source, of the host's Qt version, and kept in
# a cache folder outside the tree, one folder per key (the Qt version and the configure options):
#   FIZTEST_QT_WINDOWS_CACHE  the cache folder (${XDG_CACHE_HOME:-~/.cache}/fiztest/qt-windows)
#   FIZTEST_QT_WINDOWS_READY  a ready build to take instead of building, where its key matches: a
#                             folder holding qt-<version>-mingw-w64-static.tar.xz, its .sha256 and
#                             a README.md giving the configure line it was made with
#                             (../shared/qt-mingw beside the checkout where it is not set)
#   FIZTEST_JOBS              parallel jobs for the builds (all cores where it is not set)
set -euo pipefail
cd "$(dirname "$0")/.."
readonly source_dir=$PWD

run_tests=false
case ${1:-} in
--test) run_tests=true ;;
'') ;;
*)
  echo "usage: $0 [--test]" >&2
  exit 2
  ;;
esac

jobs=${FIZTEST_JOBS:-$(nproc)}
cache=${FIZTEST_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fiztest/qt-windows}
ready=${FIZTEST_QT_WINDOWS_READY:-$source_dir/../shared/qt-mingw}

# Qt's configure options for Windows, in order; <prefix> stands for the folder Qt is installed to.
# The toolchain file is written into that folder before Qt is configured.
qt_options=(
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr
  -release -static -static-runtime -nomake examples -nomake tests -no-opengl
  -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport
  -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  -- -DQT_FORCE_FIND_TOOLS=ON -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_TOOLCHAIN_FILE=\<prefix\>/mingw.cmake
)

log() { echo "windows.sh: $*" >&2; }

# The host's Qt version (Debian's qt6-base-dev-tools): the Windows Qt must be the same, since it
# is built and used with the host's moc, rcc and uic.
host_qt_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/^[0-9]*://; s/[+-].*//'
}

# "qt-<version> <options>": what a Qt folder is made from, and the name of its folder.
key_text() { echo "qt-$1 ${*:2}"; }
key_name() { echo "qt-$1-$(key_text "$@" | sha256sum | cut -c1-16)"; }

# The configure line in the README of a ready build, as the options after "configure" but the
# prefix (where it was installed, no part of the key).
ready_options() {
  awk '/^ *[^ ]*configure / { on = 1 }
       on { line = line " " $0; if ($0 !~ /\\$/) exit }
       END { print line }' "$1" | tr -d '\\' | xargs -n1 | tail -n +2 |
    awk '$0 == "-prefix" { skip = 1; next } skip { skip = 0; next } { print }' | xargs
}

# Unpacks the ready build into $1 if it is there, intact and of the key asked for.
take_ready_build() {
  local target=$1 version=$2 archive
  archive=$ready/qt-$version-mingw-w64-static.tar.xz
  [[ -f $archive && -f $ready/README.md ]] || return 1
  if [[ $(ready_options "$ready/README.md") != "${qt_options[*]}" ]]; then
    log "the ready Qt in $ready was configured otherwise: building Qt instead"
    return 1
  fi
  (cd "$ready" && sha256sum --quiet -c "$(basename "$archive").sha256") ||
    { log "the ready Qt in $ready does not match its checksum: building Qt instead"; return 1; }
  log "unpacking the ready Qt $version from $ready"
  local unpack=$target.unpacking
  rm -rf "$unpack" && mkdir -p "$unpack"
  tar -xJf "$archive" -C "$unpack"
  mv "$unpack"/* "$target" && rmdir "$unpack"
}

# Sources of Debian's own packages, as apt-get source wants them: the system's Debian entries
# (those of this release's suites), for source packages.
write_source_list() {
  local list=$1 codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  : >"$list"
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    awk -v c="$codename" '$1 == "deb" { for (i = 2; i <= NF; ++i) if ($i !~ /^\[/) break
           if ($(i + 1) == c || index($(i + 1), c "-") == 1) { $1 = "deb-src"; print } }' \
      "$file" >>"$list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    # One stanza per paragraph; only those naming this release's suites.
    awk -v c="$codename" -v RS= -v ORS='\n\n' '
      { keep = 0; n = split($0, lines, "\n")
        for (i = 1; i <= n; ++i) if (lines[i] ~ "^Suites:.*[ ]" c "([ -]|$)") keep = 1
        if (keep) { sub(/Types:[^\n]*/, "Types: deb-src"); print } }' "$file" \
      >>"${list%.list}.sources"
  done
}

# Builds Qt from Debian's qt6-base source of the host's version into $1.
build_qt() {
  local target=$1 version=$2
  # Not local: the trap reads it when the subshell of qt=$(qt_for_windows) ends.
  work=$(mktemp -d "${cache}/build.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  log "building Qt $version for Windows from Debian's qt6-base source in $work (tens of minutes)"
  mkdir -p "$work/apt/lists/partial" "$work/apt/parts"
  write_source_list "$work/apt/parts/debian-source.list"
  local apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "Debug::NoLocking=1")
  apt-get -qq "${apt_options[@]}" update
  local debian_version
  debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
  (cd "$work" && apt-get -qq "${apt_options[@]}" source --download-only "qt6-base=$debian_version")
  tar -xJf "$work"/qt6-base_*.orig.tar.xz -C "$work"
  local qt_source
  qt_source=$(find "$work" -maxdepth 1 -type d -name 'qtbase-*' | head -n 1)

  mkdir -p "$target"
  cat >"$target/mingw.cmake" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
  local options=("${qt_options[@]//<prefix>/$target}")
  mkdir "$work/build"
  (cd "$work/build" && "$qt_source/configure" -prefix "$target" "${options[@]}")
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build"
}

# Prints the folder of a Qt for Windows of the host's version and our options, made if need be.
qt_for_windows() {
  local version name target
  version=$(host_qt_version)
  name=$(key_name "$version" "${qt_options[@]}")
  target=$cache/$name
  if [[ -f $target/fiztest-qt-key ]] &&
    [[ $(<"$target/fiztest-qt-key") == "$(key_text "$version" "${qt_options[@]}")" ]]; then
    echo "$target"
    return
  fi
  mkdir -p "$cache"
  rm -rf "$target"
  # What they print goes to the terminal, not into the folder's name.
  take_ready_build "$target" "$version" >&2 || build_qt "$target" "$version" >&2
  key_text "$version" "${qt_options[@]}" >"$target/fiztest-qt-key"
  echo "$target"
}

scripts/install-deps.sh --windows
qt=$(qt_for_windows)
log "Qt for Windows: $qt"
"$qt/bin/qt-cmake" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIZTEST_WERROR=ON \
  -DBUILD_TESTING="$($run_tests && echo ON || echo OFF)"
cmake --build build-windows --parallel "$jobs"
log "made" build-windows/packaging/windows/fiztest/fiztest.exe build-windows/fiztest-*-setup.exe \
  build-windows/fiztest-*-windows-x64.zip build-windows/fiztest-*-x64.msi
if $run_tests; then
  ctest --test-dir build-windows --output-on-failure --parallel "$jobs"
fi
