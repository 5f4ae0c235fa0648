#!/usr/bin/env bash
# Installs fiztest with its NSIS installer under Wine, silently (/S), in a prefix of its own: the
# program's folder, the Start-menu entry «Физика. Тест» pointing at the program, and the entry
# under the installed apps (Wine's `uninstaller --list`, the registry's Uninstall key) appear, and
# nothing else in the prefix's files or registry names the program. Then the uninstaller, started
# as the entry's QuietUninstallString says, takes all of them away and leaves the prefix's files as
# they were. Two sets of cases, each a test of its own so that they run side by side:
#   folders   into Program Files by default; a folder that is not a whole path stops the installer
#             with status 2 and nothing written; a folder around the program's that was there
#             before stays, with what it holds
#   quoting   into a folder with blanks and Cyrillic letters, however /D= is quoted
#
# Usage: installer_under_wine.sh FIZTEST-SETUP.EXE COMMAND_LINE.EXE folders|quoting
# Exit status: 0 every check held, 1 a check failed, 77 Wine is not installed or cannot run here.
set -euo pipefail

readonly usage="usage: $0 FIZTEST-SETUP.EXE COMMAND_LINE.EXE folders|quoting"
readonly installer=${1:?$usage} command_line=${2:?$usage} cases=${3:?$usage}
built_program=$(dirname "$installer")/packaging/windows/fiztest/fiztest.exe
version=$(basename "$installer" | sed 's/^fiztest-\(.*\)-setup\.exe$/\1/')
readonly built_program version

# shellcheck source=installed_under_wine.sh
source "$(dirname "$0")/installed_under_wine.sh"

entry_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\fiztest'

# The installer with the arguments of $1 written as one command line, as a script on Windows
# passes them; its status.
run_installer() {
    local status=0
    wine "$command_line" "$(windows_path "$installer")" "$1" || status=$?
    wineserver --wait
    return "$status"
}

# Checks what one installation into the Windows folder $1 made, then uninstalls it as the
# installed apps' entry says and checks that the prefix's files are those of the list $2 again.
installed_then_removed() {
    local folder=$1 files_before=$2
    local unix_folder
    unix_folder=$(unix_path "$folder")
    for file in fiztest.exe uninstall.exe COPYING.txt LiberationSans-LICENSE.txt; do
        [[ -f $unix_folder/$file ]] || fail "the installer left no $file in $folder"
    done
    cmp -s "$unix_folder/fiztest.exe" "$built_program" || fail "the installed fiztest.exe is not the one built"
    pass "the program, its uninstaller and the licences are in $folder"
    check_start_menu_entry "$folder\\fiztest.exe"
    read_entry "$entry_key"
    check_entry_value DisplayName "Физика. Тест"
    check_entry_value DisplayVersion "$version"
    check_entry_value Publisher "fiztest developers"
    check_entry_value DisplayIcon "$folder\\fiztest.exe"
    check_entry_value InstallLocation "$folder"
    check_entry_value UninstallString "\"$folder\\uninstall.exe\""
    check_entry_value QuietUninstallString "\"$folder\\uninstall.exe\" /S"
    check_entry_value NoModify dword:00000001
    check_entry_value NoRepair dword:00000001
    # EstimatedSize is in KiB: the program's folder is some megabytes.
    local size
    size=$((16#$(entry_value EstimatedSize | sed 's/^dword://')))
    ((size > 1024 && size < 200 * 1024)) || fail "EstimatedSize is $size KiB"
    pass "the installed apps' entry says what, which version, by whom, where, how big, how to remove"
    check_listed fiztest "Физика. Тест"
    check_registry_names_only "$entry_key"

    prefix_files >"$work/installed"
    local added
    added=$(comm -13 "$files_before" "$work/installed" |
        grep -v -x -F -e "$(prefix_path "$folder\\fiztest.exe")" -e "$(prefix_path "$folder\\uninstall.exe")" \
            -e "$(prefix_path "$folder\\COPYING.txt")" -e "$(prefix_path "$folder\\LiberationSans-LICENSE.txt")" \
            -e "$(prefix_path "$start_menu_entry")" || true)
    [[ -z $added ]] || fail "the installer also wrote: $added"
    pass "the installer wrote nothing else"

    # The uninstaller copies itself to the temporary folder, starts the copy and ends: its status
    # tells only whether that copy started (Wine has returned 1 for it at random), so what it did is
    # checked.
    local quiet=${entry[QuietUninstallString]}
    local program=${quiet#\"}
    program=${program%%\"*}
    wine "$command_line" "$program" "${quiet:${#program}+3}" || true
    wineserver --wait
    [[ ! -e $unix_folder ]] || fail "$folder is still there: $(ls "$unix_folder")"
    check_nothing_left "$files_before" fiztest
    pass "the uninstaller takes the program, its entries and the folders it made away, and leaves nothing behind"
}

# Into Program Files; a folder refused; a folder that was there before.
folders() {
    echo "# setup.exe /S"
    run_installer /S || fail "the installer ended with status $?"
    installed_then_removed 'C:\Program Files\fiztest' "$work/before"

    echo "# setup.exe /S /D=Физика тест"
    local status=0
    run_installer '/S /D=Физика тест' || status=$?
    ((status == 2)) || fail "a folder that is not a whole path ended the installer with status $status, not 2"
    prefix_files >"$work/refused"
    diff "$work/before" "$work/refused" >/dev/null || fail "the refused installer wrote files"
    ! grep -i -q fiztest "$WINEPREFIX"/*.reg || fail "the refused installer wrote to the registry"
    pass "a folder that is not a whole path stops the installer with status 2, nothing written"

    echo "# setup.exe /S \"/D=$folder\" into a folder whose parent holds a teacher's file"
    local parent
    parent=$(unix_path 'C:\Школа 5Б')
    mkdir -p "$parent" && echo 'план урока' >"$parent/план.txt"
    prefix_files >"$work/with_parent"
    run_installer "/S \"/D=$folder\"" || fail "the installer ended with status $?"
    installed_then_removed "$folder" "$work/with_parent"
    [[ -f $parent/план.txt ]] || fail "the uninstaller took the folder around the program's away"
    pass "the folder that was there before stays, with what it holds"
}

# Each form of /D= with a folder of blanks and Cyrillic letters; the folder around it is made too.
quoting() {
    local arguments
    for arguments in "/S \"/D=$folder\"" "/S /D=$folder" "/S /D=\"$folder\""; do
        echo "# setup.exe $arguments"
        run_installer "$arguments" || fail "the installer ended with status $?"
        installed_then_removed "$folder" "$work/before"
    done
}

case $cases in
folders | quoting) ;;
*) echo "$usage" >&2; exit 2 ;;
esac
folder='C:\Школа 5Б\Физика тест'
start_wine_prefix
prefix_files >"$work/before"
"$cases"
