#!/bin/sh
# Installs the build into a fresh DESTDIR with the prefix /usr and checks that the program, its
# desktop entry, icon in each size, metainfo file, changelog and manual page are where the desktop
# and man look for them.
# Usage: install_tree.sh BUILD-DIR DESTDIR APP-ID
set -eu
. "$(dirname "$0")/checks.sh"
build=$1
stage=$2
id=$3

rm -rf "$stage"
log=$(DESTDIR=$stage cmake --install "$build" --prefix /usr 2>&1) ||
    fail "cmake --install failed:
$log"

expect_executable "$stage/usr/bin/fiztest"
expect_file "$stage/usr/share/applications/$id.desktop"
expect_icons "$stage" "$id"
expect_file "$stage/usr/share/metainfo/$id.metainfo.xml"
expect_file "$stage/usr/share/doc/fiztest/copyright"
expect_file "$stage/usr/share/doc/fiztest/changelog.gz"
expect_file "$stage/usr/share/man/man1/fiztest.1.gz"
echo "installed into $stage"
