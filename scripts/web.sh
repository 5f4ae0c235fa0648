#!/usr/bin/env bash
# Builds fiztest for the browser (WebAssembly), in build-web/:
#   build-web/fiztest-web/                  the page: index.html and what it loads, for any web
#                                           server (the big files with .gz and .br twins)
#   build-web/fiztest-<version>-web.zip     the same folder, to unpack onto a server
#
#   scripts/web.sh           installs the tools, gets Qt for WebAssembly, builds the two
#   scripts/web.sh --test    and then takes the whole test in headless Chromium (tests/web/)
#   scripts/web.sh --serve   serves build-web/fiztest-web on http://127.0.0.1:8080/ (after a build)
#   scripts/web.sh --bench [RUNS]   builds the two and a blank Qt page beside them (bench-web/),
#                            and measures in headless Chromium how soon each shows its first
#                            window, RUNS loads each (10); prints rows of scripts/bench.sh's table
#
# The tools are Debian 13's (emscripten 3.1.69, Qt's host tools 6.8.2). On another release the
# build runs as root inside a Debian 13 root of its own, made once with debootstrap and kept in
# FIZTEST_WEB_ROOT (/var/tmp/fiztest-web-trixie where it is not set), with this host's Qt cache
# folder and ready build shown inside it; build-web/ comes back out.
# Qt for WebAssembly is built once from Debian's qt6-base source and kept in a cache folder, one
# folder per key (the Qt and emscripten versions and the configure options):
#   FIZTEST_QT_WEB_CACHE  the cache folder (${XDG_CACHE_HOME:-~/.cache}/fiztest/qt-web)
#   FIZTEST_QT_WEB_READY  a ready build to take instead, where its key matches: a folder holding
#                         qt-<version>-wasm-static.tar.xz, its .sha256 and a README.md giving the
#                         configure line and the emscripten package it was made with
#                         (../shared/qt-wasm beside the checkout where it is not set)
#   FIZTEST_JOBS          parallel jobs for the builds (all cores where it is not set)
#   FIZTEST_WEB_PORT      the port of --serve (8080)
set -euo pipefail
cd "$(dirname "$0")/.."
readonly source_dir=$PWD

mode=build
runs=10
usage() {
  echo "usage: $0 [--test | --serve | --bench [RUNS]]" >&2
  exit 2
}
case ${1:-} in
--test) mode=test ;;
--serve) mode=serve ;;
--bench)
  mode=bench
  runs=${2:-$runs}
  [[ $runs =~ ^[1-9][0-9]*$ ]] || usage
  ;;
'') ;;
*) usage ;;
esac

log() { echo "web.sh: $*" >&2; }

if [[ $mode == serve ]]; then
  [[ -f build-web/fiztest-web/index.html ]] || { log "build it first: $0"; exit 1; }
  exec python3 packaging/web/serve.py build-web/fiztest-web "${FIZTEST_WEB_PORT:-8080}"
fi

# A benchmark keeps standard output for its table's rows alone: the rest goes to standard error.
exec 3>&1
[[ $mode != bench ]] || exec 1>&2

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [[ $release != trixie ]]; then
  # shellcheck source=scripts/debian_root.sh
  . scripts/debian_root.sh
  # Run again as root, with the standard output it was given.
  as_root_or_sudo "$0" "$@" >&3
  scripts/install-deps.sh --debian-root
  root=${FIZTEST_WEB_ROOT:-/var/tmp/fiztest-web-trixie}
  make_debian_root trixie "$root"
  log "building inside the Debian 13 root $root"
  rm -rf "$root/root/fiztest" && mkdir -p "$root/root/fiztest"
  copy_sources "$root/root/fiztest"
  # The Qt for WebAssembly is kept on this host, as the Windows one is: a fresh clone anywhere, or
  # a root made anew, finds it there. The ready build is shown to the root where it is.
  binds=(--bind "${FIZTEST_QT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fiztest/qt-web}"
    /root/.cache/fiztest/qt-web)
  ready=${FIZTEST_QT_WEB_READY:-$source_dir/../shared/qt-wasm}
  rm -rf "$root/root/shared"
  [[ -d $ready ]] && binds+=(--bind "$ready" /root/shared/qt-wasm)
  # npm trusts in the root what it trusts here (a proxy's own CA, given to Node).
  node_ca=/dev/null
  if [[ -f ${NODE_EXTRA_CA_CERTS:-} ]]; then
    cp "$NODE_EXTRA_CA_CERTS" "$root/root/node-extra-ca.crt"
    node_ca=/root/node-extra-ca.crt
  fi
  in_root "${binds[@]}" "$root" env FIZTEST_JOBS="${FIZTEST_JOBS:-}" NODE_EXTRA_CA_CERTS="$node_ca" \
    sh -c "cd /root/fiztest && scripts/web.sh $*" >&3
  rm -rf build-web && mkdir build-web
  cp -a "$root/root/fiztest/build-web/fiztest-web" "$root"/root/fiztest/build-web/fiztest-*-web.zip \
    build-web/
  log "made build-web/fiztest-web and $(ls build-web/*.zip)"
  exit 0
fi

jobs=${FIZTEST_JOBS:-$(nproc)}
cache=${FIZTEST_QT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fiztest/qt-web}
ready=${FIZTEST_QT_WEB_READY:-$source_dir/../shared/qt-wasm}
readonly emscripten=/usr/share/emscripten

# Qt's configure options for WebAssembly, in order; the prefix is no part of them.
qt_options=(
  -qt-host-path /usr -platform wasm-emscripten -release -static -no-feature-thread
  -nomake examples -nomake tests
  -no-dbus -no-feature-sql -no-feature-network -no-feature-testlib
  -no-feature-concurrent -no-feature-xml -no-feature-printsupport
  -- -DCMAKE_TOOLCHAIN_FILE=$emscripten/cmake/Modules/Platform/Emscripten.cmake
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

# host_qt_version and ready_options. The Qt for WebAssembly must also be made with this
# emscripten (its libraries are emscripten's object files).
. scripts/qt_build_keys.sh
emscripten_version() { dpkg-query -W -f='${Version}' emscripten; }

# "qt-<version> emscripten-<version> <options>": what a Qt folder is made from.
key_text() { echo "qt-$1 emscripten-$(emscripten_version) ${*:2}"; }
key_name() { echo "qt-$1-$(key_text "$@" | sha256sum | cut -c1-16)"; }

# An emsdk as Qt's configure and qt-cmake want one, pointing at Debian's emscripten.
make_emsdk() {
  local emsdk=$1
  mkdir -p "$emsdk/upstream"
  ln -sfn "$emscripten" "$emsdk/upstream/emscripten"
  cat >"$emsdk/.emscripten" <<CONFIG
import os
emsdk_path = os.path.dirname(os.getenv('EM_CONFIG', '$emsdk/.emscripten'))
EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'
CONFIG
}

# True when the ready build is there, intact and of the key asked for (Qt version $1).
ready_build_fits() {
  local version=$1 archive
  archive=$ready/qt-$version-wasm-static.tar.xz
  [[ -f $archive && -f $ready/README.md ]] || return 1
  if [[ $(ready_options "$ready/README.md") != "${qt_options[*]}" ]]; then
    log "the ready Qt in $ready was configured otherwise: building Qt instead"
    return 1
  fi
  if ! grep -qF "\`$(emscripten_version)\`" "$ready/README.md"; then
    log "the ready Qt in $ready was made with another emscripten: building Qt instead"
    return 1
  fi
  (cd "$ready" && sha256sum --quiet -c "$(basename "$archive").sha256") ||
    { log "the ready Qt in $ready does not match its checksum: building Qt instead"; return 1; }
}

# Unpacks the ready build of Qt version $2 into $1.
unpack_ready_build() {
  local target=$1 version=$2 archive unpack
  archive=$ready/qt-$version-wasm-static.tar.xz
  log "unpacking the ready Qt $version from $ready"
  unpack=$target.unpacking
  rm -rf "$unpack" && mkdir -p "$unpack"
  tar -xJf "$archive" -C "$unpack"
  mv "$unpack"/* "$target" && rmdir "$unpack"
  # Its qt.conf names the host tools and data relative to where it was built: here they are.
  sed -i "s|^HostPrefix=.*|HostPrefix=/usr|; s|^HostData=.*|HostData=$target|" \
    "$target/bin/target_qt.conf"
}

# Builds Qt from Debian's qt6-base source of the host tools' version into $1.
build_qt() {
  local target=$1 version=$2
  # Not local: the trap reads it if the script stops here.
  work=$(mktemp -d "${cache}/build.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  log "building Qt $version for WebAssembly from Debian's qt6-base source in $work (tens of minutes)"
  mkdir -p "$work/apt/lists/partial" "$work/apt/parts"
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  cat >"$work/apt/parts/debian-source.sources" <<SOURCES
Types: deb-src
URIs: ${FIZTEST_DEBIAN_MIRROR:-http://deb.debian.org/debian}
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  local apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "Debug::NoLocking=1")
  apt-get -qq "${apt_options[@]}" update
  local debian_version
  debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
  (cd "$work" && apt-get -qq "${apt_options[@]}" source --download-only "qt6-base=$debian_version")
  tar -xJf "$work"/qt6-base_*.orig.tar.xz -C "$work"
  local qt_source
  qt_source=$(find "$work" -maxdepth 1 -type d -name 'qtbase-*' | head -n 1)
  mkdir "$work/build"
  (cd "$work/build" && "$qt_source/configure" -prefix "$target" "${qt_options[@]}")
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build"
  rm -rf "$work"
  trap - EXIT
}

# Sets qt to the folder of a Qt for WebAssembly of the host tools' version and our options, made
# if need be. Runs at once are serialised by a lock; a failed or stopped build is never taken
# (qt_folder_made). Not run in a command substitution or an || list: there a failed step would
# not stop the script.
qt_for_web() {
  local version name target key
  version=$(host_qt_version)
  name=$(key_name "$version" "${qt_options[@]}")
  target=$cache/$name
  key=$(key_text "$version" "${qt_options[@]}")
  qt=$target
  mkdir -p "$cache"
  exec 9>"$cache/$name.lock"
  flock 9
  if qt_folder_made "$target" "$key"; then
    return
  fi
  rm -rf "$target"
  if ready_build_fits "$version"; then
    unpack_ready_build "$target" "$version"
  else
    build_qt "$target" "$version"
  fi
  mark_qt_folder_made "$target" "$key"
}

deps=(--web)
[[ $mode == build ]] || deps+=(--web-tests)
scripts/install-deps.sh "${deps[@]}"
export EMSDK=$cache/emsdk
make_emsdk "$EMSDK"
qt_for_web
exec 9>&-
log "Qt for WebAssembly: $qt"
# Debian's Qt leaves out the plugins a static program needs unless asked: the page would have no
# platform to show windows on.
"$qt/bin/qt-cmake" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIZTEST_WERROR=ON \
  -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF -DBUILD_TESTING=OFF \
  -DFIZTEST_BENCHMARKS="$([[ $mode == bench ]] && echo ON || echo OFF)"
nice cmake --build build-web --parallel "$jobs"
log "made build-web/fiztest-web and" build-web/fiztest-*-web.zip
case $mode in
test) tests/web/run.sh build-web/fiztest-web ;;
bench) bench/web/run.sh build-web "$runs" >&3 ;;
esac
