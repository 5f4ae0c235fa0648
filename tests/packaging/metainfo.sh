#!/bin/sh
# Checks the installed AppStream metainfo file: it carries the desktop id, launches the installed
# desktop entry, its newest release is the project's version, its screenshots are the README
# pictures, and `appstreamcli validate` and `appstream-util validate-relax` accept it without
# errors or warnings (appstreamcli's pedantic notes are shown, not failed; appstream 0.16 notes the
# <developer> element, which it does not know yet, and 1.0 warns of the older <developer_name>).
# Neither validator goes to the network: the addresses are placeholders. Debian dropped
# appstream-util after 13; where it is not installed the test says so and checks without it.
# Usage: metainfo.sh DESTDIR APP-ID VERSION PICTURES-DIR
set -eu
. "$(dirname "$0")/checks.sh"
stage=$1
id=$2
version=$3
pictures=$4
metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
expect_file "$metainfo"

grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo does not carry <id>$id</id>"

launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -n "$launchable" ] || fail "$metainfo has no desktop-id launchable"
expect_file "$stage/usr/share/applications/$launchable"

newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] ||
    fail "newest release in $metainfo is '$newest', the project's version is $version"

# Every README picture is a screenshot, at an absolute https address, with an untranslated
# caption; a screenshot of something else would be a picture nobody redraws.
screenshots=$(awk '
    /<screenshot[ >]/ { inside = 1; caption = 0; image = "" }
    inside && /<caption>/ { caption = 1 }
    inside && /<image/ { image = $0; sub(/.*<image[^>]*>/, "", image); sub(/<\/image>.*/, "", image) }
    /<\/screenshot>/ { inside = 0; print (caption ? "captioned" : "uncaptioned"), image }
' "$metainfo")
[ -n "$screenshots" ] || fail "$metainfo has no screenshots"
printf '%s\n' "$screenshots" | while read -r caption url; do
    [ "$caption" = captioned ] || fail "the screenshot $url has no caption"
    case $url in
    https://*/*.png) ;;
    *) fail "the screenshot address '$url' is not an absolute https address of a PNG" ;;
    esac
    expect_file "$pictures/${url##*/}"
done
for picture in "$pictures"/*.png; do
    printf '%s\n' "$screenshots" | grep -q "/${picture##*/}\$" ||
        fail "$picture is not among the screenshots in $metainfo"
done

require_tool appstreamcli appstream
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli rejects $metainfo:
$report"
if printf '%s\n' "$report" | grep -Eq '^[EW]:'; then
    fail "appstreamcli complains about $metainfo:
$report"
fi
printf '%s\n' "$report"

if ! command -v appstream-util >/dev/null 2>&1; then
    echo "NOTE: appstream-util is not installed (Debian package appstream-util, not in Debian" \
        "after 13): checked with appstreamcli alone"
    exit 0
fi
report=$(appstream-util validate-relax --nonet "$metainfo" 2>&1) ||
    fail "appstream-util rejects $metainfo:
$report"
printf '%s\n' "$report"
