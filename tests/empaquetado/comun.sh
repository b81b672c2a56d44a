# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the packaging checks: a temporary directory removed on exit, and the files
# every installation must hold, relative to its prefix.
set -euo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'echo "FALLO: la orden de la línea $LINENO terminó con $?" >&2' ERR

instalados=(
  bin/zuk
  share/zuk/bot.qzml
  share/zuk/sway-i3.conf
  share/applications/zuk.desktop
  share/metainfo/example.zuk.Zuk.metainfo.xml
  share/icons/hicolor/scalable/apps/zuk.svg
  share/man/man1/zuk.1.gz
  share/doc/zuk/copyright
  share/doc/zuk/changelog.gz
)

falla() {
  echo "FALLO: $*" >&2
  exit 1
}

# The entry, the metainfo and the man page of an installation at $1 validate.
valida() {
  local p=$1
  desktop-file-validate "$p/share/applications/zuk.desktop" || falla "zuk.desktop no valida"
  appstreamcli validate --no-net "$p/share/metainfo/example.zuk.Zuk.metainfo.xml" ||
    falla "la metainfo no valida"
  grep -qx 'Icon=zuk' "$p/share/applications/zuk.desktop" || falla "Icon= no es zuk"
  grep -qx 'Categories=Utility;' "$p/share/applications/zuk.desktop" || falla "no es Utility"
  local avisos
  avisos=$(zcat "$p/share/man/man1/zuk.1.gz" | LC_ALL=C.UTF-8 groff -K utf8 -man -Tutf8 -ww -z 2>&1)
  [ -z "$avisos" ] || falla "la página de manual da avisos: $avisos"
}
