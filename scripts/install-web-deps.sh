#!/usr/bin/env bash
# Installs what building and testing the browser edition needs on Debian 12, only what is missing:
# emscripten (with node-acorn for its JS optimiser), stb_truetype, the font and, for the browser
# tests, Debian's chromium and npm.
set -euo pipefail
packages=(emscripten node-acorn libstb-dev fonts-dejavu-core nlohmann-json3-dev python3 chromium nodejs npm)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# A node and npm from elsewhere (nvm, the machine's image) serve as well as Debian's.
if command -v node >/dev/null && command -v npm >/dev/null; then
    kept=()
    for package in "${missing[@]}"; do
        [ "$package" = nodejs ] || [ "$package" = npm ] || kept+=("$package")
    done
    missing=("${kept[@]+"${kept[@]}"}")
fi
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
