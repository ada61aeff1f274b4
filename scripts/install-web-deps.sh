#!/usr/bin/env bash
# Installs what building and testing the browser edition needs on Debian 12, only what is missing:
# emscripten (with node-acorn for its JS optimiser), stb_truetype, the font and, for the browser
# tests, Debian's chromium and npm. Takes no arguments.
set -euo pipefail
usage() { sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; }
case "${1:-}" in
    -h|--help) usage; exit 0 ;;
    "") ;;
    *) echo "install-web-deps.sh: unknown argument $1 (it takes none)" >&2; usage >&2; exit 2 ;;
esac
packages=(emscripten node-acorn libstb-dev fonts-dejavu-core nlohmann-json3-dev python3 chromium nodejs npm)
# A node and npm from elsewhere (nvm, the machine's image) serve as well as Debian's.
if command -v node >/dev/null && command -v npm >/dev/null; then
    kept=()
    for package in "${packages[@]}"; do
        [ "$package" = nodejs ] || [ "$package" = npm ] || kept+=("$package")
    done
    packages=("${kept[@]}")
fi
"$(dirname "$0")/install-packages.sh" "${packages[@]}"
