#!/usr/bin/env bash
# Installs fiztest's MSI under Wine as a deployment tool does, silently and per machine, in a
# prefix of its own: an older version first, then the newer one, which replaces it (one entry
# under the installed apps, of the newer version), while the older one cannot be put back over
# it; then removes it, after which nothing is left in Program Files, the Start menu, the installed
# apps or the registry.
#
# Usage: msi_under_wine.sh OLDER.msi NEWER.msi BUILT-FIZTEST.EXE
# Exit status: 0 every check held, 1 a check failed, 77 Wine is not installed or cannot run here.
set -euo pipefail

readonly usage="usage: $0 OLDER.msi NEWER.msi BUILT-FIZTEST.EXE"
readonly older=${1:?$usage} newer=${2:?$usage} built_program=${3:?$usage}
readonly folder='C:\Program Files\fiztest'
# Where Wine differs from Windows Installer (Wine 8's msiexec, measured):
# - it puts the Start-menu entry of a per-machine (ALLUSERS=1) package into the installing user's
#   Start menu, where Windows puts it into every user's: the test takes Wine's place;
# - it writes the installed apps' InstallLocation empty and no DisplayIcon, which Windows takes
#   from ARPINSTALLLOCATION and ARPPRODUCTICON: the test reads those from the MSI's own tables.
user=$(id -un)
readonly wine_start_menu_entry="C:\\users\\$user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Физика. Тест.lnk"

# shellcheck source=installed_under_wine.sh
source "$(dirname "$0")/installed_under_wine.sh"

# The MSI's version and product code, as msitools read them.
msi_property() {
    msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}

# A GUID as Windows Installer keeps it in its registry keys: the first three groups reversed, the
# bytes of the last two with their hex digits swapped.
packed_guid() {
    local hex=${1//[\{\}-]/}
    local first=${hex:0:8} second=${hex:8:4} third=${hex:12:4} rest=${hex:16} packed='' i
    for ((i = 7; i >= 0; --i)); do packed+=${first:i:1}; done
    for ((i = 3; i >= 0; --i)); do packed+=${second:i:1}; done
    for ((i = 3; i >= 0; --i)); do packed+=${third:i:1}; done
    for ((i = 0; i < 16; i += 2)); do packed+=${rest:i+1:1}${rest:i:1}; done
    echo "$packed"
}

msiexec_status() {
    local status=0
    wine msiexec "$@" || status=$?
    wineserver --wait
    echo "$status"
}

# The MSI $1 is the one installed: its files in Program Files, its Start-menu entry and its entry
# under the installed apps, the only one there.
check_installed() {
    local msi=$1 version code
    version=$(msi_property "$msi" ProductVersion)
    code=$(msi_property "$msi" ProductCode)
    local unix_folder
    unix_folder=$(unix_path "$folder")
    for file in fiztest.exe COPYING.txt LiberationSans-LICENSE.txt; do
        [[ -f $unix_folder/$file ]] || fail "msiexec left no $file in $folder"
    done
    cmp -s "$unix_folder/fiztest.exe" "$built_program" || fail "the installed fiztest.exe is not the one built"
    pass "the program and the licences are in $folder"
    check_start_menu_entry "$folder\\fiztest.exe" "$wine_start_menu_entry"
    read_entry "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code"
    check_entry_value DisplayName "Физика. Тест"
    check_entry_value DisplayVersion "$version"
    check_entry_value Publisher "fiztest developers"
    check_entry_value NoModify dword:00000001
    check_entry_value WindowsInstaller dword:00000001
    pass "the installed apps' entry $code names «Физика. Тест» $version by fiztest developers"
    local listed
    listed=$(installed_apps)
    [[ $listed == "$code|||"* && $listed != *$'\n'* ]] ||
        fail "Wine's list of installed apps is not the one entry $code: $listed"
    pass "Wine's list of installed apps has that entry alone"
}

start_wine_prefix
# What Windows Installer shows in the installed apps' entry beyond Wine's: the icon and the folder.
[[ $(msi_property "$newer" ARPPRODUCTICON) == fiztest.ico ]] ||
    fail "the MSI gives the installed apps' entry no icon"
# (msiinfo writes the table's icons into a folder Icon/ of the current one.)
(cd "$work" && msiinfo export "$newer" Icon) | tr -d '\r' | grep -P '^fiztest\.ico\t' >/dev/null ||
    fail "the MSI's icon fiztest.ico is not in its Icon table"
msiinfo export "$newer" CustomAction | tr -d '\r' | grep -P '\tARPINSTALLLOCATION\t\[INSTALLDIR\]' >/dev/null ||
    fail "the MSI does not give the installed apps' entry its folder"
pass "the MSI gives the installed apps' entry its icon and its folder"

prefix_files >"$work/before"
older_msi=$(windows_path "$older")
newer_msi=$(windows_path "$newer")

echo "# msiexec /i $(basename "$older") /qn"
status=$(msiexec_status /i "$older_msi" /qn)
((status == 0)) || fail "msiexec /i ended with status $status"
check_installed "$older"

echo "# msiexec /i $(basename "$newer") /qn"
status=$(msiexec_status /i "$newer_msi" /qn)
((status == 0)) || fail "msiexec /i ended with status $status"
check_installed "$newer"
grep -i -q "$(packed_guid "$(msi_property "$newer" UpgradeCode)")" "$WINEPREFIX"/*.reg ||
    fail "Windows Installer's registry does not keep the upgrade code"
pass "the newer version replaced the older one"

echo "# msiexec /i $(basename "$older") /qn, over the newer one"
status=$(msiexec_status /i "$older_msi" /qn)
((status != 0)) || fail "the older MSI installed over the newer one"
check_installed "$newer"
pass "the older version is refused (status $status) and the newer one stays"

echo "# msiexec /x $(basename "$newer") /qn"
status=$(msiexec_status /x "$newer_msi" /qn)
((status == 0)) || fail "msiexec /x ended with status $status"
[[ ! -e $(unix_path "$folder") ]] || fail "$folder is still there"
[[ ! -e $(unix_path "$wine_start_menu_entry") ]] || fail "the Start-menu entry is still there"
check_nothing_left "$work/before" fiztest
for code in "$(msi_property "$newer" UpgradeCode)" "$(msi_property "$newer" ProductCode)" \
    "$(msi_property "$older" ProductCode)"; do
    ! grep -i -q -e "$(packed_guid "$code")" -e "${code//[\{\}]/}" "$WINEPREFIX"/*.reg ||
        fail "Windows Installer's registry keys still name $code"
done
pass "msiexec /x takes the program, its entries and its folder away and leaves nothing behind"
