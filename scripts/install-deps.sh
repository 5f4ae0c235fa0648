#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build, the program and the tests need
# and is not there yet. Safe to run again: it only asks apt for missing packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  fonts-liberation2 locales-all
  googletest libgtest-dev
  xvfb xdotool x11-utils xauth
  libbenchmark-dev libxcb1-dev libxcb-xtest0-dev
  clang libclang-rt-14-dev llvm
  x11-apps netpbm
  desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
