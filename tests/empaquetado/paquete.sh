#!/usr/bin/env bash
# cpack -G DEB builds zuk_VERSION_ARCH.deb holding every installed file under /usr, with
# its runtime dependencies computed, and its entry and metainfo validate.
source "$(dirname "$0")/comun.sh"
build=$1

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/paquete" >/dev/null
shopt -s nullglob
debs=("$tmp"/paquete/zuk_*.deb)
[ ${#debs[@]} -eq 1 ] || falla "se esperaba un zuk_*.deb, hay ${#debs[@]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = zuk ] || falla "el paquete no se llama zuk"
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
resumen=$(dpkg-deb -f "$deb" Description | head -1)
[ "$resumen" = "Charla con Vexo, tu compañero de conversación" ] ||
  falla "el resumen es «$resumen»"

for f in "${instalados[@]}"; do
  [ -s "$tmp/raiz/usr/$f" ] || falla "el paquete no tiene /usr/$f"
done
valida "$tmp/raiz/usr"
file -b "$tmp/raiz/usr/bin/zuk" | grep -q 'stripped' && ! file -b "$tmp/raiz/usr/bin/zuk" |
  grep -q 'not stripped' || falla "el programa del paquete no está despojado de símbolos"
# apt can install it here: every dependency is installed or available.
apt-get install --simulate -o Debug::NoLocking=1 "$deb" >"$tmp/apt.txt" 2>&1 ||
  falla "apt no puede instalar el paquete: $(cat "$tmp/apt.txt")"
grep -q '^Inst zuk ' "$tmp/apt.txt" || falla "apt no instalaría zuk: $(cat "$tmp/apt.txt")"
echo "paquete correcto: $deb"
