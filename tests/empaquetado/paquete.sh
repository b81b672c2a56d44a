#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB builds zuk_VERSION_ARCH.deb holding every installed file under /usr, with
# its runtime dependencies computed, and its entry and metainfo validate; lintian finds
# no error in it.
source "$(dirname "$0")/comun.sh"
build=$1
version=$2
saneado=$([ "${3:-normal}" = saneado ] && echo si || echo no)

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/paquete" >/dev/null
shopt -s nullglob
debs=("$tmp"/paquete/zuk_*.deb)
[ ${#debs[@]} -eq 1 ] || falla "se esperaba un zuk_*.deb, hay ${#debs[@]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = zuk ] || falla "el paquete no se llama zuk"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  falla "la versión del paquete es $(dpkg-deb -f "$deb" Version), no $version"
[ "$(basename "$deb")" = "zuk_${version}_$(dpkg --print-architecture).deb" ] ||
  falla "el paquete se llama $(basename "$deb")"
dpkg-deb -x "$deb" "$tmp/raiz"

# Every library the program needs comes from a package that Depends names.
dependencias=$(dpkg-deb -f "$deb" Depends)
nombres=$(sed 's/ ([^)]*)//g; s/ *| */\n/g; s/, /\n/g' <<<"$dependencias")
while read -r biblioteca; do
  ruta=$(ldconfig -p | awk -v b="$biblioteca" '$1 == b && !visto { print $NF; visto = 1 }')
  [ -n "$ruta" ] || falla "no encuentro $biblioteca"
  # With /usr merged, dpkg knows a library under one of its two paths only.
  origen=$( (dpkg -S "$(readlink -f "$ruta")" || dpkg -S "$ruta") 2>/dev/null | head -1 |
    cut -d: -f1)
  grep -qxF "$origen" <<<"$nombres" ||
    falla "$biblioteca viene de $origen, que Depends no nombra: $dependencias"
done < <(objdump -p "$tmp/raiz/usr/bin/zuk" | awk '$1 == "NEEDED" { print $2 }')
# ... and so do the files the program opens at run time, among them the platform plugin
# of a session with only Wayland and the libraries opened on first use.
for opcional in hunspell-es qt6-translations-l10n qt6-wayland libcurl4 libespeak-ng1; do
  grep -qxF "$opcional" <<<"$nombres" || falla "Depends no nombra $opcional: $dependencias"
done
resumen=$(dpkg-deb -f "$deb" Description | head -1)
[ "$resumen" = "Charla con Vexo, tu compañero de conversación" ] ||
  falla "el resumen es «$resumen»"

for f in "${instalados[@]}"; do
  [ -s "$tmp/raiz/usr/$f" ] || falla "el paquete no tiene /usr/$f"
done
valida "$tmp/raiz/usr"
file -b "$tmp/raiz/usr/bin/zuk" | grep -q 'stripped' && ! file -b "$tmp/raiz/usr/bin/zuk" |
  grep -q 'not stripped' || falla "el programa del paquete no está despojado de símbolos"
# Built hardened: a position-independent executable, its GOT read-only and bound at
# start, a stack guard, and the libc calls checked (AddressSanitizer checks them its own
# way instead).
programa=$tmp/raiz/usr/bin/zuk
readelf -h "$programa" | grep -q 'Type: *DYN' || falla "el programa no es PIE"
readelf -lW "$programa" | grep -q GNU_RELRO || falla "el programa no tiene RELRO"
readelf -dW "$programa" | grep -q 'FLAGS.*\bNOW\b' || falla "el programa no enlaza todo al empezar"
simbolos=$(readelf --dyn-syms -W "$programa")
grep -q '__stack_chk_fail' <<<"$simbolos" || falla "el programa no protege la pila"
[ "$saneado" = si ] || grep -q '__[a-z]*_chk@' <<<"$simbolos" ||
  falla "el programa no usa las funciones comprobadas"
# apt can install it here: every dependency is installed or available.
apt-get install --simulate -o Debug::NoLocking=1 "$deb" >"$tmp/apt.txt" 2>&1 ||
  falla "apt no puede instalar el paquete: $(cat "$tmp/apt.txt")"
grep -q '^Inst zuk ' "$tmp/apt.txt" || falla "apt no instalaría zuk: $(cat "$tmp/apt.txt")"
# The copyright is machine-readable, the changelog names this version, and lintian, as
# Debian runs it, reports no error.
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$tmp/raiz/usr/share/doc/zuk/copyright" || falla "el copyright no es legible por máquina"
zcat "$tmp/raiz/usr/share/doc/zuk/changelog.gz" | head -1 | grep -qF "zuk ($version)" ||
  falla "el changelog no empieza por la versión $version"
# Its status is 2 for an error tag and 1 when it could not check at all.
lintian --no-cfg --fail-on error "$deb" >"$tmp/lintian.txt" 2>&1 ||
  falla "lintian no acepta el paquete: $(cat "$tmp/lintian.txt")"
! grep -q '^E: ' "$tmp/lintian.txt" || falla "lintian da errores: $(cat "$tmp/lintian.txt")"
echo "paquete correcto: $deb"
cat "$tmp/lintian.txt"
