#!/usr/bin/env bash
# Builds fiztest for 64-bit Windows on Debian 12 or 13, in build-windows/:
#   build-windows/app/fiztest.exe                   one self-contained program (Qt linked in)
#   build-windows/fiztest-<version>-setup.exe       its installer
#   build-windows/fiztest-<version>-windows-x64.zip the same program to unpack and run
#   build-windows/fiztest-<version>-x64.msi         its MSI, for deployment tools (msitools' wixl)
#
#   scripts/windows.sh          installs the cross tools, gets Qt for Windows, builds the four
#   scripts/windows.sh --test   and then runs the Windows build's tests under Wine (tests/wine/)
#   scripts/windows.sh --qt     only gets Qt for Windows into the cache and prints its folder
#   scripts/windows.sh --ready-build-wanted   prints what a ready build must be to be taken: the
#                               archive's name, then the configure options its README must give
#
# Qt for Windows is built once from Debian's qt6-base source, of the host's Qt version, and kept in
# a cache folder outside the tree, one folder per key (the Qt version and the configure options):
#   FIZTEST_QT_WINDOWS_CACHE  the cache folder (${XDG_CACHE_HOME:-~/.cache}/fiztest/qt-windows)
#   FIZTEST_QT_WINDOWS_READY  a ready build to take instead of building, where its key matches: a
#                             folder holding qt-<version>-mingw-w64-static.tar.xz, its .sha256 and
#                             a README.md giving the configure line it was made with
#                             (../shared/qt-mingw beside the checkout where it is not set)
#   FIZTEST_QT_EXTRA_OPTIONS  more options for Qt's configure, before its "--" (part of the key)
#   FIZTEST_JOBS              parallel jobs for the builds (all cores where it is not set)
# Runs at once share the cache one at a time (flock on the cache folder); a folder counts as a
# cached Qt only once its key is there, written last, after Qt has installed.
set -euo pipefail
cd "$(dirname "$0")/.."
readonly source_dir=$PWD

run_tests=false
qt_only=false
ready_wanted=false
case ${1:-} in
--test) run_tests=true ;;
--qt) qt_only=true ;;
--ready-build-wanted) ready_wanted=true ;;
'') ;;
*)
  echo "usage: $0 [--test | --qt | --ready-build-wanted]" >&2
  exit 2
  ;;
esac

jobs=${FIZTEST_JOBS:-$(nproc)}
cache=${FIZTEST_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fiztest/qt-windows}
ready=${FIZTEST_QT_WINDOWS_READY:-$source_dir/../shared/qt-mingw}

# Qt's configure options for Windows, in order; <prefix> stands for the folder Qt is installed to.
# The toolchain file is written into that folder before Qt is configured.
# shellcheck disable=SC2206  # FIZTEST_QT_EXTRA_OPTIONS: options, split at blanks
qt_options=(
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr
  -release -static -static-runtime -nomake examples -nomake tests -no-opengl
  -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport
  -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  ${FIZTEST_QT_EXTRA_OPTIONS:-}
  -- -DQT_FORCE_FIND_TOOLS=ON -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_TOOLCHAIN_FILE=\<prefix\>/mingw.cmake
)

log() { echo "windows.sh: $*" >&2; }

# What is removed when the script ends however it ends: a Qt build's work folder, a Qt folder
# that did not finish.
leftovers=()
remove_leftovers() { [[ ${#leftovers[@]} -eq 0 ]] || rm -rf "${leftovers[@]}"; }
# Keeps $1 after all: it is no leftover.
keep() {
  local kept=() path
  for path in "${leftovers[@]}"; do [[ $path == "$1" ]] || kept+=("$path"); done
  leftovers=("${kept[@]}")
}
trap remove_leftovers EXIT

# host_qt_version and ready_options
. scripts/qt_build_keys.sh

# "qt-<version> <options>": what a Qt folder is made from, and the name of its folder.
key_text() { echo "qt-$1 ${*:2}"; }
key_name() { echo "qt-$1-$(key_text "$@" | sha256sum | cut -c1-16)"; }

ready_archive() { echo "$ready/qt-$1-mingw-w64-static.tar.xz"; }

# Whether the ready build is there, intact and of the key asked for, for Qt version $1.
ready_build_fits() {
  local archive
  archive=$(ready_archive "$1")
  [[ -f $archive && -f $ready/README.md ]] || return 1
  if [[ $(ready_options "$ready/README.md") != "${qt_options[*]}" ]]; then
    log "the ready Qt in $ready was configured otherwise: building Qt instead"
    return 1
  fi
  (cd "$ready" && sha256sum --quiet -c "$(basename "$archive").sha256") ||
    { log "the ready Qt in $ready does not match its checksum: building Qt instead"; return 1; }
}

# Unpacks the ready build of Qt version $2 into $1.
unpack_ready_build() {
  local target=$1 version=$2 unpack=$1.unpacking
  log "unpacking the ready Qt $version from $ready"
  rm -rf "$unpack" && mkdir -p "$unpack"
  leftovers+=("$unpack")
  tar -xJf "$(ready_archive "$version")" -C "$unpack"
  mv "$unpack"/* "$target"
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

# Downloads Debian's qt6-base source of version $2 into $1/download, with lists of its own (apt's
# own lists and locks are not touched, so nothing waits for them).
download_qt_source() {
  local work=$1 debian_version=$2
  mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/download"
  write_source_list "$work/apt/parts/debian-source.list"
  local apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "Debug::NoLocking=1")
  apt-get -qq "${apt_options[@]}" update
  (cd "$work/download" && apt-get -qq "${apt_options[@]}" source --download-only "qt6-base=$debian_version")
}

# Builds Qt from Debian's qt6-base source of the host's version into $1.
build_qt() {
  local target=$1 version=$2 work
  work=$(mktemp -d "${cache}/build.XXXXXX")
  leftovers+=("$work")
  log "building Qt $version for Windows from Debian's qt6-base source in $work (tens of minutes)"
  local debian_version sources
  debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
  # Kept in the cache: a build that failed is made again without downloading the source again.
  sources=$cache/sources/qt6-base-${debian_version#*:}
  if ! compgen -G "$sources/qt6-base_*.orig.tar.xz" >/dev/null; then
    download_qt_source "$work" "$debian_version"
    mkdir -p "$sources"
    mv "$work/download"/qt6-base_* "$sources/"
  fi
  tar -xJf "$sources"/qt6-base_*.orig.tar.xz -C "$work"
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
  # The log stays in the cache, for a build that failed.
  with_progress "$cache/qt-build.log" cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build" >/dev/null
}

# Runs the command after $1 with its output in the file $1, printing the build's last step count
# every minute of the clock (a count of one-second sleeps would fall behind it on a busy machine);
# on a failure the end of that output, and the command's status.
with_progress() {
  local output=$1 pid status=0 started=$SECONDS minutes=0
  shift
  "$@" >"$output" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if ((SECONDS - started >= (minutes + 1) * 60)); then
      ((++minutes))
      log "building Qt: step $(grep -o '^\[[0-9]*/[0-9]*\]' "$output" | tail -n 1 | tr -d '[]' |
        sed 's|/| of |') ($minutes min)"
    fi
  done
  wait "$pid" || status=$?
  if ((status != 0)); then
    tail -n 40 "$output" >&2
    log "the Qt build failed (status $status); its whole output was $output"
  fi
  return "$status"
}

# Waits until no other run of this script uses the cache folder, and keeps it until Qt is there.
lock_cache() {
  mkdir -p "$cache"
  exec {cache_lock}>"$cache/.lock"
  if ! flock -n "$cache_lock"; then
    log "another scripts/windows.sh is getting Qt into $cache: waiting for it"
    flock "$cache_lock"
  fi
}

# Sets qt to the folder of a Qt for Windows of the host's version and our options, made if need
# be. Not run in a command substitution: there a failed step would not stop the script.
qt_for_windows() {
  local version name target key
  version=$(host_qt_version)
  name=$(key_name "$version" "${qt_options[@]}")
  key=$(key_text "$version" "${qt_options[@]}")
  target=$cache/$name
  qt=$target
  lock_cache
  if qt_folder_made "$target" "$key"; then
    return
  fi
  rm -rf "$target"
  leftovers+=("$target")
  if ready_build_fits "$version"; then
    unpack_ready_build "$target" "$version"
  else
    build_qt "$target" "$version"
  fi
  mark_qt_folder_made "$target" "$key"
  keep "$target"
}

if $ready_wanted; then
  basename "$(ready_archive "$(host_qt_version)")"
  echo "${qt_options[*]}"
  exit 0
fi
scripts/install-deps.sh --windows
qt_for_windows
exec {cache_lock}>&-
if $qt_only; then
  echo "$qt"
  exit 0
fi
log "Qt for Windows: $qt"
"$qt/bin/qt-cmake" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIZTEST_WERROR=ON \
  -DBUILD_TESTING="$($run_tests && echo ON || echo OFF)"
cmake --build build-windows --parallel "$jobs"
log "made" build-windows/packaging/windows/fiztest/fiztest.exe build-windows/fiztest-*-setup.exe \
  build-windows/fiztest-*-windows-x64.zip build-windows/fiztest-*-x64.msi
if $run_tests; then
  ctest --test-dir build-windows --output-on-failure --parallel "$jobs"
fi
