#!/usr/bin/env bash
# Sets up what is missing and builds in Release, then, on an Xvfb display of its own, measures
# the program's start-up and memory against a bare Qt window, times the work behind a click and
# how long the event loop is held up once a huge text has been pasted into a box, and how much
# memory rounds of a learner's work add; last, through scripts/web.sh --bench, how soon the page
# for the browser shows its first window against a blank Qt page in headless Chromium.
# Ends with one table of the figures against their goals (Markdown, ready for docs/benchmarks.md).
#
#   scripts/bench.sh [RUNS]    RUNS start-up runs of the program and of the bare window (20)
#
# BUILD_DIR names the build folder (build unless set). The figures are measurements, not tests:
# a goal that is not met is reported in the table and does not fail the script.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${BUILD_DIR:-build}

# Standard output is kept for the table alone, so that it can go straight to a file.
scripts/install-deps.sh --bench >&2
# A new build folder leaves the tests out, whose tools only scripts/test.sh installs; one that
# exists keeps its own choice.
testing=()
[ -f "$build/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIZTEST_BENCHMARKS=ON "${testing[@]}" \
  >/dev/null
cmake --build "$build" --target fiztest bare_window startup_watcher click_work \
  paste_responsiveness round_memory >&2

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts connections. No window manager
# runs on it: startup_watcher needs the windows to be the root window's own children.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not come up within 10 s" >&2
  exit 1
fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# Qt wants a private runtime folder and warns on every start without one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Every benchmark writes its rows of the table to standard output and its details to standard
# error, which is left to the terminal.
echo "Start-up and memory: $runs runs each of the program and the bare window, alternating" >&2
"$build/bench/startup_watcher" "$build/app/fiztest" "$build/bench/bare_window" "$runs" \
  >"$work/rows"
echo "The work behind a click" >&2
QT_QPA_PLATFORM=offscreen "$build/bench/click_work" >>"$work/rows"
echo "Responsiveness after a huge paste" >&2
"$build/bench/paste_responsiveness" >>"$work/rows"
echo "Memory over rounds of both parts, the «Ошибка» box included" >&2
"$build/bench/round_memory" >>"$work/rows"
echo "Start-up in the browser against a blank Qt page" >&2
# It builds for the browser (on Debian 12 in a Debian 13 root, which takes root): a machine where
# that fails still gets the rest of the table.
scripts/web.sh --bench 10 >>"$work/rows" ||
  echo "| Page: first window | not measured: scripts/web.sh --bench failed (see above) | | |" \
    >>"$work/rows"

# shellcheck source=/dev/null
os=$(. /etc/os-release && echo "$PRETTY_NAME")
echo
echo "Measured $(date +%F) on a $(nproc)-core $(uname -m) machine, $os."
echo
echo "| figure | measured | goal | met |"
echo "|---|---|---|---|"
cat "$work/rows"
