#!/usr/bin/env bash
# Builds the browser edition into build-web/site/ (a static folder: the page, its scripts,
# wordfill.js/.wasm/.data with content-hashed names, the icons, manifest and service worker) and
# serves it on 127.0.0.1, compressed and with the cache headers a real host would use.
#   scripts/play-web.sh               build and serve on port 8000, or the next free one
#   scripts/play-web.sh --port N      serve on port N (refused when it is taken)
#   scripts/play-web.sh --build-only  build and stop
#   scripts/play-web.sh --edition ru|en|nl|all
#                                     that edition (Russian by default), built in its own
#                                     folder (build-web/, build-web-en/, build-web-nl/); all: the
#                                     three side by side in build-web/editions/ under a first
#                                     page that picks the edition of the browser's language
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
port=8000
next_free=--next-free
edition=ru
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) build_only=true; shift ;;
        --port)
            [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -ge 1 ] && [ "$2" -le 65535 ] ||
                { echo "play-web.sh: --port needs a number from 1 to 65535" >&2; exit 2; }
            port="$2"; next_free=""; shift 2 ;;
        --edition)
            [ $# -ge 2 ] && [[ "$2" =~ ^(ru|en|nl|all)$ ]] ||
                { echo "play-web.sh: --edition needs ru, en, nl or all" >&2; exit 2; }
            edition="$2"; shift 2 ;;
        -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
        *) echo "play-web.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
    esac
done
case "$edition" in
    ru) site=build-web/site ;;
    en|nl) site="build-web-$edition/site" ;;
    all) site=build-web/editions ;;
esac
scripts/build-web.sh --edition "$edition" --out "$site"
$build_only && exit 0
exec python3 scripts/site/serve-site.py "$site" "$port" $next_free
