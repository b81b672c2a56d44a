#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the whole transcript of the development conversations (tests/conversaciones):
# every line said, Vexo's reply and the step of the cascade that gave it, for a reader to
# rate. Usage: scripts/transcripcion.sh OUT [BUILD_DIR]
set -euo pipefail
salida=${1:?usage: $0 OUT [BUILD_DIR]}
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$raiz/build}
cmake --build "$build" -j6 --target zuk_pruebas_evaluacion >/dev/null
# The conversations' own checks may fail: the transcript is written before they run.
ZUK_TRANSCRIPCION=$(realpath -m "$salida") \
  "$build/tests/services/zuk_pruebas_evaluacion" \
  --gtest_filter=Conversaciones.EveryLineGetsAFittingReply >/dev/null || true
test -s "$salida"
echo "$salida: $(grep -c '^\[' "$salida") lines"
