#!/usr/bin/env bash
# Builds the browser edition (incremental; one optimised configuration) and makes the site of it:
# content-hashed file names, the web app manifest and the service worker.
#   scripts/build-web.sh [--out FOLDER]   the site folder (default build-web/site/), made anew
#   scripts/build-web.sh --edition ru|en|nl [--out FOLDER]
#                                         that edition (Russian by default), built in its own
#                                         folder: build-web/, build-web-en/ or build-web-nl/
#                                         (its site by default in that folder's site/)
#   scripts/build-web.sh --edition all [--out FOLDER]
#                                         the three side by side in one site (default
#                                         build-web/editions/): ru/, en/, nl/ and a first page
#                                         that sends a player to the edition of the browser's
#                                         language, with links to the others
set -euo pipefail
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
out=""
edition=ru
while [ $# -gt 0 ]; do
    case "$1" in
        --out)
            [ $# -ge 2 ] && [ -n "$2" ] || { echo "build-web.sh: --out needs a folder" >&2; exit 2; }
            out="$2"; shift 2 ;;
        --edition)
            [ $# -ge 2 ] || { echo "build-web.sh: --edition needs ru, en, nl or all" >&2; exit 2; }
            edition="$2"; shift 2 ;;
        -h|--help) usage; exit 0 ;;
        *) echo "build-web.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
    esac
done
case "$edition" in
    ru) build=build-web ;;
    en|nl) build="build-web-$edition" ;;
    all) build="" ;;
    *) echo "build-web.sh: unknown edition '$edition' (ru, en, nl or all)" >&2; exit 2 ;;
esac
[ -n "$out" ] || { if [ "$edition" = all ]; then out=build-web/editions; else out="$build/site"; fi; }
# Relative to where the caller stands, before we move to the repository.
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
cd "$(dirname "$0")/.."
if [ "$edition" = all ]; then
    # Each edition is made into its own folder of the site; the first page goes beside them.
    for each in ru en nl; do scripts/build-web.sh --edition "$each" --out "$out/$each"; done
    cp scripts/site/editions-index.html "$out/index.html"
    echo "site with every edition: $out"
    exit 0
fi
scripts/install-web-deps.sh
# The emscripten package's JS optimiser needs Debian's acorn on node's module path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# emscripten keeps its system libraries in a cache; a user who cannot write the package's own
# folder gets a copy of it in their home.
if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then
    export EM_CACHE="$HOME/.cache/wordfill-emscripten"
    [ -d "$EM_CACHE" ] || cp -r /usr/share/emscripten/cache "$EM_CACHE"
fi
# A configure that failed half way leaves a cache but no Makefile: configure again then.
if [ ! -f "$build/Makefile" ]; then
    emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DWORDFILL_WEB=ON -DWORDFILL_SDL=OFF -DWORDFILL_TESTS=OFF -DWORDFILL_BENCH=OFF -DWORDFILL_WERROR=ON \
        -DWORDFILL_EDITION="$edition" >/dev/null
fi
cmake --build "$build" -j "${WORDFILL_JOBS:-4}" --target wordfill_web
# Workbox (pinned in scripts/site/package.json) makes the service worker.
if [ ! -d scripts/site/node_modules ] || [ scripts/site/package-lock.json -nt scripts/site/node_modules ]; then
    (cd scripts/site && npm ci --no-audit --no-fund --loglevel=error && touch node_modules)
fi
node scripts/site/make-site.mjs "$build/site-parts" "$out" --edition "$edition"
