#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package Zuk needs to build, run and test. Safe to run again:
# it only asks apt-get for what is not installed yet.
set -euo pipefail

paquetes=(
  build-essential cmake pkg-config python3
  qt6-base-dev qt6-svg-dev libqt6svg6 qtkeychain-qt6-dev libxkbcommon-dev
  qt6-translations-l10n
  libcurl4-openssl-dev libespeak-ng-dev espeak-ng-data libhunspell-dev hunspell-es
  libgtest-dev libgmock-dev libbenchmark-dev strace clang libclang-rt-14-dev
  xvfb xauth
  fonts-comic-neue libxcb1-dev xdotool x11-utils openbox imagemagick
  libxcb1-dev xclip xsel trayer
  dbus-daemon gnome-keyring libsecret-tools
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus
  qt6-wayland sway swaybg xwayland grim wtype wl-clipboard libwayland-dev
  fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev binutils file groff-base lintian util-linux
  dovecot-pop3d python3-aiosmtpd lighttpd socat openssl curl iproute2 ca-certificates
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
# Another apt run (an update in the background, a second install) holds its lock for a
# while: wait up to five minutes for it instead of failing at once.
espera=(-o DPkg::Lock::Timeout=300)
"${sudo[@]}" apt-get "${espera[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${espera[@]}" install -y -qq \
  --no-install-recommends "${faltan[@]}"
