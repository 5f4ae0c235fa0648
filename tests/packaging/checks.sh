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

# The sizes of the program's icon in the hicolor theme, as assets/icon_sizes.h lists them (the
# build hands them on in FIZTEST_ICON_SIZES).
icon_sizes=${FIZTEST_ICON_SIZES:?the icon sizes (FIZTEST_ICON_SIZES) are not set}

# png_size FILE: WIDTHxHEIGHT from a PNG's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4,
                                             (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

# expect_icons ROOT APP-ID: the icon at each size, and of that size, in ROOT's hicolor theme.
expect_icons() {
    for size in $icon_sizes; do
        icon=$1/usr/share/icons/hicolor/${size}x$size/apps/$2.png
        expect_file "$icon"
        actual=$(png_size "$icon")
        [ "$actual" = "${size}x$size" ] || fail "$icon is $actual"
    done
}
