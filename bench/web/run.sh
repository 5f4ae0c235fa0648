#!/usr/bin/env bash
# Measures in Debian's headless Chromium how soon the program's page shows its first window
# against the blank Qt page bench-web/, both in BUILD (build-web), served on 127.0.0.1; prints
# the rows of scripts/bench.sh's table and the details to standard error.
#
# Usage: bench/web/run.sh BUILD RUNS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/web/page_server.sh
. "$here/../../tests/web/page_server.sh"
build=$(cd "${1:?usage: $0 BUILD RUNS}" && pwd)
runs=${2:?usage: $0 BUILD RUNS}
work=$build/web-bench
install_browser_driver "$work" "$here/first_window.mjs" "$here/../../tests/web/chromium.mjs" >&2
serve_folder "$build" "$work"
node "$work/first_window.mjs" "$page_address" "$build" "$runs"
