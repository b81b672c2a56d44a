#!/usr/bin/env bash
# Installs what is missing, builds Zuk and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
