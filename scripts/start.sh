#!/usr/bin/env bash
# Builds rekenbord (if needed) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DREKENBORD_TESTS=OFF -DREKENBORD_TOOLS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target rekenbord
exec build/release/rekenbord "$@"
