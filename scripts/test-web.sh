#!/usr/bin/env bash
# The browser tests: builds the web edition (build-web/site/), installs puppeteer-core from npm
# into tests/web/ (never a browser of its own) and runs tests/web/ in Debian's headless chromium.
# They compare the start screen with the desktop build's offscreen render, so build-test/ (or
# build/, or WORDFILL_DESKTOP_BINARY) must hold a wordfill binary. The figures land in
# build-web/web-figures.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-web-deps.sh --tests
scripts/build-web.sh
export PUPPETEER_SKIP_DOWNLOAD=1
cd tests/web
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
    npm ci --no-audit --no-fund --loglevel=error
    touch node_modules
fi
# The desktop binary is built with sanitizers in the test build; its offscreen render is one run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
node --test --test-concurrency=1 game.test.mjs start.test.mjs site.test.mjs
