#!/usr/bin/env bash
# Installs what building the browser edition needs on Debian 12, only what is missing: emscripten
# (with node-acorn for its JS optimiser), stb, the font, fonttools for the font subsets, pngquant to
# make the icons small, node and npm (Workbox makes the service worker). With --tests also
# Debian's chromium, which only the browser tests use, and their npm packages
# (tests/web/package.json: puppeteer-core, axe-core's puppeteer runner, ...) without any browser
# download of their own.
#   scripts/install-web-deps.sh [--tests]
set -euo pipefail
packages=(emscripten node-acorn libstb-dev fonts-dejavu-core nlohmann-json3-dev python3 python3-fonttools pngquant nodejs npm)
case "${1:-}" in
    "") ;;
    --tests) packages+=(chromium) ;;
    -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
    *) echo "install-web-deps.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "install-web-deps.sh: one argument at most (try --help)" >&2; exit 2; }
# A node and npm from elsewhere (nvm, the machine's image) serve as well as Debian's.
if command -v node >/dev/null && command -v npm >/dev/null; then
    kept=()
    for package in "${packages[@]}"; do
        [ "$package" = nodejs ] || [ "$package" = npm ] || kept+=("$package")
    done
    packages=("${kept[@]}")
fi
"$(dirname "$0")/install-packages.sh" "${packages[@]}"

if [ "${1:-}" = --tests ]; then
    cd "$(dirname "$0")/../tests/web"
    if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
        PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
        touch node_modules
    fi
fi
