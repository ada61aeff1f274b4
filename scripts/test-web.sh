#!/usr/bin/env bash
# The browser tests: builds the web edition (build-web/site/), installs puppeteer-core and the
# other test packages from npm into tests/web/ (never a browser of its own) and runs tests/web/ in
# Debian's headless chromium. They compare the start screen with the desktop build's offscreen
# render, so build-test/ (or build/, or WORDFILL_DESKTOP_BINARY) must hold a wordfill binary. The
# figures land in build-web/web-figures.json. Then the site with every edition
# (build-web/editions/: the English and the Dutch edition built in build-web-en/ and
# build-web-nl/) and its tests. Takes no arguments.
set -euo pipefail
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
case "${1:-}" in
    -h|--help) usage; exit 0 ;;
    "") ;;
    *) echo "test-web.sh: unknown argument $1 (it takes none)" >&2; usage >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
scripts/install-web-deps.sh --tests
scripts/build-web.sh
scripts/build-web.sh --edition all
cd tests/web
# The desktop binary is built with sanitizers in the test build; its offscreen render is one run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
node --test --test-concurrency=1 game.test.mjs start.test.mjs site.test.mjs figures.test.mjs picture-cache.test.mjs frames.test.mjs keyboard.test.mjs motion.test.mjs reader.test.mjs editions.test.mjs
