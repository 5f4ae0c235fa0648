"""How long the checkers here wait for anything (a window, the focus, an event, Orca's speech)
before it counts as failed: a bound on failure, never a guess of how long things take, since
every wait ends as soon as its condition holds. The same bound as the shell and C++ tests'
(tests/support/wait.sh, wait.h): 30 s, times FIZTEST_BUILD_WAIT_FACTOR (3 under the sanitizers,
set by CMake) and FIZTEST_WAIT_SCALE (a whole number for a slow machine)."""
import os


def _factor(name):
    value = os.environ.get(name, "")
    return int(value) if value.isdigit() and int(value) > 0 else 1


WAIT_SECONDS = 30 * _factor("FIZTEST_BUILD_WAIT_FACTOR") * _factor("FIZTEST_WAIT_SCALE")
