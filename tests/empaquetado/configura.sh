#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's build tree (the preset scripts/empaqueta.sh configures) holds the program
# and what it installs, no test and no benchmark, and its configure step finds everything
# it looks for: no "Could NOT find" noise.
source "$(dirname "$0")/comun.sh"
fuente=$1
arbol=$tmp/arbol

salida=$(cmake -S "$fuente" --preset paquete -B "$arbol" 2>&1) || falla "no configura: $salida"
! grep -i 'could not find\|warning' <<<"$salida" || falla "la configuración avisa: $salida"
objetivos=$(cmake --build "$arbol" --target help)
grep -qx '\.\.\. zuk' <<<"$objetivos" || falla "el árbol del paquete no compila zuk: $objetivos"
! grep -E '^\.\.\. zuk_(pruebas|banco)' <<<"$objetivos" ||
  falla "el árbol del paquete compila pruebas o bancos"
echo "el árbol del paquete tiene solo lo que se instala"
