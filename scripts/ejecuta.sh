#!/usr/bin/env bash
# Installs what is missing, builds Zuk and starts a conversation with it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh
exec ./build/app/zuk "$@"
