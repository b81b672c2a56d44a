#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One accessibility test in a session of its own: Xvfb (its number chosen by the
# server), a D-Bus session bus and a private XDG_RUNTIME_DIR for the AT-SPI bus.
# Usage: sesion.sh ZUK SCRIPT TEST. Exit 77 when a tool the test needs is missing.
set -u
zuk=$1 script=$2 caso=$3

for herramienta in Xvfb dbus-run-session openbox xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$herramienta" >/dev/null || { echo "falta $herramienta"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "falta python3-pyatspi"; exit 77; }

dir=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
mkdir -m 0700 "$dir/run"
mkfifo "$dir/numero"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/numero" >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 numero <"$dir/numero" || { echo "Xvfb no arrancó"; exit 1; }

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
  DISPLAY=":$numero" XDG_RUNTIME_DIR="$dir/run" ZUK="$zuk" ZUK_TMP="$dir" \
  dbus-run-session -- /usr/bin/python3 "$script" "$caso" 2>&1
estado=$?
if [ "$estado" -ne 0 ] && [ -s "$dir/zuk.err" ]; then
  echo "--- salida de error de zuk ---"
  cat "$dir/zuk.err"
fi
exit "$estado"
