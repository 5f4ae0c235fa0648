#!/usr/bin/env bash
# Sets up what is missing, builds in Release and runs every test through CTest; then builds the
# whole tree again with clang under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (the `sanitize` preset, in build-sanitize/) and runs every test there too, the fuzz test included.
# Between the two, scripts/windows.sh --test cross-builds the Windows program and runs its tests
# under Wine (in build-windows/).
#
#   scripts/test.sh                  all of it
#   scripts/test.sh --release-only   the Release build and its tests only
set -euo pipefail
cd "$(dirname "$0")/.."
release_only=false
case ${1-} in
"") ;;
--release-only) release_only=true ;;
*)
  echo "usage: $0 [--release-only]" >&2
  exit 2
  ;;
esac
# The tests run with HOME at an empty folder of their own, which must stay empty: each test has
# its home in the build folder, and none writes into the caller's. The Windows stage keeps its Qt
# cache where it always is (XDG_CACHE_HOME).
guarded_home=$(mktemp -d)
trap 'rm -rf "$guarded_home"' EXIT
caller_cache=${XDG_CACHE_HOME:-$HOME/.cache}
with_guarded_home() {
  HOME=$guarded_home XDG_CACHE_HOME=$caller_cache "$@"
  if [[ -n $(ls -A "$guarded_home") ]]; then
    echo "scripts/test.sh: the tests wrote into the home folder:" >&2
    (cd "$guarded_home" && find . -mindepth 1 | head -n 20) >&2
    exit 1
  fi
}

scripts/install-deps.sh --tests
cmake --preset release
cmake --build --preset release
# The tests run side by side: each has its own X server, buses, runtime folder and home, and
# those that wait on the accessibility bus run alone.
with_guarded_home ctest --preset release --parallel "$(nproc)"

$release_only && exit 0
SECONDS=0
with_guarded_home scripts/windows.sh --test
echo "scripts/test.sh: the Windows stage took $SECONDS s"

cmake --preset sanitize
cmake --build --preset sanitize
with_guarded_home ctest --preset sanitize --parallel "$(nproc)"
