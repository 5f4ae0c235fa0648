# Sourced by the scripts that work inside a minimal root of another Debian release.

# as_root_or_sudo SCRIPT ARGS...: carries on as root, or runs SCRIPT again through sudo.
as_root_or_sudo() {
  [ "$(id -u)" -eq 0 ] && return
  if ! command -v sudo >/dev/null; then
    echo "$1: a Debian root needs root: run this as root or install sudo" >&2
    exit 1
  fi
  exec sudo env FIZTEST_DEBIAN_MIRROR="${FIZTEST_DEBIAN_MIRROR:-}" "$@"
}

# make_debian_root RELEASE ROOT: a minimal root of RELEASE in ROOT (debootstrap --variant=minbase
# from Debian's mirror), unless ROOT already holds a finished one.
make_debian_root() {
  local release=$1 root=$2
  [ -f "$root/.fiztest-root-made" ] && return
  rm -rf --one-file-system "$root"
  mkdir -p "$(dirname "$root")"
  debootstrap --variant=minbase "$release" "$root" \
    "${FIZTEST_DEBIAN_MIRROR:-http://deb.debian.org/debian}" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log" >&2; echo "debootstrap failed" >&2; return 1; }
  touch "$root/.fiztest-root-made"
}

# in_root [--bind FOLDER INSIDE]... ROOT COMMAND...: COMMAND as root inside ROOT, with the
# environment of a login that sets no locale; each --bind shows the host's FOLDER at INSIDE in the
# root (both made where missing). The mounts it needs live in a mount namespace of their own and
# end with it.
in_root() {
  local binds=()
  while [ "$1" = --bind ]; do
    mkdir -p "$2"
    binds+=("$2" "$3")
    shift 3
  done
  unshare --mount --propagation private -- bash -euc '
    root=$1
    binds=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    for ((i = 0; i < binds; i += 2)); do
      mkdir -p "$root/$2"
      mount --bind "$1" "$root/$2"
      shift 2
    done
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root TERM=dumb "$@"' in_root "$1" "${#binds[@]}" "${binds[@]}" "${@:2}"
}

# copy_sources FOLDER: the sources as they are here, tracked or new, without build folders.
copy_sources() {
  git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -C "$1" -xf -
}
