# Sourced by scripts/windows.sh and scripts/web.sh, which each build Qt for another platform with
# the host's Qt tools, or take a ready build of it: what both read to tell which Qt they need, and
# how both tell a Qt folder that is whole.

# The host's Qt version (Debian's qt6-base-dev-tools): a Qt for another platform must be the same,
# since it is built and used with the host's moc, rcc and uic.
host_qt_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/^[0-9]*://; s/[+-].*//'
}

# The configure line in the README of a ready build, as the options after "configure" but the
# prefix (where it was installed, no part of the key).
ready_options() {
  awk '/^ *[^ ]*configure / { on = 1 }
       on { line = line " " $0; if ($0 !~ /\\$/) exit }
       END { print line }' "$1" | tr -d '\\' | xargs -n1 | tail -n +2 |
    awk '$0 == "-prefix" { skip = 1; next } skip { skip = 0; next } { print }' | xargs
}

# A Qt folder counts as made only once its key file is there, written last and whole (a new file
# moved into place), after Qt was unpacked or built and installed: a build that failed or was
# stopped is made again, never taken.
# qt_folder_made FOLDER KEY: true when FOLDER holds a whole Qt made from KEY.
qt_folder_made() {
  [[ -f $1/fiztest-qt-key && $(<"$1/fiztest-qt-key") == "$2" ]]
}
# mark_qt_folder_made FOLDER KEY: the last step of making FOLDER.
mark_qt_folder_made() {
  echo "$2" >"$1/fiztest-qt-key.new"
  mv "$1/fiztest-qt-key.new" "$1/fiztest-qt-key"
}
