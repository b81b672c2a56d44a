#!/usr/bin/env bash
# Installs every Debian package Zuk needs to build, run and test. Safe to run again:
# it only asks apt-get for what is not installed yet.
set -euo pipefail

paquetes=(
  build-essential cmake pkg-config python3
  qt6-base-dev qt6-svg-dev libqt6svg6 qtkeychain-qt6-dev
  libcurl4-openssl-dev libespeak-ng-dev espeak-ng-data
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  libxcb1-dev xclip xsel trayer
  dbus-daemon gnome-keyring libsecret-tools
  fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev binutils file groff-base
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
