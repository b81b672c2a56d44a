#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Zuk and runs the whole test suite; then builds the
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer (build-saneado/,
# without the benchmarks) and runs the suite once more there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake -S . -B build-saneado -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUK_SANEADO=ON -DZUK_BANCO=OFF
cmake --build build-saneado -j "$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/scripts/saneado.supp" \
  ctest --test-dir build-saneado --output-on-failure -j "$(nproc)"
