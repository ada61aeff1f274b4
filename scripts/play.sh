#!/usr/bin/env bash
# Builds Wordfill (optimised, into build/) and starts the game in a window; installs what is
# missing first.
#   scripts/play.sh [GAME OPTIONS]   every argument is passed on to the game, e.g.
#                                    --device 1080x2340@400:android or --data-dir DIR;
#                                    the game refuses a wrong one with exit 2
#   scripts/play.sh --help           this text and, once built, the game's own options
# WORDFILL_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
build=build
game="$build/src/app/wordfill"
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
    usage
    if [ -x "$game" ]; then echo; "$game" --help; else echo "(build it once to see the game's options: scripts/tools.sh)"; fi
    exit 0
fi
scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF >/dev/null
cmake --build "$build" -j "${WORDFILL_JOBS:-$(nproc)}" --target wordfill
exec "$game" "$@"
