#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What building the program alone leaves (scripts/ejecuta.sh) installs whole: cmake
# --install into a temporary prefix puts every file in place, the desktop entry and the
# metainfo validate, the program and its man page carry the version, and the installed
# program starts a new data directory from the installed pattern file.
source "$(dirname "$0")/comun.sh"
build=$1
patrones=$2
version=$3
p=$tmp/prefijo

# What only the installation needs goes, and the program's target alone makes it again.
rm -f "$build/data/escritorio/zuk.1.gz" "$build/data/paquete/changelog.gz"
cmake --build "$build" --target zuk >/dev/null
cmake --install "$build" --prefix "$p" >/dev/null
for f in "${instalados[@]}"; do
  [ -s "$p/$f" ] || falla "falta $f"
done
valida "$p"
[ "$("$p/bin/zuk" --version)" = "zuk $version" ] || falla "zuk --version no dice $version"
zcat "$p/share/man/man1/zuk.1.gz" | grep -q "^\.TH ZUK 1 .*\"Zuk $version\"" ||
  falla "la página de manual no dice la versión $version"
cmp -s "$patrones" "$p/share/zuk/bot.qzml" || falla "el bot.qzml instalado no es el compilado"

# The man page speaks of every option the program knows.
manual=$(zcat "$p/share/man/man1/zuk.1.gz" | LC_ALL=C.UTF-8 groff -K utf8 -man -Tutf8 2>/dev/null |
  sed 's/.\x08//g')
for opcion in $("$p/bin/zuk" --ayuda | grep -oE -- '(^| )--?[a-z]+' | sort -u); do
  grep -qE -- "(^|[ ,])$opcion\b" <<<"$manual" || falla "la página de manual no habla de $opcion"
done
# ... and of every exit status 1: the data directory, a failed save, another Zuk.
estados=$(sed -n '/^ESTADO DE SALIDA/,/^[A-ZÉ][A-ZÉ ]*$/p' <<<"$manual" | tr -s ' \n' ' ')
for motivo in "directorio de datos" "no se pudo guardar lo aprendido" "otro Zuk en marcha"; do
  grep -qF "$motivo" <<<"$estados" || falla "el estado de salida 1 no dice «$motivo»: $estados"
done

# A pattern file changed after installation is the one a new user gets.
printf 'linea de la instalacion\r\n' >>"$p/share/zuk/bot.qzml"
mkdir -p "$tmp/vacio" "$tmp/casa"
(cd "$tmp/vacio" && env -u XDG_DATA_HOME HOME="$tmp/casa" "$p/bin/zuk" --estadisticas >/dev/null) ||
  falla "el programa instalado no arranca"
cmp -s "$p/share/zuk/bot.qzml" "$tmp/casa/.local/share/zuk/bot.qzml" ||
  falla "el directorio de datos nuevo no tiene el bot.qzml instalado"
echo "instalación correcta en $p"
