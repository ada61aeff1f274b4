#!/usr/bin/env bash
# Builds Wordfill (optimised) and starts the game in a window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target wordfill
exec "$build/src/app/wordfill" "$@"
