#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program (not the tests nor the benchmarks) and
# starts a conversation with it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh zuk
exec ./build/app/zuk "$@"
