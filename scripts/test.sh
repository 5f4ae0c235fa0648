#!/usr/bin/env bash
# Sets up what is missing, builds in Release and runs every test through CTest; then builds the
# whole tree again with clang under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (the `sanitize` preset, in build-sanitize/) and runs every test there too, the fuzz test included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build build
ctest --test-dir build --output-on-failure --timeout 300

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
