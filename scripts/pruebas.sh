#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Zuk and runs the whole test suite; then builds the
# fuzzers with clang (build-fuzz/) and runs each for a short while from its seeds; last,
# builds the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-saneado/, without the benchmarks) and runs the suite once more there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The fuzzers of the parsers of outside bytes: every run starts from the seeds in
# fuzz/corpus/ and keeps what it finds in a throwaway folder.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUK_FUZZ=ON \
  -DZUK_SANEADO=ON -DZUK_ESCRITORIO=OFF -DZUK_PRUEBAS=OFF -DZUK_BANCO=OFF
objetivos=(trama_remota stat_pop pagina_busqueda respuesta_version)
cmake --build build-fuzz -j "$(nproc)" --target "${objetivos[@]/#/zuk_fuzz_}"
for o in "${objetivos[@]}"; do
  hallazgos=$(mktemp -d)
  registro=$(mktemp)
  echo "fuzz: $o"
  if ! ./build-fuzz/fuzz/zuk_fuzz_"$o" -max_total_time="${ZUK_FUZZ_SEGUNDOS:-20}" \
    "$hallazgos" "fuzz/corpus/$o" > "$registro" 2>&1; then
    cat "$registro"
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$registro"
  rm -rf "$hallazgos" "$registro"
done

cmake -S . -B build-saneado -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUK_SANEADO=ON -DZUK_BANCO=OFF
cmake --build build-saneado -j "$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/scripts/saneado.supp" \
  ctest --test-dir build-saneado --output-on-failure -j "$(nproc)"
