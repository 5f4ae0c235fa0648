#!/usr/bin/env bash
# Takes the whole test on the page in FOLDER (build-web/fiztest-web), served on 127.0.0.1, in
# Debian's headless Chromium driven by take_test.mjs; puppeteer-core (at the version of
# package-lock.json) and the screenshots go into a folder beside FOLDER (web-tests/).
#
# Usage: tests/web/run.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$(cd "${1:?usage: $0 FOLDER}" && pwd)
work=$(dirname "$page")/web-tests
mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$here"/*.mjs "$work/"
(cd "$work" && npm ci --no-audit --no-fund --loglevel=error)

python3 "$here/../../packaging/web/serve.py" "$page" 0 >"$work/address" &
server=$!
trap 'kill "$server"' EXIT
for _ in $(seq 100); do
  [[ -s $work/address ]] && break
  sleep 0.1
done
[[ -s $work/address ]] || { echo "$0: the page's server did not start" >&2; exit 1; }
node "$work/take_test.mjs" "$(head -n 1 "$work/address")" "$work/shots" "$here/../support"
