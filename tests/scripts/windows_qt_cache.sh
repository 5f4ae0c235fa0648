#!/usr/bin/env bash
# scripts/windows.sh's cache of Qt for Windows, in a cache folder of the test's own:
# - two runs started together, both taking a ready build, both succeed, one waiting for the other,
#   and the ready build is unpacked once;
# - a Qt build that fails (an option Qt's configure does not know) stops the script with Qt's error
#   and leaves no key and no folder behind, and the next run builds again.
#
# Usage: windows_qt_cache.sh          (from anywhere; it runs the scripts/windows.sh beside it)
# Exit status: 0 every check held, 1 a check failed.
set -euo pipefail
windows_sh=$(cd "$(dirname "$0")/../../scripts" && pwd)/windows.sh
readonly windows_sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pass() { echo "ok   $*"; }
fail() {
    echo "FAIL $*"
    exit 1
}

# A stand-in for a ready build, of the name and configure line windows.sh takes: a folder with one
# file, packed as a ready build is.
make_ready_build() {
    local ready=$1 archive options
    { read -r archive && read -r options; } < <("$windows_sh" --ready-build-wanted)
    mkdir -p "$ready/pack/qt/bin"
    echo "a stand-in" >"$ready/pack/qt/bin/stand-in"
    tar -cJf "$ready/$archive" -C "$ready/pack" qt
    (cd "$ready" && sha256sum "$archive" >"$archive.sha256")
    printf 'Made with\n\n    ../qtbase-src/configure -prefix /nowhere %s\n' "$options" >"$ready/README.md"
}

keys_in() { find "$1" -name 'fiztest-qt-key*' | sort; }

two_runs_at_once() {
    local cache=$work/together ready=$work/ready first second
    make_ready_build "$ready"
    export FIZTEST_QT_WINDOWS_CACHE=$cache FIZTEST_QT_WINDOWS_READY=$ready
    "$windows_sh" --qt >"$work/first.out" 2>"$work/first.err" &
    first=$!
    "$windows_sh" --qt >"$work/second.out" 2>"$work/second.err" &
    second=$!
    wait "$first" || fail "the first of two runs at once failed: $(tail -n 5 "$work/first.err")"
    wait "$second" || fail "the second of two runs at once failed: $(tail -n 5 "$work/second.err")"
    pass "two runs started together both succeed"
    [[ $(<"$work/first.out") == "$(<"$work/second.out")" ]] ||
        fail "the two runs name different folders: $(<"$work/first.out"), $(<"$work/second.out")"
    [[ -f $(<"$work/first.out")/bin/stand-in && -f $(<"$work/first.out")/fiztest-qt-key ]] ||
        fail "the folder they name holds no unpacked Qt with its key: $(ls -A "$(<"$work/first.out")")"
    pass "both take the same unpacked Qt, its key written"
    [[ $(cat "$work"/first.err "$work"/second.err | grep -c 'unpacking the ready Qt') -eq 1 ]] ||
        fail "the ready build was not unpacked exactly once: $(cat "$work"/first.err "$work"/second.err)"
    grep -q 'waiting for it' "$work/first.err" "$work/second.err" ||
        fail "neither run said it waited for the other"
    pass "one unpacks, the other waits for it and says so, then takes it"
}

# The run $1 (first, second) of a Qt build made to fail.
failing_build() {
    local run=$1 status=0
    FIZTEST_QT_EXTRA_OPTIONS=-no-such-option-of-qt "$windows_sh" --qt >"$work/$run.out" \
        2>"$work/$run.err" || status=$?
    ((status != 0)) || fail "the $run run with a failing Qt build ended with status 0"
    grep -q "building Qt" "$work/$run.err" || fail "the $run run did not build Qt: $(tail -n 5 "$work/$run.err")"
    grep -q -- "-no-such-option-of-qt" "$work/$run.err" ||
        fail "the $run run did not fail on Qt's configure: $(tail -n 5 "$work/$run.err")"
    [[ ! -s $work/$run.out ]] || fail "the $run run named a Qt folder: $(<"$work/$run.out")"
    [[ -z $(keys_in "$FIZTEST_QT_WINDOWS_CACHE") ]] ||
        fail "the $run run left a key: $(keys_in "$FIZTEST_QT_WINDOWS_CACHE")"
    [[ -z $(find "$FIZTEST_QT_WINDOWS_CACHE" -mindepth 1 -maxdepth 1 -name 'qt-*' -o -mindepth 1 -maxdepth 1 -name 'build.*') ]] ||
        fail "the $run run left folders: $(ls "$FIZTEST_QT_WINDOWS_CACHE")"
    pass "the $run run with a failing Qt build stops with Qt's error and leaves no key or folder"
}

failing_build_then_again() {
    export FIZTEST_QT_WINDOWS_CACHE=$work/failing FIZTEST_QT_WINDOWS_READY=$work/no-ready-build
    failing_build first
    failing_build second
}

two_runs_at_once
failing_build_then_again
