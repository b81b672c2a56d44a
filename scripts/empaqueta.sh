#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build tree of its own (build-paquete/, the preset
# "paquete"): the program and what it installs only, no tests nor benchmarks, in a
# release build; then checks it with
# lintian. Each step says what it does. Usage: scripts/empaqueta.sh [OUTPUT_DIR]
# (default: the top of the repository).
set -euo pipefail
cd "$(dirname "$0")/.."
salida=$(realpath -m "${1:-.}")
arbol=build-paquete

paso() { printf '\n==> %s\n' "$*"; }

paso "Instalando lo que falta para compilar"
bash scripts/instala-dependencias.sh
paso "Configurando $arbol/ (Release, sin pruebas ni bancos de pruebas: CMakePresets.json)"
cmake --preset paquete
paso "Compilando el programa y lo que instala"
cmake --build "$arbol" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
paso "Haciendo el paquete en $salida"
mkdir -p "$salida"
cpack --config "$arbol/CPackConfig.cmake" -G DEB -B "$arbol/paquete"
deb=$(ls -t "$arbol"/paquete/zuk_*.deb | head -1)
cp "$deb" "$salida/"
paso "Revisando el paquete con lintian"
lintian --fail-on error "$salida/$(basename "$deb")"
paso "Listo: $salida/$(basename "$deb")"
