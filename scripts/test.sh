#!/usr/bin/env bash
# Builds rekenbord with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test offscreen, and the program once under a real X server with
# a window manager (tests/app/desktop.sh). A sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# Besides the build: an X server, a window manager and the tools that drive
# and read them, for the test of the program on a real desktop.
bash scripts/deps.sh xvfb openbox metacity xdotool x11-utils wmctrl
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DREKENBORD_SANITIZE=ON -DREKENBORD_TESTS=ON -DREKENBORD_TOOLS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd build/test
ctest --output-on-failure -j"$(nproc)" "$@"
