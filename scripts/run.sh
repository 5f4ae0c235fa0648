#!/usr/bin/env bash
# Sets up what is missing, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# A new build folder leaves the tests out, whose tools only scripts/test.sh installs; one that
# exists keeps its own choice.
testing=()
[ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${testing[@]}"
cmake --build build --target fiztest
exec build/app/fiztest
