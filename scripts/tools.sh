#!/usr/bin/env bash
# Builds the game and the tools, optimised and without tests, into build/:
#   build/src/app/wordfill          the game (a window, or offscreen with --screenshot)
#   build/src/app/wordfill-sim      the real game played headless by a bot, JSON events per line
#   build/src/app/wordfill-levels   the level preview for designers
# Installs what is missing first. Takes no arguments; WORDFILL_JOBS sets the parallel jobs
# (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
case "${1:-}" in
    -h|--help) usage; exit 0 ;;
    "") ;;
    *) echo "tools.sh: unknown argument $1 (it takes none)" >&2; usage >&2; exit 2 ;;
esac
scripts/install-deps.sh
build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF >/dev/null
cmake --build "$build" -j "${WORDFILL_JOBS:-$(nproc)}" --target wordfill wordfill-sim wordfill-levels
echo "built: $build/src/app/wordfill $build/src/app/wordfill-sim $build/src/app/wordfill-levels"
