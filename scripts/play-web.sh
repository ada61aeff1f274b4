#!/usr/bin/env bash
# Builds the browser edition into build-web/site/ (a static folder: page, .js, .wasm and the data
# file with the fonts) and serves it on http://127.0.0.1:8000/ with Python's http.server.
#   scripts/play-web.sh               build and serve (Ctrl+C stops)
#   scripts/play-web.sh --build-only  build and stop
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
for argument in "$@"; do
    case "$argument" in
        --build-only) build_only=true ;;
        -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
        *) echo "play-web.sh: unknown argument $argument (try --help)" >&2; exit 2 ;;
    esac
done
scripts/build-web.sh
$build_only && exit 0
echo "Serving the game on http://127.0.0.1:8000/ (Ctrl+C stops)"
# .wasm must go out as application/wasm for the browser to compile it while it loads.
exec python3 -c '
import http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map[".wasm"] = "application/wasm"
handler.extensions_map[".js"] = "text/javascript"
http.server.ThreadingHTTPServer(("127.0.0.1", 8000),
    lambda *a: handler(*a, directory=sys.argv[1])).serve_forever()
' build-web/site
