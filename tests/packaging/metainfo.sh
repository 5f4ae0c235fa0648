#!/bin/sh
# Checks the installed AppStream metainfo file: it carries the desktop id, launches the installed
# desktop entry, its newest release is the project's version, and `appstreamcli validate`
# accepts it without errors or warnings (pedantic notes are shown, not failed).
# Usage: metainfo.sh DESTDIR APP-ID VERSION
set -eu
. "$(dirname "$0")/checks.sh"
stage=$1
id=$2
version=$3
metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
expect_file "$metainfo"

grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo does not carry <id>$id</id>"

launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -n "$launchable" ] || fail "$metainfo has no desktop-id launchable"
expect_file "$stage/usr/share/applications/$launchable"

newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] ||
    fail "newest release in $metainfo is '$newest', the project's version is $version"

require_tool appstreamcli appstream
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli rejects $metainfo:
$report"
if printf '%s\n' "$report" | grep -Eq '^[EW]:'; then
    fail "appstreamcli complains about $metainfo:
$report"
fi
printf '%s\n' "$report"
