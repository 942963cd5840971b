#!/usr/bin/env bash
# Installs everything the suite needs to build, test and run on Debian 12, from Debian's packages.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config mold
  qt6-base-dev qt6-base-dev-tools libpulse-dev
  libqt6sql6-sqlite libqt6sql6-mysql libqt6printsupport6
  libgl-dev
  libgtest-dev libgmock-dev
  flite flite1-dev sox libsox-fmt-base libfontconfig-dev
  fonts-noto-color-emoji fonts-liberation fonts-dejavu-core
  xvfb xauth openbox xfwm4
  libx11-dev libxdamage-dev libxfixes-dev libxtst-dev
  xdotool imagemagick x11-utils
  poppler-utils
  desktop-file-utils appstream file sqlite3 libsqlite3-dev lintian
  mariadb-server mariadb-client
  strace dbus-daemon clang-format
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
