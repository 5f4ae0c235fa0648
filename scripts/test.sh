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
scripts/install-deps.sh --tests
cmake --preset release
cmake --build --preset release
ctest --preset release

$release_only && exit 0
SECONDS=0
scripts/windows.sh --test
echo "scripts/test.sh: the Windows stage took $SECONDS s"

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
