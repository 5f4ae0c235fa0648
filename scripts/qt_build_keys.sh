# Sourced by scripts/windows.sh and scripts/web.sh, which each build Qt for another platform with
# the host's Qt tools, or take a ready build of it: what both read to tell which Qt they need.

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
