#!/usr/bin/env bash
# Installs what is missing, builds the Release game into build/release/ and starts it.
# Arguments are passed to the game (see ./build/release/gridfront --help).
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
gridfront_install_deps "${GRIDFRONT_GAME_PACKAGES[@]}"

# Only the game and its tools: no test or benchmark libraries, and a new compiler's warning stays a warning.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDFRONT_BUILD_TESTS=OFF \
  -DGRIDFRONT_BUILD_BENCH=OFF -DGRIDFRONT_WERROR=OFF >/dev/null
cmake --build build/release
exec ./build/release/gridfront "$@"
