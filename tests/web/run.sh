#!/usr/bin/env bash
# Takes the whole test on the page in FOLDER (build-web/fiztest-web), served on 127.0.0.1, in
# Debian's headless Chromium driven by take_test.mjs; puppeteer-core and the screenshots go into a
# folder beside FOLDER (web-tests/).
#
# Usage: tests/web/run.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/web/page_server.sh
. "$here/page_server.sh"
page=$(cd "${1:?usage: $0 FOLDER}" && pwd)
work=$(dirname "$page")/web-tests
install_browser_driver "$work" "$here"/*.mjs
serve_folder "$page" "$work"
node "$work/take_test.mjs" "$page_address" "$work/shots" "$here/../support"
