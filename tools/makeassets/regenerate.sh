#!/bin/sh
# Rebuilds every picture in assets/ from assets/manifest.txt.
# Run from anywhere; needs Qt 6 (qt6-base-dev) and fonts-noto-color-emoji,
# fonts-liberation2. Builds the tool in /tmp, outside the source tree.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${MAKEASSETS_BUILD_DIR:-/tmp/makeassets-build}

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null

cd "$root"
QT_QPA_PLATFORM=offscreen "$build/makeassets" assets/manifest.txt assets
