#!/usr/bin/env bash
# Builds Wordfill (optimised) and starts the game in a window; installs what is missing first.
#   scripts/play.sh [GAME OPTIONS]   every argument is passed on to the game, e.g.
#                                    --device 1080x2340@400:android or --data-dir DIR;
#                                    the game refuses a wrong one with exit 2
#   scripts/play.sh --edition ru|en|nl [GAME OPTIONS]
#                                    that edition (Russian by default), built in its own
#                                    folder: build/, build-en/ or build-nl/
#   scripts/play.sh --help           this text and, once built, the game's own options
# WORDFILL_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
edition=ru
game_arguments=()
while [ $# -gt 0 ]; do
    case "$1" in
        --edition)
            [ $# -ge 2 ] || { echo "play.sh: --edition needs ru, en or nl" >&2; usage >&2; exit 2; }
            edition=$2; shift 2 ;;
        --edition=*) edition=${1#--edition=}; shift ;;
        *) game_arguments+=("$1"); shift ;;
    esac
done
case "$edition" in
    ru) build=build ;;
    en|nl) build="build-$edition" ;;
    *) echo "play.sh: unknown edition '$edition' (ru, en or nl)" >&2; usage >&2; exit 2 ;;
esac
game="$build/src/app/wordfill"
first=${game_arguments[0]:-}
if [ "$first" = --help ] || [ "$first" = -h ]; then
    usage
    if [ -x "$game" ]; then echo; "$game" --help; else echo "(build it once to see the game's options: scripts/tools.sh)"; fi
    exit 0
fi
scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF \
    -DWORDFILL_EDITION="$edition" >/dev/null
cmake --build "$build" -j "${WORDFILL_JOBS:-$(nproc)}" --target wordfill
exec "$game" ${game_arguments[@]+"${game_arguments[@]}"}
