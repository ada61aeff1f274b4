#!/usr/bin/env bash
# Builds the browser edition (incremental; one optimised configuration) and makes the site of it:
# content-hashed file names, the web app manifest and the service worker.
#   scripts/build-web.sh [--out FOLDER]   the site folder (default build-web/site/), made anew
set -euo pipefail
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
out=build-web/site
while [ $# -gt 0 ]; do
    case "$1" in
        --out)
            [ $# -ge 2 ] && [ -n "$2" ] || { echo "build-web.sh: --out needs a folder" >&2; exit 2; }
            out="$2"; shift 2 ;;
        -h|--help) usage; exit 0 ;;
        *) echo "build-web.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
    esac
done
# Relative to where the caller stands, before we move to the repository.
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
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
cmake --build "$build" -j "${WORDFILL_JOBS:-4}" --target wordfill_web
# Workbox (pinned in scripts/site/package.json) makes the service worker.
if [ ! -d scripts/site/node_modules ] || [ scripts/site/package-lock.json -nt scripts/site/node_modules ]; then
    (cd scripts/site && npm ci --no-audit --no-fund --loglevel=error && touch node_modules)
fi
node scripts/site/make-site.mjs "$build/site-parts" "$out"
