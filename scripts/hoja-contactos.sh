#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture of data/arte at 1x and 2x on one contact sheet.
# Usage: scripts/hoja-contactos.sh [OUTPUT.png]   (default: build/hoja-contactos.png)
# The test run writes the same sheet as build/tests/arte/hoja-contactos.png.
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/hoja-contactos.png}
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j6 --target zuk-hoja-contactos >/dev/null
build/tests/arte/zuk-hoja-contactos data/arte "$salida"
echo "$salida"
