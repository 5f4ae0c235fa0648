# How long the shell tests wait for anything (a window shown, a manager or a bus ready, a program
# ended), sourced by every script that waits. A wait is a bound on failure, never a guess of how
# long things take: `eventually` ends as soon as its condition holds, so a passing test is no
# slower for a generous bound. The bound is the C++ and Python tests' too (wait.h, waiting.py):
# 30 s, times FIZTEST_BUILD_WAIT_FACTOR (3 under the sanitizers, set by CMake for every test) and
# FIZTEST_WAIT_SCALE (a whole number the person running the tests may set on a slow machine).

# A whole number above 0 from the variable named $1, 1 where it holds none.
wait_factor_from() {
    local value=${!1:-1}
    [[ $value =~ ^[1-9][0-9]*$ ]] || value=1
    echo "$value"
}

wait_factor=$(($(wait_factor_from FIZTEST_BUILD_WAIT_FACTOR) * $(wait_factor_from FIZTEST_WAIT_SCALE)))
readonly wait_factor
readonly wait_seconds=$((30 * wait_factor))

# Runs the command until it succeeds; false when it has not within wait_seconds.
eventually() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
