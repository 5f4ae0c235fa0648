# Helpers shared by the packaging checks (sourced, not run).

# The tools' messages are read in one locale wherever the checks run.
unset LC_ALL LANGUAGE
export LANG=C.UTF-8

# One line saying what is wrong, then the test fails.
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# CTest reports exit code 77 as "skipped" for these tests (SKIP_RETURN_CODE).
skip() {
    printf 'SKIP: %s\n' "$*"
    exit 77
}

# require_tool PROGRAM DEBIAN-PACKAGE
require_tool() {
    command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (Debian package $2)"
}

expect_file() {
    [ -f "$1" ] || fail "missing: $1"
}

expect_executable() {
    [ -f "$1" ] && [ -x "$1" ] || fail "missing or not executable: $1"
}

# desktop_key FILE KEY: the untranslated value of KEY in a desktop entry.
desktop_key() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}
