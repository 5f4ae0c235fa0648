# shellcheck shell=bash
# Sourced by the scripts that drive Debian's headless Chromium over a page of ours
# (tests/web/run.sh, bench/web/run.sh).
browser_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly browser_tools

# install_browser_driver WORK SCRIPT...: puppeteer-core, at the version of package-lock.json, into
# the folder WORK, with the scripts beside it (Node finds a package from where a script is).
install_browser_driver() {
  local work=$1
  shift
  mkdir -p "$work"
  cp "$browser_tools/package.json" "$browser_tools/package-lock.json" "$@" "$work/"
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
}

# serve_folder FOLDER WORK: serves FOLDER on a free port of 127.0.0.1 until the script ends, as
# a school's server would (packaging/web/serve.py), and sets page_address to its address.
serve_folder() {
  local folder=$1 work=$2
  rm -f "$work/address"
  python3 "$browser_tools/../../packaging/web/serve.py" "$folder" 0 >"$work/address" &
  page_server=$!
  trap 'kill "$page_server"' EXIT
  for _ in $(seq 100); do
    [[ -s $work/address ]] && break
    sleep 0.1
  done
  [[ -s $work/address ]] || { echo "$0: the page's server did not start" >&2; exit 1; }
  # shellcheck disable=SC2034 # the caller's
  page_address=$(head -n 1 "$work/address")
}
