#!/usr/bin/env bash
# Builds Wordfill (optimised) and starts the game in a window. Arguments go to the game, except
# `--edition ru|en|nl` (Russian by default), which builds that edition in its own folder
# (build/ for Russian, build-en/ and build-nl/ for the others).
set -euo pipefail
cd "$(dirname "$0")/.."
edition=ru
game_arguments=()
while [ $# -gt 0 ]; do
    case "$1" in
        --edition)
            [ $# -ge 2 ] || { echo "play.sh: --edition needs ru, en or nl" >&2; exit 2; }
            edition="$2"; shift 2 ;;
        --edition=*) edition="${1#--edition=}"; shift ;;
        *) game_arguments+=("$1"); shift ;;
    esac
done
case "$edition" in
    ru) build=build ;;
    en|nl) build="build-$edition" ;;
    *) echo "play.sh: unknown edition '$edition' (ru, en or nl)" >&2; exit 2 ;;
esac
scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF -DWORDFILL_EDITION="$edition"
cmake --build "$build" -j "$(nproc)" --target wordfill
exec "$build/src/app/wordfill" ${game_arguments[@]+"${game_arguments[@]}"}
