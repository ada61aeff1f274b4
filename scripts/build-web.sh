#!/usr/bin/env bash
# Builds the browser edition into build-web/site/ (incremental; one optimised configuration).
# Takes no arguments; WORDFILL_JOBS sets the parallel jobs (default 8).
set -euo pipefail
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
case "${1:-}" in
    -h|--help) usage; exit 0 ;;
    "") ;;
    *) echo "build-web.sh: unknown argument $1 (it takes none)" >&2; usage >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
scripts/install-web-deps.sh
# The emscripten package's JS optimiser needs Debian's acorn on node's module path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# emscripten keeps its system libraries in a cache; a user who cannot write the package's own
# folder gets a copy of it in their home.
if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then
    export EM_CACHE="$HOME/.cache/wordfill-emscripten"
    [ -d "$EM_CACHE" ] || cp -r /usr/share/emscripten/cache "$EM_CACHE"
fi
build=build-web
# A configure that failed half way leaves a cache but no Makefile: configure again then.
if [ ! -f "$build/Makefile" ]; then
    emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DWORDFILL_WEB=ON -DWORDFILL_SDL=OFF -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF -DWORDFILL_WERROR=ON >/dev/null
fi
cmake --build "$build" -j "${WORDFILL_JOBS:-8}" --target wordfill_web
echo "site: $build/site/ ($(du -sh "$build/site" | cut -f1), $(cat "$build"/site/* | gzip -9 | wc -c | awk '{printf "%.2f MB", $1/1048576}') gzip-compressed)"
