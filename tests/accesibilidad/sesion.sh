#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One accessibility test in a session of its own: Xvfb, a D-Bus session bus and a
# private XDG_RUNTIME_DIR for the AT-SPI bus.
# Usage: sesion.sh ZUK SCRIPT TEST. Exit 77 when a tool the test needs is missing.
set -u
zuk=$1 script=$2 caso=$3

for herramienta in Xvfb dbus-run-session openbox xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$herramienta" >/dev/null || { echo "falta $herramienta"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "falta python3-pyatspi"; exit 77; }

dir=$(mktemp -d)
xvfb= numero=
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
mkdir -m 0700 "$dir/run"

# A display of our own: Xvfb picks a number no other server holds and writes it once it
# listens. A number chosen here could belong to another test's server, and the test
# would then talk to that server until it went away.
arranca_xvfb() {
  # -noreset: the server stays as it is when its last client goes, between two tools.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$dir/pantalla" >"$dir/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    numero=$(head -n1 "$dir/pantalla" 2>/dev/null)
    [ -n "$numero" ] && DISPLAY=":$numero" xdotool getdisplaygeometry 2>/dev/null \
      | grep -qx "1024 768" && return 0
    kill -0 "$xvfb" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
arranca_xvfb || { echo "Xvfb no arrancó"; cat "$dir/xvfb.log"; exit 1; }

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
  DISPLAY=":$numero" XDG_RUNTIME_DIR="$dir/run" ZUK="$zuk" ZUK_TMP="$dir" \
  dbus-run-session -- /usr/bin/python3 "$script" "$caso" 2>&1
estado=$?
if [ "$estado" -ne 0 ]; then
  echo "--- salida de error de zuk ---"
  cat "$dir/zuk.err" 2>/dev/null
  echo "--- Xvfb :$numero ---"
  cat "$dir/xvfb.log"
fi
exit "$estado"
