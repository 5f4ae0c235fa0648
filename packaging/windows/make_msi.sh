#!/usr/bin/env bash
# Makes fiztest's MSI with msitools' wixl from fiztest.wxs, run in the folder that holds BUNDLE.
#
# wixl (0.101) leaves the database's code page at 0, in which no Cyrillic letter can be stored:
# it writes every such table text empty (the product's name, the Start-menu entry's), and only the
# summary information keeps them. So the database is given the Russian code page (1251) afterwards
# and those texts are written again through msibuild, then read back.
#
# Usage: make_msi.sh WXS VERSION BUNDLE OUTPUT.msi PRODUCT_NAME DOWNGRADE_MESSAGE
set -euo pipefail

readonly usage="usage: $0 WXS VERSION BUNDLE OUTPUT.msi PRODUCT_NAME DOWNGRADE_MESSAGE"
readonly wxs=${1:?$usage} version=${2:?$usage} bundle=${3:?$usage} output=${4:?$usage}
readonly product_name=${5:?$usage} downgrade_message=${6:?$usage}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
draft=$work/draft.msi

wixl --arch x64 --define Version="$version" --define Bundle="$bundle" --output "$draft" "$wxs"

printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
msibuild "$draft" -i "$work/_ForceCodepage.idt"
# The Start-menu entry's file name as a short and a long name, as the Shortcut table keeps it.
msibuild "$draft" \
  -q "UPDATE Property SET Value = '$product_name' WHERE Property = 'ProductName'" \
  -q "UPDATE Shortcut SET Name = 'fiztest|$product_name' WHERE Shortcut = 'StartMenuEntry'" \
  -q "UPDATE LaunchCondition SET Description = '$downgrade_message' WHERE Condition = 'NOT WIX_DOWNGRADE_DETECTED'"

read_back() { msiinfo export "$draft" "$1"; }
read_back Property | grep -x -F "ProductName	$product_name"$'\r' >/dev/null ||
  { echo "$0: the MSI's ProductName is not «$product_name»" >&2; exit 1; }
read_back Shortcut | grep -F "	fiztest|$product_name	" >/dev/null ||
  { echo "$0: the MSI's Start-menu entry is not «$product_name»" >&2; exit 1; }
mv "$draft" "$output"
